/*
 * Drives the weekly ladder through its service, as a player and the store would: free cells are
 * claimed in order, a paid cell stops the climb until its product is bought, and the payment opens
 * the next free cells. The fixture puts the player at the bottom of a fresh Basic week, so cells 1
 * and 2 are free and cell 3 is the first paid one. Tests then move the clock, reboot or make saves
 * fail, and read the outcome from the snapshot, the wallet, the player's JSON and the recorded
 * events. State that must survive a reboot is checked after one, since only what was saved can
 * come back.
 */
#include "app/feature/feature_registry.h"
#include "events/endless_treasure/endless_treasure_offer.h"
#include "events/endless_treasure/endless_treasure_runtime.h"
#include "support/services/analytics_recorder.h"
#include "support/services/store_test.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
using Kind = EndlessTreasureLadderKind;
using Popup = EndlessTreasureLobbyPopup;
using Store::IAPProductID;

constexpr int FirstPaidCell = 3;

class EndlessTreasureTest : public StoreTest
{
protected:
    EndlessTreasureTest()
    {
        // The store hands the ladder's products to it as the game's registration does.
        FeatureRegistry::Register(std::string(FeatureName)).PurchaseHandler(EndlessTreasureRuntime::PurchaseHandler());
        // ResetWeek comes last so that the tests start on the Basic ladder, whichever one Sync had
        // put the week on.
        Dev().Unlock();
        Service().Sync();
        Dev().ResetWeek(Kind::Basic);
    }

    ~EndlessTreasureTest() override { FeatureRegistry::Unregister(FeatureName); }

    // The constructor registers and the destructor unregisters under this same name, so the
    // purchase handler does not stay registered for the next test.
    static constexpr std::string_view FeatureName = "EndlessTreasureUnderTest";

    static EndlessTreasureService& Service() { return EndlessTreasureRuntime::Service(); }
    static EndlessTreasureDevActions Dev() { return EndlessTreasureRuntime::CreateDevActions(); }
    // Looks up the front cell at the moment of the call. Claim the free cells first, or the front
    // is still a free cell. The answer changes once a purchase goes through.
    static IAPProductID FrontProduct() { return Service().Ladder().CellAt(Service().Snapshot().FrontCell()).ProductId; }

    AnalyticsRecorder events;
};

TEST_F(EndlessTreasureTest, EveryLadderCanBeClimbedToItsTopAcrossRestarts)
{
    for (const Kind kind : {Kind::Basic, Kind::Mid, Kind::Top, Kind::Vip, Kind::Low})
    {
        SCOPED_TRACE(EnumName(kind));
        ASSERT_TRUE(Dev().ResetWeek(kind));
        // Cells 1 and 2 are the free cells below the first paid one, so two claims are made before
        // the climb stops at cell 3.
        EXPECT_EQ(Dev().ClaimAllOpen(), 2);
        for (const int paid : EndlessTreasureConfig::PaidCellNumbers)
        {
            ASSERT_EQ(Service().Snapshot().FrontCell(), paid);
            ASSERT_TRUE(Service().CanPurchase(paid));
            Pay(FrontProduct());
            Reboot();
            // Paying for a cell also claims it and opens the five free cells above it: after cell
            // 3 these are 4 to 8, which brings paid cell 9 to the front for the next round.
            EXPECT_EQ(Dev().ClaimAllOpen(), 5);
        }
        EXPECT_TRUE(Service().Snapshot().IsCompleted());
        EXPECT_EQ(Service().GetLobbyPopup(), Popup::None);
    }
}

TEST_F(EndlessTreasureTest, OnlyTheFrontFreeCellPaysAndOnlyOnce)
{
    WalletSnapshot expected = Wallet();
    // Cell 1 pays one item of the first kind. The wallet is compared only after the refused claims
    // and the reboot, so a second payment would show up here.
    ++expected.ItemCounts[0];
    EXPECT_FALSE(Service().Claim(2).Succeeded);
    EXPECT_TRUE(Service().Claim(1).Succeeded);
    Reboot();
    EXPECT_FALSE(Service().Claim(1).Succeeded);
    EXPECT_EQ(Wallet(), expected);

    EXPECT_FALSE(Service().CanPurchase(FirstPaidCell));
    EXPECT_TRUE(Service().Claim(2).Succeeded);
    EXPECT_FALSE(Service().Claim(FirstPaidCell).Succeeded);
    // The two steps are the claims of cells 1 and 2. Of the three refused claims only the one on
    // the paid cell is recorded as locked; claiming cell 2 too early and cell 1 twice are not.
    EXPECT_EQ(events["kt_ladder_step"].size(), 2u);
    ASSERT_EQ(events["kt_ladder_locked"].size(), 1u);
    EXPECT_EQ(events["kt_ladder_locked"][0]["cell"].AsInt(), FirstPaidCell);
}

