/*
 * Exercises the rules behind the tutorials: at which level a gimmick is explained, when an item's
 * tutorial starts and stops coming back, which container it points at, and where the first drag
 * hint runs. The gimmick and item coordinators each get a set of rules and a progress repository.
 * What a test completes through one call therefore decides what the next TryBegin offers.
 */
#include "engine/system/resources.h"
#include "game_scene/tutorials/diru_gimmick_tutorial_service.h"
#include "game_scene/tutorials/diru_item_tutorial_target_selector.h"
#include "game_scene/tutorials/diru_item_unlock_service.h"
#include "game_scene/tutorials/stage_one_drag_tutorial.h"
#include "levels/model/level_repository.h"
#include "levels/sources/level_text_source.h"
#include "support/puzzle/level_builder.h"
#include "support/services/services_test.h"

#include <gmock/gmock.h>

namespace Pourwell::Game
{
namespace
{
using namespace Core;
using Type = Store::DiruGimmickTutorialType;
using TutorialRulesTest = ServicesTest;

// The texts and the image path are filled in, so a case built with this can only be refused for
// its type, its order or the types it also covers.
DiruGimmickTutorialRule Rule(Type type, int order, std::vector<Type> alsoCovers = {})
{
    return {type, order, "Name", "Description", "common/star", std::move(alsoCovers)};
}

std::shared_ptr<ContainerModel> Placed(int id, ColorType color, const char* shape, CellPos origin)
{
    const auto container = std::make_shared<ContainerModel>(id, color, *TestShapes().Get(shape), 0);
    container->Commit(origin);
    return container;
}

TEST_F(TutorialRulesTest, EachShippedGimmickIsExplainedOnceAtTheLevelThatIntroducesIt)
{
    const auto config = Resources::LoadSettings<DiruGimmickTutorialConfigSO>(DiruGimmickTutorialConfigSO::ResourcePath);
    Store::PlayerDataDiruGimmickTutorialProgressRepository progress;
    DiruGimmickTutorialCoordinator walk(DiruGimmickTutorialService(config->rules), progress);
    const LevelRepository levels(LevelTextSource::ReadBuiltin);

    std::vector<int> explainedAt;
    for (int level = 1; level <= 92; ++level)
    {
        // TryBegin opens the first gimmick on the board that is still unexplained, and
        // ConfirmCurrent completes it and tells whether another follows. The same coordinator
        // serves all levels, so a gimmick explained at level 8 is not shown again at level 11.
        for (bool shown = walk.TryBegin(levels.Load(level).ResolveBoard(0)); shown; shown = walk.ConfirmCurrent())
        {
            explainedAt.push_back(level);
            // The orders have to run without a gap in the sequence the levels introduce them: the
            // rule shown at level 14 is the third one and must have order 3.
            EXPECT_EQ(walk.CurrentRule()->order, CountOf(explainedAt));
            EXPECT_TRUE(walk.CurrentRule()->TutorialImage());
            EXPECT_EQ(walk.CurrentRule()->description, Loc::Get(Format("Gimmick_{0}Desc", walk.CurrentRule()->type)));
        }
    }
    EXPECT_THAT(explainedAt, testing::ElementsAre(8, 11, 14, 18, 21, 24, 27, 31, 34, 37, 41, 44, 47, 51, 54, 57, 61, 64,
                                                  67, 71, 74, 78, 82, 87, 92));
    // The low 26 bits are set after 25 explanations, so completed bits and shown rules do not
    // match one to one.
    EXPECT_EQ(PlayerData::DiruGimmickTutorialCompletedMask(), (1 << 26) - 1);
}

TEST_F(TutorialRulesTest, RulesThatOverlapOrAreIncompleteAreRefused)
{
    // In the second case the Lock rule already covers Key, so a separate Key rule clashes although
    // its order is free. The messages name the later of two clashing rules.
    const std::pair<std::vector<DiruGimmickTutorialRule>, const char*> cases[]{
        {{}, "At least one gimmick tutorial rule is required."},
        {{Rule(Type::Lock, 1, {Type::Key}), Rule(Type::Key, 7)}, "Duplicate gimmick tutorial type Key at order 7."},
        {{Rule(Type::Ice, 1), Rule(Type::Pipe, 1)}, "Duplicate gimmick tutorial order 1 for type Pipe."},
        {{{Type::Ice, 2, " "}}, "Gimmick tutorial type Ice at order 2 has a blank display name."},
    };
    for (const auto& [rules, message] : cases)
        EXPECT_THAT([&] { DiruGimmickTutorialService{rules}; }, testing::ThrowsMessage<ArgumentError>(message));
    EXPECT_THROW(DiruItemUnlockService({{DiruItemType::Split, 1}, {DiruItemType::Split, 2}}), ArgumentError);
    EXPECT_THROW(DiruItemUnlockService({{DiruItemType::Split, 0}}), ArgumentError);
}

TEST_F(TutorialRulesTest, AnItemTutorialComesBackUntilTheItemHasBeenUsed)
{
    using enum DiruItemType;
    // Split is listed first but unlocks later. At level 4 nothing is open, at level 5 only
    // FreezeTimer is, and Vacuum, which has no entry, stays locked even at level 999.
    const DiruItemUnlockService unlocks({{Split, 10}, {FreezeTimer, 5}});
    Store::PlayerDataDiruItemTutorialProgressRepository progress;
    DiruItemTutorialCoordinator tutorial(unlocks, progress);
    EXPECT_FALSE(unlocks.IsUnlocked(Vacuum, 999));
    EXPECT_FALSE(tutorial.TryBegin(4));

    ASSERT_TRUE(tutorial.TryBegin(5));
    tutorial.Abort();
    // The abort recorded no progress, so FreezeTimer is offered again, ahead of Split, which is
    // open by now as well.
    ASSERT_TRUE(tutorial.TryBegin(10));
    EXPECT_FALSE(tutorial.NotifyItemRequest(FreezeTimer, true)) << "The popup is still up.";
    tutorial.ConfirmReveal();
    EXPECT_FALSE(tutorial.NotifyItemRequest(FreezeTimer, false));
    // FreezeTimer is finished by the request itself, provided the flag is true. Split below also
    // needs a target, so its request returns false and only NotifyTargetUse ends the tutorial.
    EXPECT_TRUE(tutorial.NotifyItemRequest(FreezeTimer, true));

    ASSERT_TRUE(tutorial.TryBegin(10));
    tutorial.ConfirmReveal();
    EXPECT_FALSE(tutorial.NotifyItemRequest(Split, true));
    EXPECT_TRUE(tutorial.NotifyTargetUse(Split, true));
    EXPECT_FALSE(tutorial.TryBegin(99));
}

TEST_F(TutorialRulesTest, TheTargetSuitsThePreferenceAndElseLiesLowestAndFurthestRight)
{
    using enum DiruItemTutorialTargetPreference;
    const ContainerList blocks{Placed(0, ColorType::Red, "H2", {0, 0}), Placed(1, ColorType::Blue, "H2", {2, 0}),
                               Placed(2, ColorType::Blue, "V2", {1, 2}), Placed(3, ColorType::Red, "O1", {1, 4})};
    const auto select = [&](DiruItemTutorialTargetPreference preference) {
        // Container 3 is filtered out. At (1, 4) it would otherwise be the closest to the outlet
        // at (1, 5), and it shares the red that has the highest count, 9 against 4.
        return DiruItemTutorialTargetSelector::Select(
            preference, blocks, [](int id) { return id != 3; }, {{1, 5}},
            [](ColorType color) { return color == ColorType::Red ? 9 : 4; });
    };
    // Containers 0 and 1 both lie in row 0, and 1 is further right. Container 2 is the nearest to
    // the outlet among those allowed, and container 0 is the only red one left.
    EXPECT_EQ(select(None), 1);
    EXPECT_EQ(select(NearestToDiruOutlet), 2);
    EXPECT_EQ(select(MostAvailableColor), 0);
}

TEST_F(TutorialRulesTest, TheDragHintEndsUnderTheFrame)
{
    const LevelData level = LevelBuilder(6, 8).SolidArt({2, 6}, 2, ColorType::Red).Build();
    const auto path = StageOneDragTutorial::TryCalculatePath(level, *Placed(2, ColorType::Red, "V2", {3, 0}));
    // The points are centres of the two-cell container: rows 0 and 1 give 0.5, rows 4 and 5 give
    // 4.5. It moves straight up column 3 and stops right below the art, which starts at row 6.
    EXPECT_EQ(path.value().start, (Vec2{3.0f, 0.5f}));
    EXPECT_EQ(path.value().target, (Vec2{3.0f, 4.5f}));
}
} // namespace
} // namespace Pourwell::Game
