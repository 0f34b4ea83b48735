/*
 * Checks item counts, tutorial progress and product payments against the saved player data. The
 * tests call the repositories and services, then read PlayerData to see what was really stored.
 */
#include "base/numbers.h"
#include "store/iap_product_payments.h"
#include "store/tutorial_progress.h"
#include "support/services/services_test.h"

namespace Pourwell::Store
{
namespace
{
using Core::DiruItemType;
using InventoryTest = ServicesTest;

TEST_F(InventoryTest, CountsStayWithinTheirRange)
{
    auto& items = PlayerDataDiruItemInventoryRepository::Shared();
    int changes = 0;
    items.CountChanged.Add([&](DiruItemType) { ++changes; });
    PlayerData::SetDiruItemSplit(-3);
    // The stored -3 counts as 0, so this gives 5 and not 2. That is why taking 6 fails and taking
    // 2 leaves 3.
    items.Add(DiruItemType::Split, 5);
    EXPECT_THROW(items.Add(DiruItemType::Split, MaxInt), RangeError);
    EXPECT_THROW(items.GetCount(DiruItemType::None), RangeError);
    EXPECT_FALSE(items.TryConsume(DiruItemType::Split, 0));
    EXPECT_FALSE(items.TryConsume(DiruItemType::Split, 6));
    EXPECT_TRUE(items.TryConsume(DiruItemType::Split, 2));
    EXPECT_EQ(PlayerData::DiruItemSplit(), 3);
    // The add and the successful consume each report a change. The direct write to PlayerData, the
    // errors and the refused amounts report none.
    EXPECT_EQ(changes, 2);
}

TEST_F(InventoryTest, TutorialsUseTheirSavedBitsAndGrantOnce)
{
    PlayerDataDiruGimmickTutorialProgressRepository gimmicks;
    gimmicks.MarkCompleted(DiruGimmickTutorialType::Hidden);
    gimmicks.MarkCompleted(DiruGimmickTutorialType::PrinterFrame);
    gimmicks.MarkCompleted(static_cast<DiruGimmickTutorialType>(26));
    // Three marks leave two bits set, 0 and 25. These positions are saved data, so they must not
    // shift when the enum changes.
    EXPECT_EQ(PlayerData::DiruGimmickTutorialCompletedMask(), 1 | 1 << 25);

    int saves = 0;
    PlayerDataDiruItemTutorialProgressRepository granted(PlayerData::DiruItemTutorialGrantedMask,
                                                         PlayerData::SetDiruItemTutorialGrantedMask);
    DiruItemTutorialGrantService service(PlayerDataDiruItemInventoryRepository::Shared(), granted, [&] { ++saves; });
    EXPECT_TRUE(service.TryGrant(DiruItemType::Split));
    // The granted bit refuses the second call, which then adds no items and saves nothing.
    EXPECT_FALSE(service.TryGrant(DiruItemType::Split));
    EXPECT_EQ(PlayerData::DiruItemSplit(), 2);
    EXPECT_EQ(PlayerData::DiruItemTutorialGrantedMask(), 2);
    EXPECT_EQ(saves, 1);
}

TEST_F(InventoryTest, OnlyPermanentProductsRestoreAndAnUnboundPurchaseFails)
{
    int restored = 0;
    const IAPProductPayments payments({}, [&](IAPProductID) { ++restored; });
    for (const IAPProductID id : EnumValues<IAPProductID>())
        payments.Get(id).Restore();
    EXPECT_EQ(restored, 12);
    EXPECT_THROW(payments.Get(static_cast<IAPProductID>(59)), ArgumentError);
    // No handler is bound here, so the purchase must return false and record an error rather than
    // seem to succeed.
    EXPECT_FALSE(payments.Get(IAPProductID::ktl_no_ads).Purchase("t1"));
    EXPECT_TRUE(TakeError("Purchase not granted: ktl_no_ads"));
}
} // namespace
} // namespace Pourwell::Store