TEST_F(EndlessTreasureTest, AFailedSaveUndoesAClaimAndAPurchase)
{
    std::string before = PlayerJson();
    FailSaves();
    EXPECT_FALSE(Service().Claim(1).Succeeded);
    EXPECT_TRUE(TakeError("EndlessTreasure"));
    EXPECT_EQ(PlayerJson(), before);

    FailSaves(false);
    Dev().ClaimAllOpen();
    // The claims just made changed the player's data, so the state to compare with has to be taken
    // again before saves fail a second time.
    before = PlayerJson();
    FailSaves();
    EXPECT_FALSE(Dev().ForcePurchaseFront());
    EXPECT_TRUE(TakeError("Durable purchase save failed"));
    EXPECT_EQ(PlayerJson(), before);
    FailSaves(false);
}

TEST_F(EndlessTreasureTest, AProductThatIsNotInFrontOpensNothing)
{
    Dev().ClaimAllOpen();
    Pay(IAPProductID::ktl_endless_02);
    // Opened still stands at the two free cells: a payment opens cells only when its product
    // belongs to the front cell, here cell 3.
    EXPECT_EQ(Service().Sync().Opened, 2);
}

TEST_F(EndlessTreasureTest, APurchaseWithoutASyncedClockWaitsForTheClock)
{
    Dev().ClaimAllOpen();
    // The product is read while the clock is still synced; the reset on the next line takes the
    // time away.
    const IAPProductID product = FrontProduct();
    Server::ServerTime::ResetStatics();
    // The purchase is accepted although the ladder cannot place it in a week yet. It is kept as a
    // pending cell, opens nothing, and blocks buying the same cell again.
    ASSERT_TRUE(Store::StoreRuntime::Rewards().Purchase(product, "parked"));
    EXPECT_EQ(Dev().Read().pendingPaidCell, FirstPaidCell);
    EXPECT_EQ(Dev().Read().opened, 2);
    EXPECT_FALSE(Service().CanPurchase(FirstPaidCell));

    Reboot();
    const EndlessTreasureSnapshot snapshot = Service().Sync();
    EXPECT_EQ(snapshot.PendingPaidCell, 0);
    EXPECT_EQ(snapshot.Claimed, FirstPaidCell);
    // The parked purchase has now been applied to cell 3, and the pair gives the first and last
    // cell that it opened. The range stays until it is marked as presented.
    EXPECT_EQ(Service().PendingUnlocks(), std::pair(4, 8));
    Service().MarkUnlocksPresented();
    EXPECT_EQ(Service().PendingUnlocks(), std::pair(0, 0));
}

TEST_F(EndlessTreasureTest, TheWeekTurnsOnMondayAndReportsTheOldOneOnce)
{
    Dev().ClaimAllOpen();
    Pay(FrontProduct());
    // The week turns on Monday at 08:00, so at 07:59:59 one second is left and the old progress
    // still counts.
    SetNow(DateTime(2026, 3, 9, 7, 59, 59));
    EXPECT_EQ(Service().Sync().RemainingSeconds, 1);
    EXPECT_EQ(Service().Snapshot().Claimed, FirstPaidCell);

    Advance(1);
    EXPECT_EQ(Service().Sync().Claimed, 0);
    Reboot();
    EXPECT_EQ(Service().Sync().Opened, 2);
    // Sync ran once at the turn and again after the reboot, yet the old week is reported a single
    // time, with three cells claimed and one of them paid.
    ASSERT_EQ(events["kt_ladder_reset"].size(), 1u);
    EXPECT_EQ(events["kt_ladder_reset"][0]["claimed_count"].AsInt(), FirstPaidCell);
    EXPECT_EQ(events["kt_ladder_reset"][0]["paid_count"].AsInt(), 1);
}

