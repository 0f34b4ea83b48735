/*
 * Buys products through a LocalBilling and checks what reaches the player's data, the analytics
 * reports and the billing's list of unconfirmed orders. The tests break a purchase at different
 * points: a lost delivery or confirmation, a save that fails, a dropped connection, a fetch that
 * stays silent. Most then go on to a reboot, a return to the app or enough game time for the order
 * to arrive again, and compare gold with the sum that one grant gives. The last fixture and tests
 * cover products that a feature sells, with the dispatcher and router called directly, and the
 * reading of an order id from a receipt.
 */
#include "analytics/analytics_events.h"
#include "app/application_event_system.h"
#include "app/feature/feature_registry.h"
#include "app/save/save_controller.h"
#include "base/files.h"
#include "engine/system/application.h"
#include "server/game_server.h"
#include "store/play_rewards/play_reward_runtime.h"
#include "store/rewards/runtime_gateways.h"
#include "store/rewards/store_purchase_dispatcher.h"
#include "support/services/store_test.h"

namespace Pourwell::Store
{
namespace
{
using enum IAPProductID;
using ::testing::ElementsAre;

// The gold a player holds before anything is paid. The sums below are built on it, so it has to
// match what the fixture starts with: after a wiped save exactly this amount is expected again.
constexpr int StartGold = 400;

// Turns the service's events into words, in the order in which they come. A test can then check
// with one ElementsAre both that an event was raised and that no second one followed.
class Purchases : public StoreTest
{
protected:
    Purchases() { Listen(); }

    void Listen()
    {
        StoreRuntime::Iap().PurchaseCompleted.Add([this] { outcomes.emplace_back("completed"); });
        StoreRuntime::Iap().PurchaseFailed.Add([this] { outcomes.emplace_back("failed"); });
        StoreRuntime::Iap().PurchaseDeferred.Add([this] { outcomes.emplace_back("deferred"); });
        // IsFirstPay tells the first payment from later ones: two purchases in a row by a new
        // player give "first", then "again".
        manager->AnalyticsPurchaseCompleted.Add(
            [this](const IapPurchaseInfo& info) { reports.emplace_back(info.IsFirstPay ? "first" : "again"); });
        // The reason is kept as the manager gives it, such as "UserCancelled", or
        // "pending:fulfillment_failed" for an order that was paid but could not be granted yet.
        manager->AnalyticsPurchaseFailed.Add(
            [this](const IapPurchaseFailureInfo& info) { reports.push_back(info.FailReason); });
    }

    // Coming back into focus makes the manager look for open orders. The two frames let that fetch
    // be answered and its orders be granted, so a caller can check the result straight away.
    void ReturnToTheApp()
    {
        Application::SetFocused(false);
        Application::SetFocused(true);
        Step(2);
    }

