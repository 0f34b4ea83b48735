#include "app/root/game_services.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ui/ded_ozava_feature.h"
#include "events/ded_ozava/ui/ded_ozava_main_popup.h"
#include "events/ded_ozava/ui/ded_ozava_popups.h"
#include "support/services/services_test.h"
#include "ui/ui_manager.h"

namespace Pourwell::DedOzava
{
namespace
{
/// The race's popups while its saves fail: each closes, leads nowhere and keeps what it could not save.
class DedOzavaPopupsTest : public ServicesTest
{
protected:
    DedOzavaPopupsTest()
    {
        RegisterDedOzavaScreens();
        SetNow(DateTime(2026, 3, 3, 9, 0, 0));
        Dev().Unlock();
        Race().Snapshot();
    }

    static DedOzavaService& Race() { return DedOzavaRuntime::Service(); }
    static DedOzavaDevActions Dev() { return DedOzavaRuntime::CreateDevActions(); }

    static void WinRound()
    {
        ASSERT_TRUE(Race().StartRound().Succeeded);
        ASSERT_EQ(Dev().ForceWin().Snapshot.PendingResult, DedOzavaRoundResult::Win);
        ASSERT_TRUE(Race().AcknowledgeResult().Succeeded);
    }

    static bool AnyRacePopupOpen()
    {
        UIManager& ui = GameServices::UI();
        return ui.GetPopup<DedOzavaRewardPopup>() || ui.GetPopup<DedOzavaMainPopup>() ||
               ui.GetPopup<DedOzavaStartPopup>() || ui.GetPopup<DedOzavaMatchingPopup>();
    }
};

TEST_F(DedOzavaPopupsTest, AChestWhoseClaimCannotBeSavedClosesItsPopupAndWaits)
{
    WinRound();
    WinRound();
    const Ref<DedOzavaRewardPopup> popup = GameServices::UI().OpenPopup<DedOzavaRewardPopup>();
    ASSERT_TRUE(popup->Set(0));
    popup->Advance();
    ASSERT_TRUE(popup->IsRevealComplete());
    const int gold = Wallet().Gold;

    FailSaves();
    popup->Advance();
    RunFor(1.0);
    EXPECT_TRUE(TakeError("DedOzava"));
    FailSaves(false);
    EXPECT_FALSE(AnyRacePopupOpen());
    EXPECT_EQ(Wallet().Gold, gold);
    EXPECT_EQ(Race().Snapshot().Milestones[0].State, DedOzavaMilestoneState::Claimable);

    // Once the saves work again the chest pays, once.
    const Ref<DedOzavaRewardPopup> again = GameServices::UI().OpenPopup<DedOzavaRewardPopup>();
    ASSERT_TRUE(again->Set(0));
    again->Advance();
    again->Advance();
    RunFor(3.0);
    EXPECT_GT(Wallet().Gold, gold);
    EXPECT_EQ(Race().Snapshot().Milestones[0].State, DedOzavaMilestoneState::Claimed);
}

TEST_F(DedOzavaPopupsTest, AResultWhoseAcknowledgementCannotBeSavedClosesTheRaceAndWaits)
{
    ASSERT_TRUE(Race().StartRound().Succeeded);
    ASSERT_EQ(Dev().ForceWin().Snapshot.PendingResult, DedOzavaRoundResult::Win);
    const Ref<DedOzavaMainPopup> popup = GameServices::UI().OpenPopup<DedOzavaMainPopup>();
    popup->Set();
    ASSERT_TRUE(RunUntil([&] { return popup->IsResultShown(); }, 5.0));

    FailSaves();
    popup->OnDimClicked();
    RunFor(1.0);
    EXPECT_TRUE(TakeError("DedOzava"));
    FailSaves(false);
    EXPECT_FALSE(AnyRacePopupOpen());
    EXPECT_EQ(Race().Snapshot().PendingResult, DedOzavaRoundResult::Win);
}
} // namespace
} // namespace Pourwell::DedOzava