TEST_F(EndlessTreasureTest, TheSegmentChoosesTheLadderOnlyWhenAWeekBegins)
{
    // A second service over the same player data, whose segment is Vip from the start. The running
    // week keeps the Basic ladder it began with.
    EndlessTreasureService service(EndlessTreasureRuntime::Config(), [] { return Kind::Vip; });
    EXPECT_EQ(service.Sync().Kind, Kind::Basic);
    Advance(SecondsPerWeek);
    EXPECT_EQ(service.Sync().Kind, Kind::Vip);
}

TEST_F(EndlessTreasureTest, TheLobbyOpensItOnceAWeekAndOnceBeforeTheDeadline)
{
    EXPECT_EQ(Service().GetLobbyPopup(), Popup::WeeklyFirst);
    Service().MarkLobbyPopupShown(Popup::WeeklyFirst);
    // This leaves one day and one second, just too early for the deadline popup. The next second
    // leaves exactly one day, which is the boundary that opens it.
    Advance(Service().Snapshot().RemainingSeconds - SecondsPerDay - 1);
    EXPECT_EQ(Service().GetLobbyPopup(), Popup::None);
    Advance(1);
    EXPECT_EQ(Service().GetLobbyPopup(), Popup::Deadline);
    Service().MarkLobbyPopupShown(Popup::Deadline);
    EXPECT_EQ(Service().GetLobbyPopup(), Popup::None);
    Advance(SecondsPerDay);
    EXPECT_EQ(Service().GetLobbyPopup(), Popup::WeeklyFirst);
}

TEST_F(EndlessTreasureTest, AnOfferShowsByItselfOnce)
{
    EXPECT_FALSE(Service().ShouldAutoShowOffer(FirstPaidCell));
    Dev().ClaimAllOpen();
    EXPECT_TRUE(Service().ShouldAutoShowOffer(FirstPaidCell));
    Service().MarkOfferShown(FirstPaidCell);
    EXPECT_FALSE(Service().ShouldAutoShowOffer(FirstPaidCell));
}

TEST_F(EndlessTreasureTest, AWeekOfTheOldLayoutKeepsItsShortLadderUntilItEnds)
{
    PlayerData::Feature<EndlessTreasure::EndlessTreasureSaveData>().ladderKind = static_cast<int>(Kind::Top);
    PlayerData::Feature<EndlessTreasure::EndlessTreasureSaveData>().ladderLayout = 0;
    EXPECT_LT(Service().Sync().CellCount, EndlessTreasureConfig::CellCount);
    // The short ladder leaves out some of today's cells, so a position and its cell number differ:
    // its third position already carries a number above 3.
    EXPECT_GT(Service().Ladder().NumberAt(FirstPaidCell), FirstPaidCell);
    Advance(SecondsPerWeek);
    EXPECT_EQ(Service().Sync().CellCount, EndlessTreasureConfig::CellCount);
}

TEST_F(EndlessTreasureTest, AJumpOnARecordWithoutAWeekUsesTheCurrentLayout)
{
    PlayerData::Feature<EndlessTreasure::EndlessTreasureSaveData>() = {};
    // The emptied record has no week for the jump to land in, so the jump has to begin one itself,
    // and with today's layout. Cell 9 is the second paid cell, after free cells 4 to 8.
    ASSERT_TRUE(Dev().JumpToCell(9));
    EXPECT_FALSE(Dev().Read().IsLegacyLayout());
    EXPECT_TRUE(Service().CanPurchase(9));
}

TEST_F(EndlessTreasureTest, ValidationFindsABrokenTable)
{
    EndlessTreasureConfig config = EndlessTreasureRuntime::Config();
    EXPECT_TRUE(config.Validate().empty());
    // The table is indexed from 0, so cell 3 sits at index 2. This is a copy of the config, so the
    // change does not reach the other tests.
    config.Cells[FirstPaidCell - 1].IsPaid = false;
    EXPECT_FALSE(config.Validate().empty());
    EXPECT_EQ(EndlessTreasureOffer::Cents(IAPProductID::ktl_no_ads), 0);
}
} // namespace
} // namespace Pourwell::EndlessTreasure