    std::vector<std::string> outcomes;
    std::vector<std::string> reports;
};

// Of the 3000 gold, 1000 comes from the coins, so the small bundle has to give 2000, along with
// one of each item and some unlimited hearts. The goods are read only after the reboot, which
// shows that they came from the save and not from memory.
TEST_F(Purchases, APaymentIsGrantedSavedConfirmedAndReported)
{
    EXPECT_EQ(StoreRuntime::Iap().GetPrice(ktl_1000_coins), "$1.99");
    Pay(ktl_1000_coins);
    Pay(ktl_small_bundle);
    EXPECT_THAT(outcomes, ElementsAre("completed", "completed"));
    EXPECT_THAT(reports, ElementsAre("first", "again"));
    EXPECT_EQ(billing->UnconfirmedCount(), 0);

    Reboot();
    EXPECT_EQ(PlayerData::Gold(), StartGold + 3000);
    EXPECT_THAT(Wallet().ItemCounts, ::testing::Each(1));
    EXPECT_GT(PlayerData::HeartUnlimitedTime(), Now());
}

TEST_F(Purchases, EveryListedProductCanBeBought)
{
    // One player buys the whole list with no reboot between, so owning one product must not block
    // the purchase of another. An id without a catalog entry stops the test, and an entry whose
    // reward is switched off is passed over, as there is nothing to grant.
    for (const IAPProductID id : EnumValues<IAPProductID>())
    {
        ASSERT_NE(StoreRuntime::Catalog().Find(id), nullptr) << EnumName(id);
        if (!StoreRuntime::Catalog().Find(id)->RewardEnabled)
            continue;
        // Cleared on each pass, so that the check sees this product's events alone.
        outcomes.clear();
        Pay(id);
        EXPECT_THAT(outcomes, ElementsAre("completed")) << EnumName(id);
    }
}

TEST_F(Purchases, AKillAtAnyStepGrantsExactlyOnce)
{
    int expected = StartGold;
    // Each step loses a different part of the purchase: the order on its way to the game, the
    // confirmation on its way back, or nothing. The save is carried from one step to the next, so
    // the expected gold runs 1400, 2400, 3400.
    for (const BillingFault step : {BillingFault::DeliveryLost, BillingFault::ConfirmLost, BillingFault::None})
    {
        billing->SetFault(step);
        Pay(ktl_1000_coins);
        // The first reboot delivers an order that is still open. The second shows that the order,
        // once settled, is not paid again.
        Reboot();
        Reboot();
        expected += 1000;
        EXPECT_EQ(PlayerData::Gold(), expected) << EnumName(step);
        EXPECT_EQ(billing->UnconfirmedCount(), 0);
    }
}

TEST_F(Purchases, AKillInAnyFrameAfterTheGrantLeavesThePurchaseInTheServersLogOnce)
{
    int expected = StartGold;
    std::vector<std::string> paid;
    // A kill in the grant's frame, in the frame after it, after the report's, and once all is written.
    for (int frames = 1; frames <= 4; ++frames)
    {
        // Added on each pass, since the billing that a Reboot brings up does not know the listener
        // of the one before. The count of 4 below relies on this: a listener that lived on would
        // note an order again when it is redelivered.
        billing->PurchasePending.Add([&](const Order& order) { paid.push_back(order.Info->TransactionId); });
        // Bought and answered by hand, so that Step alone decides how many frames pass between the
        // payment and the kill.
        ASSERT_TRUE(StoreRuntime::Iap().Buy(ktl_1000_coins, ShopLocation::Store));
        billing->Answer(BillingAnswer::Pay);
        Step(frames);
        Reboot();
        Reboot();
        expected += 1000;
        EXPECT_EQ(PlayerData::Gold(), expected) << frames;
        EXPECT_EQ(billing->UnconfirmedCount(), 0) << frames;
    }

    std::vector<std::string> logged;
    // The queue is read from what was written, after the last reboot. Comparing whole lists
    // catches a purchase that is missing, one that is logged twice and one that is out of order.
    for (const Server::PurchaseRequest& purchase : Server::GameServer::LoadPurchaseQueue())
        logged.push_back(purchase.transactionId);
    ASSERT_EQ(paid.size(), 4u);
    EXPECT_EQ(logged, paid);
}

// A paid order whose save fails has to leave the player's data as they were and stay unconfirmed.
// The billing then hands it out again at the next fetch, so the same order is first reported as
// failed and later as completed.
TEST_F(Purchases, AFailingSaveRollsBackAndTheOrderArrivesOnReturn)
{
    const std::string before = PlayerJson();
    FailSaves();
    Pay(ktl_no_ads_bundle);
    // The one expected error is taken by its text first. TakeErrors then empties the list of
    // whatever else the failing save logged, so the order of the two matters.
    EXPECT_TRUE(TakeError("Durable purchase save failed"));
    TakeErrors();
    EXPECT_EQ(PlayerJson(), before);
    EXPECT_THAT(reports, ElementsAre("pending:fulfillment_failed"));

    FailSaves(false);
    ReturnToTheApp();
    EXPECT_THAT(outcomes, ElementsAre("failed", "completed"));
    EXPECT_TRUE(PlayerData::AdsRemove());
    EXPECT_EQ(PlayerData::Gold(), StartGold + 3000);
}

// With every file failing, the billing cannot write its ledger and must not charge. With only the
// save failing, the charge stands and the order has to wait. Gold therefore stays at 400 through
// the first three faults and becomes 1400 and 2400 after the reboots of the last two.
TEST_F(Purchases, OnAFullDiskAPaymentIsEitherRefusedOrKeptUntilItsGrantIsSaved)
{
    struct DiskFault
    {
        std::string_view step;
        /// Else every file fails, the billing's ledger too.
        bool onlyTheSave;
    };
    AllowErrors();
    for (const DiskFault fault : {DiskFault{"write", false}, DiskFault{"sync", false}, DiskFault{"rename", false},
                                  DiskFault{"write", true}, DiskFault{"rename", true}})
    {
        const int before = PlayerData::Gold();
        // The hook throws at one named step of a file's writing. It takes the fault by copy
        // because Files keeps the hook after this statement. The Reboot below has to come up
        // without it, or the waiting grant could not be saved either.
        Files::SetFaultHook([fault](std::string_view step, const Files::Path& path) {
            if (step == fault.step && (!fault.onlyTheSave || path.stem() == SaveController::SAVE_FILE_NAME))
                throw IoError("The disk is full.");
        });
        Pay(ktl_1000_coins);
        // An order that is unconfirmed right after the payment is one the billing took money for
        // and still holds open. Nothing may be granted yet in either case.
        const bool isCharged = billing->UnconfirmedCount() > 0;
        EXPECT_EQ(isCharged, fault.onlyTheSave) << fault.step;
        EXPECT_EQ(PlayerData::Gold(), before) << fault.step;

        Reboot();
        EXPECT_EQ(PlayerData::Gold(), before + (isCharged ? 1000 : 0)) << fault.step;
        EXPECT_EQ(billing->UnconfirmedCount(), 0) << fault.step;
    }
}

// The save is deleted but the billing still knows the purchase. What a player owns for good can be
// rebuilt from that, while gold and items were spent goods of a settled order and are not paid
// twice.
TEST_F(Purchases, AWipedSaveGetsBackOwnershipButNoGoods)
{
    Pay(ktl_no_ads_bundle);
    SaveController::DeleteSaveFile();
    Reboot();
    EXPECT_TRUE(PlayerData::AdsRemove());
    // Ownership is asked for with another id than the one bought: the variants of the bundle count
    // as one.
    EXPECT_TRUE(StoreRuntime::Rewards().IsOwned(ktl_no_ads_bundle_n3));
    EXPECT_EQ(PlayerData::Gold(), StartGold);
    EXPECT_THAT(Wallet().ItemCounts, ::testing::Each(0));
}

// Granted is raised for screens and the like, after the goods are in. An exception from a listener
// is logged and goes no further, so the purchase is still completed and confirmed.
TEST_F(Purchases, AThrowingListenerDoesNotFailAGrant)
{
    StoreRuntime::Rewards().Granted.Add([](IAPProductID) { throw Error("broken screen"); });
    Pay(ktl_1000_coins);
    EXPECT_TRUE(TakeError("broken screen"));
    EXPECT_THAT(outcomes, ElementsAre("completed"));
    EXPECT_EQ(billing->UnconfirmedCount(), 0);
}

TEST_F(Purchases, OneIsOpenAtATimeAndACancelEndsIt)
{
    IIapService& iap = StoreRuntime::Iap();
    ASSERT_TRUE(iap.Buy(ktl_1000_coins, ShopLocation::Store));
    EXPECT_TRUE(ApplicationEventSystem::IsDoingIAP());
    // A second Buy is refused while the first waits for its answer, even for another product.
    EXPECT_FALSE(iap.Buy(ktl_5000_coins, ShopLocation::Store));

    billing->Answer(BillingAnswer::Cancel);
    // Checked before anything else is read from the log: a cancel leaves a plain log line, while
    // the refusal in the next test leaves the same kind of line as an error.
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "The player's own cancel is no fault.";
    EXPECT_TRUE(Logged("[IAP] Purchase Failed: ktl_1000_coins - UserCancelled"));
    EXPECT_THAT(reports, ElementsAre("UserCancelled"));
    EXPECT_THAT(outcomes, ElementsAre("failed"));
    // The flag has to fall on a cancel too, as it is raised for as long as a purchase is open.
    EXPECT_FALSE(ApplicationEventSystem::IsDoingIAP());
    EXPECT_TRUE(iap.CanPurchase(ktl_5000_coins));
}

TEST_F(Purchases, ARefusalByThePlatformIsLoggedAsAnError)
{
    ASSERT_TRUE(StoreRuntime::Iap().Buy(ktl_1000_coins, ShopLocation::Store));
    billing->Reject(PurchaseFailureReason::PaymentDeclined);
    EXPECT_TRUE(TakeError("[IAP] Purchase Failed: ktl_1000_coins - PaymentDeclined"));
    EXPECT_THAT(reports, ElementsAre("PaymentDeclined"));
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

// A deferred payment gives no goods yet, but it ends the wait for an answer. The grant comes later
// without a new Buy, when the billing lets the payment through.
TEST_F(Purchases, ADeferredPaymentIsGrantedWhenItGoesThrough)
{
    StoreRuntime::Iap().Buy(ktl_1000_coins, ShopLocation::Store);
    billing->Answer(BillingAnswer::Defer);
    EXPECT_FALSE(manager->RefetchPurchases());
    EXPECT_EQ(PlayerData::Gold(), StartGold);

    RunFor(LocalBilling::DeferralSeconds + 1);
    EXPECT_THAT(outcomes, ElementsAre("deferred", "completed"));
    EXPECT_EQ(PlayerData::Gold(), StartGold + 1000);
    EXPECT_TRUE(manager->RefetchPurchases());
    Step(2);
    // A look for purchases two frames after the last one is turned down. A test that needs another
    // one has to wait for IAPManager::RefetchCooldownSeconds first, as the test with the leads
    // does.
    EXPECT_FALSE(manager->RefetchPurchases());
}

// With D for DeferralSeconds, the first payment is due at D and the second, made at D/2, at 1.5 D.
// The checks fall at D + 1 and 1.5 D + 1, which gives 1400 and then 6400 gold. D has to be above 2
// seconds, or both would be due at the first check.
TEST_F(Purchases, EachPaymentPutOffGoesThroughInItsOwnTime)
{
    StoreRuntime::Iap().Buy(ktl_1000_coins, ShopLocation::Store);
    billing->Answer(BillingAnswer::Defer);
    RunFor(LocalBilling::DeferralSeconds / 2);
    StoreRuntime::Iap().Buy(ktl_5000_coins, ShopLocation::Store);
    billing->Answer(BillingAnswer::Defer);

    RunFor(LocalBilling::DeferralSeconds / 2 + 1);
    EXPECT_EQ(PlayerData::Gold(), StartGold + 1000) << "Only the first is due";
    RunFor(LocalBilling::DeferralSeconds / 2);
    EXPECT_EQ(PlayerData::Gold(), StartGold + 6000);
    EXPECT_THAT(outcomes, ElementsAre("deferred", "deferred", "completed", "completed"));
}

TEST_F(Purchases, AOneTimeProductWaitingForItsPaymentCannotBeOrderedAgain)
{
    // Read from the catalog, so that a change to the bundle's contents does not break the test.
    const int bundleGold = StoreRuntime::Catalog().Find(ktl_starter_bundle)->Gold;
    ASSERT_TRUE(StoreRuntime::Iap().Buy(ktl_starter_bundle, ShopLocation::Store));
    billing->Answer(BillingAnswer::Defer);
    EXPECT_FALSE(StoreRuntime::Iap().CanPurchase(ktl_starter_bundle));
    EXPECT_FALSE(StoreRuntime::Iap().Buy(ktl_starter_bundle, ShopLocation::Store));
    EXPECT_TRUE(StoreRuntime::Iap().CanPurchase(ktl_1000_coins)) << "Only the product that waits is held back";

    RunFor(LocalBilling::DeferralSeconds + 1);
    EXPECT_THAT(outcomes, ElementsAre("deferred", "completed"));
    EXPECT_EQ(PlayerData::Gold(), StartGold + bundleGold);
}

// If the last event came while the order was still open, a button would read "not for sale" then
// and stay dead, though the product could be bought. The state after the final event is what
// counts, for a payment made at once and for a deferred one.
TEST_F(Purchases, AProductIsOnSaleAgainAtTheLastNewsOfItsPayment)
{
    // The buttons read the service at each of its events; what they read last is what they show until the next.
    std::optional<bool> forSaleAtLastNews;
    const auto readSale = [&] { forSaleAtLastNews = StoreRuntime::Iap().CanPurchase(ktl_small_bundle); };
    StoreRuntime::Iap().PurchaseCompleted.Add(readSale);
    StoreRuntime::Iap().AvailabilityChanged.Add(readSale);
    for (const BillingAnswer answer : {BillingAnswer::Pay, BillingAnswer::Defer})
    {
        // Emptied before each purchase: an empty optional does not equal true, so the check also
        // fails if no event came at all.
        forSaleAtLastNews.reset();
        ASSERT_TRUE(StoreRuntime::Iap().Buy(ktl_small_bundle, ShopLocation::Store));
        billing->Answer(answer);
        RunFor(LocalBilling::DeferralSeconds + 1);
        EXPECT_EQ(billing->UnconfirmedCount(), 0);
        EXPECT_EQ(forSaleAtLastNews, true) << EnumName(answer);
    }
}

TEST_F(Purchases, ADeferredPaymentCompletesOnceWhateverFetchItLandsIn)
{
    // A look for purchases is asked for around the frame in which the payment goes through.
    const int deferralFrames = RoundToInt(LocalBilling::DeferralSeconds / FrameSeconds);
    // A lead of 2 asks for the fetch two frames before the payment is due, a lead of -1 one frame
    // after. The payment can therefore land before the fetch, during it or behind it, and must be
    // reported once each time. With lead 2 the three frames that follow end just one frame past
    // the due one.
    for (int lead = -1; lead <= 2; ++lead)
    {
        outcomes.clear();
        const int gold = PlayerData::Gold();
        ASSERT_TRUE(StoreRuntime::Iap().Buy(ktl_1000_coins, ShopLocation::Store));
        billing->Answer(BillingAnswer::Defer);
        Step(deferralFrames - lead);
        StoreRuntime::Iap().RestorePurchases();
        Step(3);
        EXPECT_THAT(outcomes, ElementsAre("deferred", "completed")) << lead;
        EXPECT_EQ(PlayerData::Gold(), gold + 1000) << lead;
        // Past the cooldown, only a request that never ended could still turn the next look down.
        // The two frames after it let that fetch finish before the next pass begins.
        RunFor(IAPManager::RefetchCooldownSeconds);
        EXPECT_TRUE(manager->RefetchPurchases()) << "The request is still outstanding, lead " << lead;
        Step(2);
    }
}

// The restore is asked for halfway through the deferral and never answered, yet the payment must
// come through on time. By the last check the request has been open for longer than
// FetchPurchasesTimeoutSeconds, so a new look is accepted and the timeout stands in the log.
TEST_F(Purchases, ADeferredPaymentThatLandsDuringASilentFetchEndsItsRequest)
{
    StoreRuntime::Iap().Buy(ktl_1000_coins, ShopLocation::Store);
    billing->Answer(BillingAnswer::Defer);
    RunFor(LocalBilling::DeferralSeconds / 2);
    billing->SetFault(BillingFault::PurchasesFetchSilent);
    StoreRuntime::Iap().RestorePurchases();
    RunFor(LocalBilling::DeferralSeconds / 2 + 1);
    EXPECT_THAT(outcomes, ElementsAre("deferred", "completed"));

    billing->SetFault(BillingFault::None);
    RunFor(IAPManager::FetchPurchasesTimeoutSeconds);
    EXPECT_TRUE(manager->RefetchPurchases());
    EXPECT_TRUE(TakeError("timed out"));
}

TEST_F(Purchases, AnOrderDeliveredAgainInTheSameRunIsConfirmedButEndsNoOtherPurchase)
{
    std::optional<Order> delivered;
    billing->PurchasePending.Add([&](const Order& order) { delivered = order; });
    Pay(ktl_1000_coins);
    ASSERT_TRUE(StoreRuntime::Iap().Buy(ktl_5000_coins, ShopLocation::Store));
    // The settled order is raised by hand while the purchase of another product is open. It must
    // not be taken for the answer to that purchase: no second "completed", the service still busy,
    // and gold at 1400 rather than 2400.
    billing->PurchasePending.Raise(*delivered);
    EXPECT_THAT(outcomes, ElementsAre("completed"));
    EXPECT_TRUE(StoreRuntime::Iap().IsBusy());
    EXPECT_EQ(PlayerData::Gold(), StartGold + 1000);
}

TEST_F(Purchases, AMalformedOrderIsNeitherGrantedNorConfirmed)
{
    // Each fault spoils the order in one way, and the text beside it shows which check caught it.
    // The payment is real all the same: after a Reboot, which clears the fault, the same order
    // arrives whole and pays its 1000. Gold grows on each pass and is read anew.
    const std::pair<BillingFault, const char*> cases[] = {
        {BillingFault::MissingOrderInfo, "Missing order info"},
        {BillingFault::UnexpectedCart, "received 2"},
        {BillingFault::MissingTransactionId, "Missing transaction id"},
        {BillingFault::UnknownProduct, "Unknown product id"}};
    for (const auto& [fault, message] : cases)
    {
        const int gold = PlayerData::Gold();
        billing->SetFault(fault);
        Pay(ktl_1000_coins);
        EXPECT_TRUE(TakeError(message));
        EXPECT_EQ(PlayerData::Gold(), gold);
        Reboot();
        EXPECT_EQ(PlayerData::Gold(), gold + 1000);
    }
}

TEST_F(Purchases, NothingIsForSaleWithoutAWorkingConnection)
{
    AllowErrors();
    for (const BillingFault fault : {BillingFault::ServicesFail, BillingFault::ProductsFetchFails})
    {
        // The fault is given to Reboot because it has to be there while the store connects.
        // Without products there is neither a price nor a sale.
        Reboot(fault);
        EXPECT_EQ(StoreRuntime::Iap().GetPrice(ktl_1000_coins), "");
        EXPECT_FALSE(StoreRuntime::Iap().Buy(ktl_1000_coins, ShopLocation::Store));
    }

    // Failing to fetch earlier purchases does not close the shop, as the products are known.
    // Losing the connection does, and it also ends the purchase that was open.
    Reboot(BillingFault::PurchasesFetchFails);
    ASSERT_TRUE(StoreRuntime::Iap().Buy(ktl_1000_coins, ShopLocation::Store));
    billing->Disconnect("gone");
    EXPECT_FALSE(StoreRuntime::Iap().IsBusy());
    EXPECT_FALSE(StoreRuntime::Iap().IsReady());
}

TEST_F(Purchases, ALostConnectionComesBackWithWhatWasPaidMeanwhile)
{
    ASSERT_TRUE(StoreRuntime::Iap().Buy(ktl_1000_coins, ShopLocation::Store));
    billing->Disconnect("gone");
    EXPECT_TRUE(TakeError("Store disconnected: gone"));
    EXPECT_TRUE(TakeError("Purchase Failed: Unknown - gone"));
    EXPECT_THAT(outcomes, ElementsAre("failed"));
    EXPECT_FALSE(StoreRuntime::Iap().IsReady());
    // Placed while the store is disconnected, so nothing can deliver it until the manager has
    // reconnected by itself after ReconnectSeconds. The purchase that the disconnection ended was
    // never paid and adds nothing: gold goes to 5400, then to 6400.
    billing->AddOutsideOrder("ktl_5000_coins");

    RunFor(LocalBilling::ReconnectSeconds + 1);
    EXPECT_TRUE(StoreRuntime::Iap().IsReady());
    EXPECT_EQ(PlayerData::Gold(), StartGold + 5000) << "The fetch after the reconnection delivers it.";
    Pay(ktl_1000_coins);
    EXPECT_EQ(PlayerData::Gold(), StartGold + 6000);
    EXPECT_THAT(outcomes, ElementsAre("failed", "completed", "completed"));
}

// A running fetch holds purchases back. The timeout is what frees them if the platform never
// answers, and it is logged as an error.
TEST_F(Purchases, ASilentFetchBlocksPurchasesOnlyUntilItTimesOut)
{
    billing->SetFault(BillingFault::PurchasesFetchSilent);
    StoreRuntime::Iap().RestorePurchases();
    EXPECT_FALSE(StoreRuntime::Iap().CanPurchase(ktl_1000_coins));
    RunFor(IAPManager::FetchPurchasesTimeoutSeconds + 1);
    EXPECT_TRUE(StoreRuntime::Iap().CanPurchase(ktl_1000_coins));
    EXPECT_TRUE(TakeError("timed out"));
}

TEST_F(Purchases, ARestoreSaysHowItEnded)
{
    const std::pair<BillingFault, PurchaseRestore> cases[] = {
        {BillingFault::None, PurchaseRestore::Restored},
        {BillingFault::PurchasesFetchFails, PurchaseRestore::Failed},
        {BillingFault::PurchasesFetchSilent, PurchaseRestore::Failed},
    };
    for (const auto& [fault, outcome] : cases)
    {
        billing->SetFault(fault);
        StoreRuntime::Iap().RestorePurchases();
        EXPECT_EQ(StoreRuntime::Iap().RestoreState(), PurchaseRestore::Running) << EnumName(fault);
        // The wait is longer than the timeout in all three cases, as a silent fetch ends in no
        // other way. Each new request has to go back to Running first, even after one that ended
        // in Restored or Failed.
        RunFor(IAPManager::FetchPurchasesTimeoutSeconds + 1);
        EXPECT_EQ(StoreRuntime::Iap().RestoreState(), outcome) << EnumName(fault);
    }
    TakeError("fetch failed");
    TakeError("timed out");
}

TEST_F(Purchases, APlayRewardIsGrantedOnceWithANoticeAndIsNoRevenue)
{
    billing->AddOutsideOrder("ktl_playreward_frame_levelup");
    // The lost confirmation makes the billing deliver the reward again after the reboot. Gold must
    // then stand at 600 and not 800, and neither delivery may reach the revenue reports or make
    // the player a payer.
    billing->SetFault(BillingFault::ConfirmLost);
    ReturnToTheApp();
    EXPECT_TRUE(reports.empty());
    Reboot();

    EXPECT_EQ(PlayerData::Gold(), StartGold + 200);
    EXPECT_TRUE(PlayerData::IsProfileItemGranted("frame_levelup"));
    EXPECT_FALSE(PlayerData::IsPayingUser());
    PlayRewardGrantService& rewards = PlayRewardRuntime::Service();
    EXPECT_EQ(rewards.TryPeekNotice().value().Definition.productId, ktl_playreward_frame_levelup);
    EXPECT_TRUE(rewards.AcknowledgeNotice());
    EXPECT_FALSE(rewards.TryPeekNotice());
}

TEST_F(Purchases, EveryGrantedOrderAsksForACloudSaveAndOnlySuch)
{
    int grants = 0;
    int cloudRequests = 0;
    StoreRuntime::Rewards().Granted.Add([&](IAPProductID) { ++grants; });
    StorePurchaseDispatcher dispatcher(StoreRuntime::Rewards(), [&] { ++cloudRequests; });

    EXPECT_TRUE(dispatcher.Purchase(ktl_1000_coins, "order-1"));
    // An order that is already settled gives true again, without a second grant. It still asks for
    // a cloud save, which makes two requests for one grant; the order whose save fails later adds
    // none.
    EXPECT_TRUE(dispatcher.Purchase(ktl_1000_coins, "order-1"));
    EXPECT_EQ(PlayerData::Gold(), StartGold + 1000);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(cloudRequests, 2);

    FailSaves();
    EXPECT_FALSE(dispatcher.Purchase(ktl_1000_coins, "order-2"));
    TakeErrors();
    FailSaves(false);
    EXPECT_EQ(cloudRequests, 2);
}

/// A feature that sells a product of its own, as the season pass does.
class FeatureProducts : public Purchases
{
protected:
    // Registers a handler for a single product. Its record writes 7 gold so that a test can see in
    // the player's data whether the feature's own changes were kept or rolled back.
    FeatureProducts()
    {
        FeatureRegistry::Register("PassForTest")
            .PurchaseHandler({.owns = [](IAPProductID id) { return id == ktl_diru_pass; },
                              .record =
                                  [this](IAPProductID) {
                                      // Counts calls, not successes: a failed save takes the gold
                                      // back but leaves this number as it is.
                                      ++records;
                                      PlayerData::SetGold(PlayerData::Gold() + 7);
                                  },
                              .canRecord = [this](IAPProductID) { return canRecord; },
                              .granted = [this](IAPProductID) { ++grantsSaved; },
                              .hasProcessed = [](const std::string& id) { return id == "order-from-old-save"; }});
    }

    // The handler's callbacks hold this fixture, so it has to leave the registry before the fields
    // they read are gone.
    ~FeatureProducts() override { FeatureRegistry::Unregister("PassForTest"); }

    int records = 0;
    int grantsSaved = 0;
    bool canRecord = true;
};

TEST_F(FeatureProducts, AreRecordedOnceInTheOneLedgerWithWhatTheFeatureWrites)
{
    int specialGrants = 0;
    int cloudRequests = 0;
    StorePurchaseDispatcher dispatcher(StoreRuntime::Rewards(), [&] { ++cloudRequests; });
    dispatcher.SpecialGranted.Add([&](IAPProductID) { ++specialGrants; });

    // Refused here, the order never reaches record. The failing save calls record once and loses
    // its gold, the good one calls it again, and the repeat calls nothing. That makes the counts
    // below 2 records, 1 saved grant, 1 special grant and 2 cloud requests.
    canRecord = false;
    EXPECT_FALSE(dispatcher.Purchase(ktl_diru_pass, "order-1")) << "a refusal waits for the order to come again";
    canRecord = true;
    FailSaves();
    EXPECT_FALSE(dispatcher.Purchase(ktl_diru_pass, "order-1"));
    TakeErrors();
    FailSaves(false);
    EXPECT_EQ(PlayerData::Gold(), StartGold) << "what the feature wrote went with the failed save";
    EXPECT_FALSE(dispatcher.IsTransactionProcessed("order-1"));

    EXPECT_TRUE(dispatcher.Purchase(ktl_diru_pass, "order-1"));
    EXPECT_TRUE(dispatcher.Purchase(ktl_diru_pass, "order-1"));
    EXPECT_EQ(PlayerData::Gold(), StartGold + 7);
    EXPECT_TRUE(PlayerData::IsStoreTransactionProcessed("order-1"));
    EXPECT_EQ(std::tie(records, grantsSaved, specialGrants, cloudRequests), std::tuple(2, 1, 1, 2));
    // Only the feature knows this order, through hasProcessed. It counts as settled, so Purchase
    // agrees to it without recording anything.
    EXPECT_TRUE(dispatcher.IsTransactionProcessed("order-from-old-save"));
    EXPECT_TRUE(dispatcher.Purchase(ktl_diru_pass, "order-from-old-save"));
    EXPECT_EQ(records, 2);

    // The feature pays for its product alone: an entry that lists goods of its own is refused.
    std::vector<StoreProductEntry> products = StoreRuntime::Catalog().Products();
    // The entry is changed in a copy of the catalog's list, and a router of its own reads that
    // copy. The find relies on the product being listed.
    std::ranges::find(products, ktl_diru_pass, &StoreProductEntry::ProductId)->Gold = 100;
    const StoreCatalogSO giving(products);
    StoreRewardRepository repository(PlayerDataDiruItemInventoryRepository::Shared());
    StoreRewardRouter router(giving, repository);
    EXPECT_EQ(router.PurchaseFeatureProduct(ktl_diru_pass, "order-3"), StoreRewardRouter::FeatureGrant::Refused);
    EXPECT_FALSE(dispatcher.IsTransactionProcessed("order-3"));
}

TEST(Receipts, GiveTheirOrderId)
{
    // The id is read from the JSON part and not from the text before it, which also starts with
    // "GPA.". A receipt without that part gives no id.
    EXPECT_EQ(IAPFunction::GoogleOrderId(R"(GPA.x {"orderId":"GPA.33-01"})"), "GPA.33-01");
    EXPECT_FALSE(IAPFunction::GoogleOrderId("GPA."));
}
} // namespace
} // namespace Pourwell::Store
