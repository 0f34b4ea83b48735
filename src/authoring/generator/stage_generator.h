#pragma once

#include "authoring/generator/board_recipe.h"
#include "authoring/solutions/stage_solution.h"
#include "authoring/source/level_compiler.h"

namespace Pourwell::Authoring
{
struct GeneratedStage
{
    std::string Source;
    StageSolution Solution;
    /// How many boards were played to find it.
    int BoardsPlayed = 0;
};

/// Lays out boards after their recipes and plays them, until one is as hard as its recipe asks and is cleared at
/// several paces. The same name and recipes always give the same stage. Nothing when the search gives up.
std::optional<GeneratedStage> GenerateStage(const LevelCompiler& compiler, StageName name,
                                            const std::vector<BoardRecipe>& recipes);
} // namespace Pourwell::Authoring
