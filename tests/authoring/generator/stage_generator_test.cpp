/*
 * Generates a stage from a one-line recipe and a fixed layout, compiles it and plays back the
 * solution that came with it, to show that the stage can be cleared and made again.
 */
#include "authoring/generator/stage_generator.h"

#include "authoring/solutions/playthrough.h"
#include "support/puzzle/level_sources.h"

#include <gtest/gtest.h>

namespace Pourwell::Authoring
{
namespace
{
constexpr std::string_view Layouts = R"(layout small
| # 1 1 1 1 #
| # 1 1 1 1 #
| # 1 1 1 1 #
| . . . . . .
| . . . . . .
| . . . . . .
| . . . . . .
| . . . . . .
)";

GeneratedStage Generate(std::string_view recipe)
{
    // The recipe text has to begin with 3, or at() finds no such stage and throws.
    const StageName name{3};
    return GenerateStage(TestCompiler(), name, ReadRecipes(recipe, Layouts).at(name)).value();
}

TEST(StageGenerator, MakesTheSameClearableStageFromTheSameRecipe)
{
    const GeneratedStage stage = Generate("3 Normal gentle small flag Ice");
    const Core::LevelData level = TestCompiler().Compile(3, stage.Source);
    const auto isIced = [](const auto& block) { return block.HasGimmick(Core::ContainerGimmickType::Ice); };
    EXPECT_EQ(std::ranges::count_if(level.Containers, isIced), 1);

    // The stored moves are played on the compiled level, so the solution is checked against the
    // board that the source really gives.
    const Playthrough play = Playthrough::Run(level, TestCompiler().Shapes(), stage.Solution.Boards.at(0));
    EXPECT_TRUE(play.IsCleared);
    EXPECT_FALSE(play.HasStrayed);

    EXPECT_EQ(Generate("3 Normal gentle small flag Ice").Source, stage.Source);
    EXPECT_NE(Generate("3 Normal gentle small flag Ice variation 1").Source, stage.Source);
}
} // namespace
} // namespace Pourwell::Authoring
