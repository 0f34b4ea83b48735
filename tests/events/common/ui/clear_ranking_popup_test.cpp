#include "app/root/game_services.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/label.h"
#include "events/common/ui/clear_ranking_popup.h"
#include "support/services/services_test.h"
#include "ui/screen_templates.h"
#include "ui/ui_manager.h"

namespace Pourwell::ClearRanking
{
namespace
{
class ClearRankingPopupTest : public ServicesTest
{
protected:
    ClearRankingPopupTest() { RegisterScreens<ClearRankingPopup>(); }

    /// Ten rows of the weekly room after the player's clear took the second place from the seventh.
    static ClearRankingPlan RiseToSecond()
    {
        std::vector<ClearRankingRow> rows;
        for (int i = 0; i < 9; ++i)
            rows.push_back({.UserId = "bot" + std::to_string(i), .Nickname = "Bot", .Score = 10 - i});
        rows.push_back({.UserId = "me", .Nickname = "Me", .Score = 10, .IsMe = true});
        // Before the clear the player had 5 points: seventh, behind the bots of 10 down to 5, the tie going by id.
        return *ClearRankingPlanner::Build(ClearRankingBoardKind::Weekly, rows, 5, 3600);
    }
};

TEST_F(ClearRankingPopupTest, ThePlayerRisesToTheNewPlaceAndOnlyATapAfterThePromptCloses)
{
    const ClearRankingPlan plan = RiseToSecond();
    ASSERT_EQ(plan.MyRankBefore, 7);
    ASSERT_EQ(plan.MyRankAfter, 2);
    std::vector<AudioLibrarySounds> sounds;
    int closed = 0;
    const Ref<ClearRankingPopup> popup = GameServices::UI().OpenPopup<ClearRankingPopup>();
    popup->SoundSink = [&](AudioLibrarySounds sound) { sounds.push_back(sound); };
    popup->Closed.Add([&] { ++closed; });
    popup->Play(plan);
    EXPECT_EQ(popup->MyRankShown(), 7);

    // A tap before the prompt does nothing; the first after it closes, once.
    const auto tap = [&] { popup->Object().FindDescendant("RankingContinue")->Get<Button>()->Click(); };
    RunFor(1.0);
    tap();
    RunUntil([&] { return popup->IsContinueShown(); }, 10.0);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(popup->MyRankShown(), 2);
    EXPECT_NE(std::ranges::count(sounds, AudioLibrarySounds::Coin), 0);
    EXPECT_EQ(std::ranges::count(sounds, AudioLibrarySounds::OtterRace_Overtake), 1);
    EXPECT_EQ(std::ranges::count(sounds, AudioLibrarySounds::ClearRanking_StarBurst), 1);
    tap();
    RunFor(0.3);
    tap();
    RunFor(1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(GameServices::UI().GetPopup<ClearRankingPopup>());
}

TEST_F(ClearRankingPopupTest, ThePlayerTakesThePodiumStepOnlyAfterItsOwnerHasFallenOffIt)
{
    // Bots of 9 down to 1 point, and the player, who was fourth with 7 and is third with 8, behind the bots of as many
    // points by id.
    std::vector<ClearRankingRow> rows;
    for (int i = 0; i < 9; ++i)
        rows.push_back({.UserId = "bot" + std::to_string(i), .Nickname = "Bot" + std::to_string(i), .Score = 9 - i});
    rows.push_back({.UserId = "me", .Nickname = "Me", .Score = 8, .IsMe = true});
    const ClearRankingPlan plan = *ClearRankingPlanner::Build(ClearRankingBoardKind::Weekly, rows, 1, 3600);
    ASSERT_EQ(plan.MyRankBefore, 4);
    ASSERT_EQ(plan.MyRankAfter, 3);
    ASSERT_TRUE(plan.EntersPodium);

    const Ref<ClearRankingPopup> popup = GameServices::UI().OpenPopup<ClearRankingPopup>();
    popup->Play(plan);
    const Ref<SceneObject> step = popup->Object().FindDescendant("Slot3");
    const Ref<Label> name = step->FindDescendant("Nickname")->Get<Label>();
    ASSERT_EQ(name->Text(), "Bot2");
    // The third's step shows its owner until the owner has fallen off it, out of sight, and only then the player, who
    // in that frame has only begun to rise onto it.
    const bool ended = RunUntil([&] { return name->Text() != "Bot2" || popup->IsContinueShown(); }, 10.0);
    ASSERT_TRUE(ended);
    EXPECT_EQ(name->Text(), "Me");
    EXPECT_LT(step->LocalScale().x, 0.5f) << "The player's name came onto the step before its owner had left it.";
    RunUntil([&] { return popup->IsContinueShown(); }, 10.0);
    EXPECT_EQ(name->Text(), "Me");
    EXPECT_FLOAT_EQ(step->LocalScale().x, 1.0f);
    EXPECT_EQ(popup->MyRankShown(), 3);
}

TEST_F(ClearRankingPopupTest, EachPlayShowsItsOwnBoardUnderThePrompt)
{
    const Ref<ClearRankingPopup> popup = GameServices::UI().OpenPopup<ClearRankingPopup>();
    const auto isShown = [&](std::string_view name) {
        const Ref<SceneObject> board = popup->Object().FindDescendant(name);
        return board && board->IsActiveSelf();
    };
    const auto isUnderThePrompt = [&](std::string_view name) {
        const Ref<SceneObject> board = popup->Object().FindDescendant(name);
        return board->SiblingIndex() < popup->Object().FindDescendant("Continue")->SiblingIndex();
    };

    popup->Play(RiseToSecond());
    EXPECT_TRUE(isShown("WeeklyRoot"));
    EXPECT_FALSE(isShown("ArenaRoot"));
    EXPECT_TRUE(isUnderThePrompt("WeeklyRoot"));

    ClearRankingPlan arena = RiseToSecond();
    arena.Kind = ClearRankingBoardKind::Arena;
    popup->Play(arena);
    EXPECT_FALSE(isShown("WeeklyRoot"));
    EXPECT_TRUE(isShown("ArenaRoot"));
    EXPECT_TRUE(isUnderThePrompt("ArenaRoot"));
}

TEST_F(ClearRankingPopupTest, APlayWithoutAPlanWaitsOnlyForATap)
{
    const Ref<ClearRankingPopup> popup = GameServices::UI().OpenPopup<ClearRankingPopup>();
    popup->Play(std::nullopt);
    EXPECT_TRUE(popup->IsContinueShown());
    EXPECT_EQ(popup->MyRankShown(), 0);
}
} // namespace
} // namespace Pourwell::ClearRanking
