#pragma once

#include "authoring/source/board_drawing.h"
#include "authoring/source/stage_name.h"

#include <map>

namespace Pourwell::Authoring
{
/// What a recipe can ask for; each mention adds one. Printer frames come from the recipe's pictures.
POURWELL_ENUM(Ingredient, Ice, Layer, Hidden, AxisLock, Lock, Connected, CountdownAxis, TimeBlock, MultiLayer, Rope,
              Stone, Glass, Pipe, FloorPipe, Wall, Garage, ColorGarage, SignalGarage, Generator, Lift, Barricade,
              Rocket, ColorPath, Portal);

/// What a designer wants of one generated board.
struct BoardRecipe
{
    Core::StageDifficulty Difficulty = Core::StageDifficulty::Normal;
    /// Roomy and short, for a board that introduces something or is one of several.
    bool IsGentle = false;
    /// The floor and the frames.
    BoardDrawing Layout;
    /// For each frame, its picture and then any further pages.
    std::vector<std::vector<std::string>> Pictures;
    std::vector<Ingredient> Ingredients;
    /// Another number gives another board.
    int Variation = 0;

    bool Has(Ingredient ingredient) const;
};

/// The boards of each generated stage.
using RecipeBook = std::map<StageName, std::vector<BoardRecipe>>;

/// Reads the two files that docs/levels.md describes. Throws FormatError.
RecipeBook ReadRecipes(std::string_view recipes, std::string_view layouts);
} // namespace Pourwell::Authoring
