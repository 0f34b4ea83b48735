/*
 * Runs the race's popups and lobby icon against the real race state, wallet and UI manager, with
 * the clock and the saves under the test's control. A chest's popup is opened, given its milestone
 * by Set and moved on by Advance, which first completes the reveal and then claims the reward. The
 * claim pays the wallet at once, while RewardDisplayHold keeps the amount back until the flying
 * rewards land. The race's screen shows the round under way or plays its pending result. Several
 * tests make saves fail to check that a popup closes without losing what is still owed.
 */
#include "app/root/game_services.h"
#include "base/format.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/scene/scenes.h"
#include "events/ded_ozava/ded_ozava_race_test.h"
#include "events/ded_ozava/ui/ded_ozava_feature.h"
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"
#include "events/ded_ozava/ui/ded_ozava_main_popup.h"
#include "events/ded_ozava/ui/ded_ozava_popups.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/ui_manager.h"

namespace Pourwell::DedOzava
{
namespace
{
class DedOzavaPopupsTest : public DedOzavaRaceTest
{
protected:
    // The screens have to be registered before a test asks the UI manager to open one of them.
    DedOzavaPopupsTest() { RegisterDedOzavaScreens(); }

    static bool AnyRacePopupOpen()
    {
        UIManager& ui = GameServices::UI();
        return ui.GetPopup<DedOzavaRewardPopup>() || ui.GetPopup<DedOzavaMainPopup>() ||
               ui.GetPopup<DedOzavaStartPopup>() || ui.GetPopup<DedOzavaMatchingPopup>();
    }

    /// The lobby's gold counter, where a chest's coins fly.
    static UiRect& GoldCounter()
    {
        UiRect& counter =
            Canvas::Create("Screen").GetRect().CreateChild("Gold").Place({-400.0f, 800.0f}, {100.0f, 100.0f});
        // The flying coins find their goal through this registry, so a test that watches them land
        // calls this before the claim.
        FlyTargetRegistry::Register(FlyTarget::Gold(), counter);
        return counter;
    }

    /// The fourth chest's popup after ten rounds won, opened and showing its rewards, one tap from their claim.
    static Ref<DedOzavaRewardPopup> OpenTheFourthChest()
    {
        for (int round = 0; round < 10; ++round)
            WinRound();
        const Ref<DedOzavaRewardPopup> popup = GameServices::UI().OpenPopup<DedOzavaRewardPopup>();
        // Milestones are counted from zero, so 3 is the fourth chest.
        EXPECT_TRUE(popup->Set(3));
        // This first tap skips the rest of the reveal; the next one claims.
        popup->Advance();
        return popup;
    }

