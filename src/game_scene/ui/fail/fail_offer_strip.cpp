/*
 * Sells the fail offers in a carousel and announces when one is granted. Create makes a card and a
 * dot for each offer; Show fills the cards from the catalog, and store events refresh their
 * prices. A tap goes through Buy, which notes where the card stands, and the grant comes back
 * later through OnProductGranted, which flies the goods from there and raises Granted. The store
 * events are heard while the strip is enabled, even when Hide has switched its carousel off.
 */
#include "game_scene/ui/fail/fail_offer_strip.h"

#include "analytics/analytics_event_context.h"
#include "analytics/analytics_events.h"
#include "base/log.h"
#include "game_scene/ui/fail/fail_offer_card.h"
#include "game_scene/ui/fail/ui_fail_offer_carousel.h"
#include "store/iap_service.h"
#include "store/rewards/store_reward_router.h"
#include "store/store_runtime.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/reward_fly.h"

namespace Pourwell::Game
{
using namespace Analytics;
using Store::IAPProductID;
using Store::StoreRuntime;

namespace
{
// The order counts: Show stops at the first offer that the catalog lacks, so a later one is shown
// only if those before it are there.
constexpr std::array<std::pair<IAPProductID, Tone>, 3> Offers{{{IAPProductID::ktl_fail_offer, Tone::Gold},
                                                               {IAPProductID::ktl_fail_offer_02, Tone::Violet},
                                                               {IAPProductID::ktl_fail_offer_03, Tone::Red}}};

const Store::StoreProductEntry* FindFailOffer(IAPProductID productId)
{
    const Store::StoreProductEntry* entry = StoreRuntime::Catalog().Find(productId);
    // A product that is in the catalog under another section counts as missing.
    return entry && entry->Section == Store::StoreSection::FailOffer ? entry : nullptr;
}

// One list for both OnEnable and OnDisable, so that each event added is also removed.
std::array<Event<>*, 4> PurchaseEvents()
{
    Store::IIapService& iap = StoreRuntime::Iap();
    return {&iap.PurchaseCompleted, &iap.PurchaseFailed, &iap.PurchaseDeferred, &iap.AvailabilityChanged};
}
} // namespace

FailOfferStrip& FailOfferStrip::Create(UiRect& parent, Vec2 position)
{
    auto& strip = Kit::Node(parent, "Offers", {position, FailOfferCard::Size}).Add<FailOfferStrip>();
    UiRect& pages = Kit::Fill(strip.GetRect(), "Carousel");
    strip._carousel = pages.Add<UI_FailOfferCarousel>();
    UiRect& dots = Kit::Node(pages, "Dots", {{0, -34}, {200, 24}, Anchor::Bottom});
    dots.Add<RowLayout>(StackOptions{.spacing = 18});
    for (const auto& [productId, tone] : Offers)
    {
        FailOfferCard& card = FailOfferCard::Create(pages, productId, tone);
        card.BuyButton().AddEvent([&strip, productId] { strip.Buy(productId); });
        strip._carousel->AddPage(card.GetRect(), Kit::Picture(dots, "Dot", "common/circle", {{}, {24, 24}}));
        strip._cards.emplace_back(card);
    }
    strip.Hide();
    return strip;
}

void FailOfferStrip::OnEnable()
{
    StoreRuntime::Rewards().Granted.Add(this, &FailOfferStrip::OnProductGranted);
    for (Event<>* event : PurchaseEvents())
        event->Add(this, &FailOfferStrip::RefreshPrices);
}

void FailOfferStrip::OnDisable()
{
    StoreRuntime::Rewards().Granted.Remove(this);
    for (Event<>* event : PurchaseEvents())
        event->Remove(this);
    // A grant that arrives after the strip is enabled again must not fly from an old position.
    _flyOrigin.reset();
}

void FailOfferStrip::Show(int levelIndex)
{
    _levelIndex = levelIndex;
    int count = 0;
    for (const Ref<FailOfferCard>& card : _cards)
    {
        const Store::StoreProductEntry* entry = FindFailOffer(card->ProductId());
        // The carousel is given only a count, so the filled cards must be the first ones. With the
        // second offer missing the count is 1, even if the third exists.
        if (!entry)
            break;
        card->ShowGoods(*entry);
        ++count;
    }
    RefreshPrices();
    _carousel->SetActive(count > 0);
    _carousel->Set(count, 1);
}

void FailOfferStrip::Hide()
{
    _carousel->SetActive(false);
}

bool FailOfferStrip::IsShown() const
{
    return _carousel->IsActiveAndEnabled();
}

void FailOfferStrip::RefreshPrices()
{
    const Store::IIapService& iap = StoreRuntime::Iap();
    for (const Ref<FailOfferCard>& card : _cards)
    {
        const std::string price = iap.GetPrice(card->ProductId());
        // An empty price means that it is not known yet: the card shows its spinner and cannot be
        // bought. A busy store also shows the spinner.
        card->ShowOffer(price, !price.empty() && iap.CanPurchase(card->ProductId()), price.empty() || iap.IsBusy());
    }
}

bool FailOfferStrip::PrepareOfferClick() const
{
    const std::optional<int> level = AnalyticsEventContext::TryGetCurrentLevel();
    // Having no level is accepted only while analytics are suppressed; the click then goes
    // unreported.
    if (!level && AnalyticsEventContext::State() != AnalyticsEventContextState::Suppressed)
        throw InvalidOperationError("Store analytics level is not configured.");
    if (level && *level != _levelIndex)
        throw InvalidOperationError(
            Format("Store analytics level mismatch: context={0}, popup={1}.", *level, _levelIndex));
    return level.has_value();
}

void FailOfferStrip::Buy(IAPProductID productId)
{
    // IsBlocked must be assigned before a card can be tapped, because calling an empty
    // std::function throws. The swipe test keeps a drag that ends on the button from buying.
    if (IsBlocked() || _carousel->IsSwiping() || !StoreRuntime::Iap().CanPurchase(productId))
        return;

    // Checked before the purchase starts, since it may throw.
    const bool reported = PrepareOfferClick();
    // Stored before Buy, so that it is already there however soon the grant comes.
    _flyOrigin = GetRect().Object().Find("Carousel/" + EnumName(productId))->Position();
    if (!StoreRuntime::Iap().Buy(productId, ShopLocation::FailPopup))
        return;
    if (reported)
    {
        Guarded("[StageFailedPopup] Offer click report failed",
                [&] { AnalyticsEvents::ProductClicked(_levelIndex, EnumName(productId), StoreSectionId::FailOffer); });
    }
    RefreshPrices();
}

void FailOfferStrip::OnProductGranted(IAPProductID productId)
{
    const Store::StoreProductEntry* entry = FindFailOffer(productId);
    // Grants of all products arrive here; those that are not fail offers are left alone.
    if (!entry)
        return;
    // The origin is used once. A grant with no tap before it flies from the strip's own position.
    RewardFly::Play(std::exchange(_flyOrigin, {}).value_or(Object().Position()),
                    RewardFlyPlan::ForStoreProduct(*entry));
    Granted.Raise();
}
} // namespace Pourwell::Game
