/*
 * Answers for one profile item whether it can be had, at what price, and how to open its offer.
 * The three public methods test the possible origins in the same order: a feature's offer, the
 * free cash link, the season gift, then the Halloween pack. The first match decides, so a new
 * origin has to be added at the same place in each of them.
 */
#include "store/ui/store_profile_item_source.h"

#include "app/feature/feature_registry.h"
#include "base/log.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/ui/free_cash_entry.h"
#include "server/time/server_time.h"
#include "store/offers/christmas.h"
#include "store/offers/halloween_pack.h"
#include "store/offers/season_gift_runtime.h"
#include "store/store_runtime.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/gift_packs/season_gift_pack_popup.h"
#include "store/ui/promo/seasonal_pack_popups.h"

namespace Pourwell::Store
{
namespace
{
using Profile::ProfileItemDefinition;
using Profile::ProfileItemSourceState;

constexpr std::string_view FreeCashItemId = "freecash_avatar_otter";

bool IsFreeCashItem(const ProfileItemDefinition& item)
{
    return item.Id == FreeCashItemId;
}

/// The rewards app's avatar comes with its link, while that is on offer.
bool FreeCashLinkOnOffer()
{
    // A failure here counts as not on offer, so that one service in trouble does not break the
    // profile's whole item list.
    try
    {
        return FreeCash::FreeCashRuntime::Service().ResolveRoute() == FreeCash::FreeCashEntryRoute::LinkPopup;
    }
    catch (const std::exception& error)
    {
        Log::Warning("[ProfileItem] FreeCash state skipped: {0}", error.what());
        return false;
    }
}

bool IsSeasonGiftItem(const ProfileItemDefinition& item)
{
    return std::ranges::count(SeasonGiftRuntime::FreeProfileItemIds(), item.Id) > 0;
}

std::optional<IAPProductID> ProductOf(const ProfileItemDefinition& item)
{
    // The first product in catalog order that lists the item wins; later ones with the same item
    // are not looked at.
    for (const StoreProductEntry& entry : StoreRuntime::Catalog().Products())
    {
        if (std::ranges::count(entry.ProfileItemIds, item.Id) > 0)
            return entry.ProductId;
    }
    return std::nullopt;
}

bool IsHalloweenItem(const ProfileItemDefinition& item)
{
    const HalloweenPackConfigSO* config = HalloweenPackRuntime::Config();
    // Without a config nothing is a Halloween item. An item that no product holds gives an empty
    // optional, which equals no product id.
    return config && ProductOf(item) == config->productId;
}

/// 0 when nothing is scheduled.
std::int64_t SeasonGiftEnd()
{
    const SeasonGiftSeason* season = SeasonGiftRuntime::Season();
    // The end of the last window counts, so a gap between two windows is not taken for the end of
    // the season. Without a configured season the Christmas end stands in.
    return season && season->IsConfigured() ? season->Windows.back().EndUnix : ChristmasRuntime::EndUnix();
}

ProfileItemSourceState StateOfOffer(bool onSale, std::int64_t endUnix)
{
    if (onSale)
        return ProfileItemSourceState::OnSale;
    // With an end of 1000, the state is Ended from second 1000 on and Unavailable before it. An
    // end of 0 never counts as ended.
    const bool ended = endUnix > 0 && Server::ServerTime::NowUnix() >= endUnix;
    return ended ? ProfileItemSourceState::Ended : ProfileItemSourceState::Unavailable;
}
} // namespace

ProfileItemSourceState StoreProfileItemSource::StateOf(const ProfileItemDefinition& item) const
{
    if (const std::optional<ProfileItemOffer> offer = FeatureRegistry::ProfileItemOfferFor(item))
        return offer->isOnSale() ? ProfileItemSourceState::OnSale : ProfileItemSourceState::Unavailable;
    if (IsFreeCashItem(item))
        return FreeCashLinkOnOffer() ? ProfileItemSourceState::OnSale : ProfileItemSourceState::Unavailable;
    if (IsSeasonGiftItem(item))
        return StateOfOffer(SeasonGiftRuntime::GetStatus().IsVisible(), SeasonGiftEnd());
    // Config() may be dereferenced here because IsHalloweenItem is true only when there is one.
    if (IsHalloweenItem(item))
        return StateOfOffer(HalloweenPackRuntime::GetStatus().IsVisible, HalloweenPackRuntime::Config()->SaleEndUnix());
    return ProfileItemSourceState::Unavailable;
}

std::string StoreProfileItemSource::PriceOf(const ProfileItemDefinition& item) const
{
    // These are not sold through a store product here, so they show no price.
    if (FeatureRegistry::ProfileItemOfferFor(item) || IsFreeCashItem(item))
        return "";
    if (IsSeasonGiftItem(item))
    {
        // The price is that of the slot the season gift is at now, not of the first product that
        // lists the item.
        const SeasonGiftSlot* slot = SeasonGiftRuntime::FindSlot(SeasonGiftRuntime::GetStatus().Slot);
        return slot ? StoreRuntime::Iap().GetPrice(slot->ProductId) : "";
    }
    const std::optional<IAPProductID> product = ProductOf(item);
    return product ? StoreRuntime::Iap().GetPrice(*product) : "";
}

bool StoreProfileItemSource::OpenOffer(const ProfileItemDefinition& item)
{
    if (const std::optional<ProfileItemOffer> offer = FeatureRegistry::ProfileItemOfferFor(item))
        return offer->open();
    if (IsFreeCashItem(item))
    {
        // Asked again at the press, since the link may have gone since the state was shown.
        if (!FreeCashLinkOnOffer())
            return false;
        return FreeCash::FreeCashEntry::OpenLinkPopup(FreeCash::FreeCashEntryTrigger::ProfileItem);
    }
    if (IsSeasonGiftItem(item))
        return SeasonGiftRuntime::GetStatus().IsVisible() && Store::OpenOffer<SeasonGiftPackPopup>(TriggerProfile);
    return IsHalloweenItem(item) && Store::OpenOffer<HalloweenPackPopup>(TriggerProfile);
}
} // namespace Pourwell::Store