    /// The race's screen, opened on the round under way as the lobby opens it.
    static Ref<DedOzavaMainPopup> OpenTheRace()
    {
        const Ref<DedOzavaMainPopup> popup = GameServices::UI().OpenPopup<DedOzavaMainPopup>();
        popup->Set();
        return popup;
    }
};

TEST_F(DedOzavaPopupsTest, AnOpenStartCountsDownAndBecomesTheEndScreenWhenTheRaceCloses)
{
    // The race closes at 8:00, which leaves 9 minutes 30 seconds. The label drops the seconds and
    // shows 9m.
    SetNow(DateTime(2026, 3, 5, 7, 50, 30));
    const Ref<DedOzavaStartPopup> popup = DedOzavaUiActions::OpenStart();
    ASSERT_TRUE(popup);
    const Ref<Label> remaining = popup->Object().Find<Label>("Popup/Card/Timer/Value");
    ASSERT_TRUE(remaining);
    EXPECT_EQ(remaining->Text(), "9m");
    EXPECT_FALSE(popup->IsEndMode());

    // 61 seconds later it is 7:51:31, with 8 minutes 29 seconds left, hence 8m.
    RunFor(61.0);
    EXPECT_EQ(remaining->Text(), "8m");
    // Nine more minutes lead to 8:00:31, past the close. The run that follows gives the open popup
    // time to notice it.
    Advance(9 * SecondsPerMinute);
    RunFor(1.5);
    EXPECT_TRUE(popup->IsEndMode());
    EXPECT_EQ(popup->Object().Find<Label>("Popup/Card/Description")->Text(), "The event has ended!");
    EXPECT_EQ(popup->Object().Find<Label>("Popup/Footer/StartButton/Text")->Text(), "OK");
}

TEST_F(DedOzavaPopupsTest, AnIconHiddenBetweenTheRacesShowsItselfWhenTheNextBegins)
{
    SetNow(DateTime(2026, 3, 7, 12, 0, 0));
    // Built as the lobby builds its icons, before its page is shown.
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column");
    // The column is inactive while the icon is created, so the icon first becomes active in the
    // hierarchy when the column is switched on.
    column.SetActive(false);
    DedOzavaLobbyIcon& icon = DedOzavaLobbyIcon::Create(column);
    column.SetActive(true);
    RunFor(1.5);
    // The icon has switched off its own object here. Whatever brings it back must therefore keep
    // running while that object is inactive, or the next race would begin without its icon.
    ASSERT_FALSE(icon.Object().IsActiveSelf());

    SetNow(DateTime(2026, 3, 10, 8, 0, 5));
    RunFor(1.5);
    EXPECT_TRUE(icon.Object().IsActiveSelf());
}

TEST_F(DedOzavaPopupsTest, TheChestOpensItsLidBeforeItsRewardsComeOut)
{
    const Ref<DedOzavaRewardPopup> popup = GameServices::UI().OpenPopup<DedOzavaRewardPopup>();
    ASSERT_TRUE(popup->Set(3));
    EXPECT_EQ(popup->Chest().SkinName(), "Blue");
    EXPECT_EQ(popup->Chest().ClipName(), DedOzavaRewardPopup::ChestIdle);
    // At 0.6 seconds the lid is still moving and the reveal is not complete. After 2.5 seconds
    // more the chest has changed to its open idle clip.
    RunFor(0.6);
    EXPECT_EQ(popup->Chest().ClipName(), DedOzavaRewardPopup::ChestOpen);
    EXPECT_FALSE(popup->IsRevealComplete());
    RunFor(2.5);
    EXPECT_TRUE(popup->IsRevealComplete());
    EXPECT_EQ(popup->Chest().ClipName(), DedOzavaRewardPopup::ChestOpenIdle);
}

TEST_F(DedOzavaPopupsTest, TheRewardsLandOnAShelfOfTheirOwnAboveTheHint)
{
    // Behind the dim the lobby shows through; on the bare dim a coin lay over the lobby's level label.
    for (int round = 0; round < 10; ++round)
        WinRound();
    for (const int milestone : {0, 3})
    {
        const Ref<DedOzavaRewardPopup> popup = GameServices::UI().OpenPopup<DedOzavaRewardPopup>();
        ASSERT_TRUE(popup->Set(milestone));
        RunFor(4.0);
        ASSERT_TRUE(popup->IsRevealComplete());

        const Ref<SceneObject> shelfObject = popup->Object().FindDescendant("Shelf");
        ASSERT_TRUE(shelfObject);
        EXPECT_TRUE(shelfObject->IsActiveInHierarchy()) << milestone;
        const Rect shelf = shelfObject->Get<UiRect>()->ScreenRect();
        int shown = 0;
        for (int slot = 0; slot < DedOzavaRewardSlots::SlotCount; ++slot)
        {
            const Ref<SceneObject> root = popup->Object().FindDescendant(Format("Slot{0}", slot));
            if (!root || !root->IsActiveInHierarchy())
                continue;
            // Slots that are missing or inactive are skipped, so this count keeps the test from
            // passing with no reward checked at all.
            ++shown;
            for (const char* part : {"Icon", "Amount"})
            {
                const Rect rect = root->Find<UiRect>(part)->ScreenRect();
                // The intersection equals the part's own rectangle only if the part lies wholly on
                // the shelf.
                EXPECT_EQ(shelf.Intersection(rect), rect) << milestone << ": slot " << slot << " " << part;
            }
        }
        EXPECT_GT(shown, 0) << milestone;
        const Rect hint = popup->Object().FindDescendant("TapToClaim")->Get<UiRect>()->ScreenRect();
        EXPECT_FALSE(hint.Overlaps(shelf)) << milestone;
        GameServices::UI().ClosePopup(popup);
        // The closed popup gets a second to go away before the next chest opens, so the search by
        // name does not meet the old one.
        RunFor(1.0);
    }
}

TEST_F(DedOzavaPopupsTest, ATapDuringTheRevealShowsTheChestOpenAtOnce)
{
    const Ref<DedOzavaRewardPopup> popup = GameServices::UI().OpenPopup<DedOzavaRewardPopup>();
    ASSERT_TRUE(popup->Set(1));
    EXPECT_EQ(popup->Chest().SkinName(), "Orange");
    // No frame has run since Set, so the tap lands at the very start of the reveal and has to jump
    // straight to the open chest.
    popup->Advance();
    EXPECT_TRUE(popup->IsRevealComplete());
    EXPECT_EQ(popup->Chest().ClipName(), DedOzavaRewardPopup::ChestOpenIdle);
}

TEST_F(DedOzavaPopupsTest, TheCountersShowAChestsRewardOnlyAsItArrives)
{
    GoldCounter();
    const Ref<DedOzavaRewardPopup> popup = OpenTheFourthChest();
    // Read after the ten rounds and before the claim, so that the difference is the chest's reward
    // alone.
    const int gold = Wallet().Gold;

    popup->Advance();
    ASSERT_EQ(Race().Snapshot().Milestones[3].State, DedOzavaMilestoneState::Claimed);
    EXPECT_EQ(Wallet().Gold, gold + 1000);
    // The wallet already has the 1000, and holding back the same amount lets the counter go on
    // showing the old sum until the coins arrive.
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 1000);
    EXPECT_TRUE(RewardDisplayHold::HoldsUnlimitedHeart());
    // Until the rewards have landed and the race's next screen has opened, the lobby opens nothing of its own.
    Step();
    EXPECT_TRUE(DedOzavaRewardPopup::IsHandingOver()) << "The popup has closed, and the rewards set off later.";
    RunFor(4.0);
    // Both holds must be released after the landing, otherwise the counters would stay behind the
    // wallet.
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 0);
    EXPECT_FALSE(RewardDisplayHold::HoldsUnlimitedHeart());
    EXPECT_FALSE(DedOzavaRewardPopup::IsHandingOver());
}

