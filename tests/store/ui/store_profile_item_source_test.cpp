/*
 * Checks that the store's profile item source passes questions about an item on to the feature
 * whose registered offer unlocks it. The fixture registers such an offer, whose callbacks read its
 * onSale and count in its opened at each call, so a test can change the answer midway.
 */
#include "app/feature/feature_registry.h"
#include "store/ui/store_profile_item_source.h"

#include <gtest/gtest.h>

namespace Pourwell::Store
{
namespace
{
using Profile::ProfileItemSourceState;

constexpr std::string_view OfferedItemId = "fixture_offer_frame";

/// A feature that sells one frame through its own offer.
class FeatureProfileOffer : public testing::Test
{
protected:
    FeatureProfileOffer()
    {
        FeatureRegistry::Register("ProfileOfferFixture")
            .ProfileItemOffer(
                {.unlocks = [](const Profile::ProfileItemDefinition& item) { return item.Id == OfferedItemId; },
                 .lockMessageKey = "Profile_LockDefault",
                 .isOnSale = [this] { return onSale; },
                 .open = [this] { return ++opened > 0; }});
    }
    // The callbacks hold this fixture, so the offer must be gone from the registry before the
    // fixture is.
    ~FeatureProfileOffer() override { FeatureRegistry::Unregister("ProfileOfferFixture"); }

    bool onSale = false;
    int opened = 0;
    StoreProfileItemSource source;
};

TEST_F(FeatureProfileOffer, TheStoreAsksTheFeatureWhoseOfferUnlocksTheItem)
{
    const Profile::ProfileItemDefinition item{.Id = std::string(OfferedItemId),
                                              .Kind = Profile::ProfileItemKind::Frame,
                                              .UnlockKind = Profile::ProfileUnlockKind::Granted};
    ASSERT_TRUE(FeatureRegistry::ProfileItemOfferFor(item));
    EXPECT_EQ(source.StateOf(item), ProfileItemSourceState::Unavailable);
    onSale = true;
    EXPECT_EQ(source.StateOf(item), ProfileItemSourceState::OnSale);
    // The price stays empty even on sale: the source opens the feature's offer and does not sell
    // the item itself.
    EXPECT_EQ(source.PriceOf(item), "");
    EXPECT_TRUE(source.OpenOffer(item));
    EXPECT_EQ(opened, 1);

    const Profile::ProfileItemDefinition other{.Id = "fixture_other_frame"};
    EXPECT_FALSE(FeatureRegistry::ProfileItemOfferFor(other));
}
} // namespace
} // namespace Pourwell::Store