TEST_F(DedOzavaPopupsTest, AChestWhoseRewardsLandAfterTheSceneHasChangedLeadsNowhere)
{
    // A return to the title while the rewards fly: they still land and the lobby is freed, but the race's next
    // screen does not open over the title.
    GoldCounter().Object().KeepAcrossScenes();
    const Ref<DedOzavaRewardPopup> popup = OpenTheFourthChest();
    popup->Advance();
    ASSERT_EQ(Race().Snapshot().Milestones[3].State, DedOzavaMilestoneState::Claimed);
    // Two frames after the claim the rewards have not landed yet, so the scene changes during the
    // handover.
    Step(2);
    GameServices::UI().Clear();
    Scenes::Register("TitleScene", [](Scene&) {});
    ASSERT_TRUE(Scenes::Load("TitleScene"));

    RunFor(4.0);
    EXPECT_FALSE(AnyRacePopupOpen());
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 0);
    // The handover has to end even though no next screen opens, because the lobby opens nothing of
    // its own while it lasts.
    EXPECT_FALSE(DedOzavaRewardPopup::IsHandingOver());
}

// While the race's saves fail, each of its popups closes, leads nowhere and keeps what it could not save.
TEST_F(DedOzavaPopupsTest, AChestWhoseClaimCannotBeSavedClosesItsPopupAndWaits)
{
    // Two won rounds make the first chest claimable.
    WinRound();
    WinRound();
    const Ref<DedOzavaRewardPopup> popup = GameServices::UI().OpenPopup<DedOzavaRewardPopup>();
    ASSERT_TRUE(popup->Set(0));
    popup->Advance();
    ASSERT_TRUE(popup->IsRevealComplete());
    const int gold = Wallet().Gold;

    // Saves begin to fail only now, so the wins are kept and the claim is the step that fails.
    FailSaves();
    popup->Advance();
    RunFor(1.0);
    EXPECT_TRUE(TakeError("DedOzava"));
    FailSaves(false);
    EXPECT_FALSE(AnyRacePopupOpen());
    // The failed claim leaves no half-done state: the gold is unchanged, none is held back and the
    // chest can still be claimed.
    EXPECT_EQ(Wallet().Gold, gold);
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 0);
    EXPECT_EQ(Race().Snapshot().Milestones[0].State, DedOzavaMilestoneState::Claimable);

    // Once the saves work again the chest pays, once.
    const Ref<DedOzavaRewardPopup> again = GameServices::UI().OpenPopup<DedOzavaRewardPopup>();
    ASSERT_TRUE(again->Set(0));
    // The first tap completes the reveal and the second claims, as before, this time with working
    // saves.
    again->Advance();
    again->Advance();
    RunFor(3.0);
    EXPECT_GT(Wallet().Gold, gold);
    EXPECT_EQ(Race().Snapshot().Milestones[0].State, DedOzavaMilestoneState::Claimed);
}

TEST_F(DedOzavaPopupsTest, TheRaceTakesNoTapWhileItOpens)
{
    ASSERT_TRUE(Race().StartRound().Succeeded);
    const Ref<DedOzavaMainPopup> popup = OpenTheRace();
    const Ref<Canvas> canvas = popup->Object().Get<Canvas>();
    ASSERT_TRUE(canvas);
    // Checked before any frame has run, so input must already be off when the popup is opened, not
    // from its first update.
    EXPECT_FALSE(canvas->ReceivesInput()) << "A tap meant for the lobby, as the race appears under the finger.";
    RunFor(0.5);
    EXPECT_TRUE(canvas->ReceivesInput());
}

TEST_F(DedOzavaPopupsTest, ARaceThatOpensOnAResultTakesNoTapUntilTheCatchHasShownIt)
{
    ASSERT_TRUE(Race().StartRound().Succeeded);
    // The win is forced before the screen opens, so the race opens with a result still pending.
    ASSERT_EQ(Dev().ForceWin().Snapshot.PendingResult, DedOzavaRoundResult::Win);
    const Ref<DedOzavaMainPopup> popup = OpenTheRace();
    const Ref<Canvas> canvas = popup->Object().Get<Canvas>();
    ASSERT_TRUE(canvas);

    // The same half second gave input back in the test before. Here the catch still holds it, so
    // the end of the opening must not switch input on by itself.
    RunFor(0.5);
    ASSERT_FALSE(popup->IsResultShown()) << "The winning catch plays first.";
    EXPECT_FALSE(canvas->ReceivesInput()) << "Its opening is over, and the catch still plays.";
    ASSERT_TRUE(RunUntil([&] { return popup->IsResultShown(); }, 5.0));
    EXPECT_TRUE(canvas->ReceivesInput());
}

TEST_F(DedOzavaPopupsTest, AResultWhoseAcknowledgementCannotBeSavedClosesTheRaceAndWaits)
{
    ASSERT_TRUE(Race().StartRound().Succeeded);
    ASSERT_EQ(Dev().ForceWin().Snapshot.PendingResult, DedOzavaRoundResult::Win);
    const Ref<DedOzavaMainPopup> popup = OpenTheRace();
    // The result has to be on show first, since taps are not taken during the catch.
    ASSERT_TRUE(RunUntil([&] { return popup->IsResultShown(); }, 5.0));

    FailSaves();
    // This click acknowledges the result, and that has to be saved.
    popup->OnDimClicked();
    RunFor(1.0);
    EXPECT_TRUE(TakeError("DedOzava"));
    FailSaves(false);
    EXPECT_FALSE(AnyRacePopupOpen());
    // The result is still pending after the failed save, so the win is not lost with the closed
    // popup.
    EXPECT_EQ(Race().Snapshot().PendingResult, DedOzavaRoundResult::Win);
}
} // namespace
} // namespace Pourwell::DedOzava
