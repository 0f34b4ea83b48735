/*
 * Drives the shop list: which cards and sections show, what they sell, and where the list stands.
 * OnEnable takes the services, maps the cards by product, subscribes, and then refreshes. Store
 * events, grants and sale changes lead back to Refresh, mostly wrapped so that the player's view
 * stays put. Purchases go out through RequestPurchase and return through OnGranted, which shows
 * the rewards a frame later. Scroll positions run from 1 at the top to 0 at the end, while the
 * helpers reckon in depths below the content's top.
 */
#include "store/ui/shop/ui_lobby_store_panel.h"

#include "freecash/ui/free_cash_store_banner.h"

#include "analytics/analytics_events.h"
#include "base/log.h"
#include "engine/canvas/scroll_view.h"
#include "engine/tasks/wait.h"
#include "lobby/ui/ui_currency_info.h"
#include "localization/localize_provider.h"
#include "store/offers/christmas.h"
#include "store/offers/halloween_pack.h"
#include "store/offers/permanent_offers.h"
#include "store/offers/season_gift_offer.h"
#include "store/store_runtime.h"
#include "store/ui/common/store_purchase.h"
#include "store/ui/gift_packs/season_gift_pack_popup.h"
#include "store/ui/shop/black_friday_coin_section.h"
#include "store/ui/shop/store_banners.h"
#include "store/ui/shop/ui_store_product_card.h"
#include "store/ui/showcase/purchase_complete_presenter.h"
#include "ui/reward_fly/reward_fly.h"

namespace Pourwell::Store
{
namespace
{
constexpr double PricePollSeconds = 0.25;
constexpr int MaxLayoutWaits = 8;
constexpr float LongestScrollStep = 1.0f / 30.0f;

/// The product that a card sells to this player.
IAPProductID PriceProductOf(IAPProductID cardProduct)
{
    // Cards are mapped by their own product, but price, purchase and grant go by the product
    // returned here, so the two ids can differ.
    switch (cardProduct)
    {
    case IAPProductID::ktl_no_ads:
        return NoAdsOffer::SingleProductId();
    case IAPProductID::ktl_no_ads_bundle:
        return NoAdsOffer::BundleProductId();
    case IAPProductID::ktl_starter_bundle:
        return StarterOffer::ProductId();
    default:
        return cardProduct;
    }
}
/// A card with what stands out of it, such as its tag.
Rect ExtentIn(const SceneObject& card, const SceneObject& space)
{
    Rect extent = UiRect::TryOf(card)->RectIn(space);
    for (const SceneObject* part : card.Children())
    {
        // Only active direct children widen the extent; a hidden tag must not make the card seem
        // larger.
        if (const UiRect* rect = UiRect::TryOf(*part); rect && part->IsActiveSelf())
            extent = extent.Union(rect->RectIn(space));
    }
    return extent;
}
} // namespace

void UI_LobbyStorePanel::BindForTests(const StoreCatalogSO& catalog, IIapService& iap, StoreRewardRouter& router)
{
    StopAllRoutines();
    // The old services have to be unsubscribed before the pointers change, or their events would
    // go on reaching this panel.
    Unsubscribe();
    _catalog = &catalog;
    _iap = &iap;
    _router = &router;
    _boundForTests = true;
    BuildCardMap();
    Subscribe();
}

void UI_LobbyStorePanel::OnEnable()
{
    if (!_boundForTests)
    {
        _catalog = &StoreRuntime::Catalog();
        _iap = &StoreRuntime::Iap();
        _router = &StoreRuntime::Rewards();
    }
    BuildCardMap();
    Subscribe();
    _currencyInfo->Set();
    Refresh();
    // The position and the overflow are settled before OnListMoved is attached, so that the
    // opening layout is not taken for a later resize.
    _scrollRect->SetNormalizedPosition(1.0f);
    _lastOverflow = _scrollRect->Overflow();
    _scrollRect->Scrolled.Add(this, &UI_LobbyStorePanel::OnListMoved);
    if (!_iap->IsReady())
        StartRoutine(RefreshUntilPriced());
    if (!_unfilledCards.empty())
    {
        FillCardsNearView();
        _scrollRect->Scrolled.Add(this, &UI_LobbyStorePanel::FillCardsNearView);
        StartRoutine(FillCardsOneAFrame());
    }
}

void UI_LobbyStorePanel::OnDisable()
{
    // Removing by owner drops both scroll handlers at once. Cards still unfilled stay in the list,
    // and the next OnEnable takes them up again.
    StopAllRoutines();
    Unsubscribe();
    _scrollRect->Scrolled.Remove(this);
}

void UI_LobbyStorePanel::OnListMoved()
{
    constexpr float Resized = 0.5f;
    const float overflow = _scrollRect->Overflow();
    // The stored overflow is replaced on each call, so only a change of more than 0.5 since the
    // last one counts: 900 to 900.3 is ignored, 900 to 600 settles the list. A change during a
    // drag is recorded but moves nothing.
    if (std::abs(std::exchange(_lastOverflow, overflow) - overflow) > Resized && !_scrollRect->IsDragging())
        SettleAtTheEnd();
}

void UI_LobbyStorePanel::SettleAtTheEnd()
{
    // Past the end or at it: the list's end, not the player, put the view there.
    constexpr float AtTheEnd = 0.001f;
    const float scrollable = _scrollRect->Overflow();
    if (scrollable <= 0.0f || _scrollRect->NormalizedPosition() > AtTheEnd)
        return;
    const UiRect& content = *_scrollRect->Content();
    const float contentTop = content.LocalRect().YMax();
    const Rect coins = _sections.at(StoreSection::Coins)->RectIn(content.Object());
    // At the end the depth equals the whole overflow. If that is 1000 and a card is cut by the
    // awning, a clear depth of 940 gives a position of 0.06; with no cut card it stays 0.
    _scrollRect->SetNormalizedPosition(1.0f - ClearOfTheAwning(scrollable, contentTop - coins.y) / scrollable);
}

void UI_LobbyStorePanel::OnUpdate()
{
    if (_saleTicker.Tick() && HasSaleChanged())
        RefreshKeepingScroll();
}

/// Before the frame is drawn: the list has moved, or the shop has just opened.
void UI_LobbyStorePanel::FillCardsNearView()
{
    // The overlap test reads rectangles, which must reflect the latest layout.
    UiLayout::Flush();
    const UiRect& viewport = _scrollRect->Viewport();
    const Rect near = viewport.LocalRect().Expanded(FillAhead);
    // A card that is gone leaves the list, a hidden or distant one stays for later, and a near one
    // is filled and then leaves. Filling must not change _unfilledCards itself, as the list is
    // being walked.
    std::erase_if(_unfilledCards, [&](const UnfilledCard& unfilled) {
        if (!unfilled.card)
            return true;
        if (!unfilled.card->Object().IsActiveInHierarchy() ||
            !unfilled.card->GetRect().RectIn(viewport.Object()).Overlaps(near))
            return false;
        FillCard(unfilled);
        return true;
    });
    if (_unfilledCards.empty())
        _scrollRect->Scrolled.Remove(this, &UI_LobbyStorePanel::FillCardsNearView);
}

void UI_LobbyStorePanel::FillCard(const UnfilledCard& unfilled)
{
    if (!unfilled.hasCoinBonus)
        return unfilled.card->Fill();
    unfilled.card->Fill([this](UI_StoreProductCard& card) { _coinBonus->AddCard(card); });
    // Once the list is built, the bonus shows on each card as the section shows it on all.
    if (_filling == CardFilling::AsShown)
        _coinBonus->Refresh();
}

Routine UI_LobbyStorePanel::FillCardsOneAFrame()
{
    while (!_unfilledCards.empty())
    {
        co_await Wait::NextFrame();
        const UnfilledCard next = _unfilledCards.front();
        _unfilledCards.erase(_unfilledCards.begin());
        if (next.card)
            FillCard(next);
    }
    _scrollRect->Scrolled.Remove(this, &UI_LobbyStorePanel::FillCardsNearView);
}

void UI_LobbyStorePanel::BuildCardMap()
{
    _cardsByProductId.clear();
    for (const Ref<UI_StoreProductCard>& card : Object().GetAllInChildren<UI_StoreProductCard>(Search::IncludeInactive))
    {
        // On a duplicate the first card keeps its place in the map, so Refresh neither binds nor
        // hides the second.
        if (!_cardsByProductId.emplace(card->ProductId(), card).second)
            Log::Warning("[UI_LobbyStorePanel] Duplicate baked card for {0}.", card->ProductId());
        else if (!_catalog->Find(card->ProductId()))
            Log::Warning("[UI_LobbyStorePanel] Card {0} has no catalog product.", card->ProductId());
    }
}

void UI_LobbyStorePanel::Subscribe()
{
    for (Event<>* changed : ChangesOf(*_iap))
        changed->Add(this, &UI_LobbyStorePanel::Refresh);
    _router->Granted.Add(this, &UI_LobbyStorePanel::OnGranted);
    _router->Restored.Add(this, &UI_LobbyStorePanel::RefreshKeepingScroll);
    // A buy button may say something other than a price.
    LocalizeProvider::OnLanguageChanged.Add(this, &UI_LobbyStorePanel::RefreshKeepingScroll);
}

void UI_LobbyStorePanel::Unsubscribe()
{
    // Before the first binding there is nothing to remove. The router is set together with _iap,
    // so one check covers both.
    if (!_iap)
        return;
    for (Event<>* changed : ChangesOf(*_iap))
        changed->Remove(this);
    _router->Granted.Remove(this);
    _router->Restored.Remove(this);
    LocalizeProvider::OnLanguageChanged.Remove(this);
}

void UI_LobbyStorePanel::Refresh()
{
    _shownSections.clear();
    for (const StoreProductEntry& entry : _catalog->LobbyProducts())
    {
        const auto card = _cardsByProductId.find(entry.ProductId);
        if (card == _cardsByProductId.end())
        {
            Log::Warning("[UI_LobbyStorePanel] No baked card for {0}.", entry.ProductId);
            continue;
        }
        const bool visible = IsVisible(entry);
        card->second->SetActive(visible);
        if (!visible)
            continue;
        // One visible card is enough to show its section.
        _shownSections.insert(entry.Section);
        BindCard(*card->second, entry);
    }
    if (!_boundForTests)
        RefreshBanners();
    // The banners come first, because this reads their availability. It also settles the Starter
    // section, which is why the loop below leaves that out.
    RefreshSpecialSection();
    for (const StoreSection section : {StoreSection::NoAds, StoreSection::Bundles, StoreSection::Coins})
        _sections.at(section)->SetActive(_shownSections.contains(section));
}

void UI_LobbyStorePanel::RefreshKeepingScroll()
{
    const ScrollPlace place = ReadScrollPlace();
    Refresh();
    RestoreScrollPlace(place);
}

UI_LobbyStorePanel::ScrollPlace UI_LobbyStorePanel::ReadScrollPlace() const
{
    UiLayout::Flush();
    ScrollPlace place{.normalizedPosition = _scrollRect->NormalizedPosition()};
    const UiRect& viewport = _scrollRect->Viewport();
    // The awning hides the top of the viewport, so a part counts as shown only if it reaches below
    // the awning's edge and above the viewport's bottom.
    const float edge = viewport.LocalRect().YMax() - AwningCover();
    for (const StoreSection section :
         {StoreSection::Starter, StoreSection::NoAds, StoreSection::Bundles, StoreSection::Coins})
    {
        for (SceneObject* part : _sections.at(section)->Object().Children())
        {
            const UiRect* rect = UiRect::TryOf(*part);
            if (!rect || !part->IsActiveInHierarchy())
                continue;
            const Rect shown = rect->RectIn(viewport.Object());
            if (shown.y < edge && shown.YMax() > viewport.LocalRect().y)
                place.shown.push_back({.part = part, .top = shown.YMax()});
        }
    }
    return place;
}

void UI_LobbyStorePanel::RestoreScrollPlace(const ScrollPlace& place)
{
    UiLayout::Flush();
    // The first noted part that is still active becomes the anchor; the others are spares in case
    // the refresh hid it. With none left, or nothing to scroll, the old normalized position has to
    // do.
    const auto kept = std::ranges::find_if(
        place.shown, [](const ShownPart& shown) { return shown.part && shown.part->IsActiveInHierarchy(); });
    const float travel = _scrollRect->Overflow();
    if (kept == place.shown.end() || travel <= 0.0f)
        return _scrollRect->SetNormalizedPosition(place.normalizedPosition);

    const UiRect& viewport = _scrollRect->Viewport();
    // Suppose the anchor's top was at 300 and is now at 200: the rise is 100, and with a travel of
    // 1000 the position drops by 0.1, which lifts the content back by 100.
    const float rise = kept->top - UiRect::Of(*kept->part).RectIn(viewport.Object()).YMax();
    _scrollRect->SetNormalizedPosition(Clamp01(_scrollRect->NormalizedPosition() - rise / travel));
}

bool UI_LobbyStorePanel::IsVisible(const StoreProductEntry& entry) const
{
    // Owning the no-ads product hides the whole NoAds section, its bundle included.
    if (!entry.ShowInLobby || (entry.Section == StoreSection::NoAds && _router->IsOwned(IAPProductID::ktl_no_ads)))
        return false;
    switch (entry.ProductId)
    {
    case IAPProductID::ktl_starter_bundle:
        return !_router->IsOwned(entry.ProductId);
    case IAPProductID::ktl_christmas_pack_2026:
        return ChristmasRuntime::GetPackStatus().IsVisible;
    case IAPProductID::ktl_halloween_pack_2026:
        return HalloweenPackRuntime::GetStatus().IsVisible;
    default:
        return true;
    }
}

bool UI_LobbyStorePanel::HasSaleChanged() const
{
    return std::ranges::any_of(_catalog->LobbyProducts(), [this](const StoreProductEntry& entry) {
        const bool seasonal = entry.ProductId == IAPProductID::ktl_christmas_pack_2026 ||
                              entry.ProductId == IAPProductID::ktl_halloween_pack_2026;
        const auto card = _cardsByProductId.find(entry.ProductId);
        // IsActiveSelf is the flag that Refresh sets from IsVisible. The state in the hierarchy
        // would also change with a hidden parent and look like a sale change.
        return seasonal && card != _cardsByProductId.end() && card->second &&
               card->second->Object().IsActiveSelf() != IsVisible(entry);
    });
}

void UI_LobbyStorePanel::BindCard(UI_StoreProductCard& card, const StoreProductEntry& entry)
{
    const IAPProductID product = PriceProductOf(entry.ProductId);
    // A variant of the card's product may give less than it, so the card shows what is sold.
    const StoreProductEntry* sold = _catalog->Find(product);
    card.SetLoading(!_iap->IsReady());
    // The button is dead while a purchase is under way, and its callback asks for the product
    // sold, not the card's own.
    card.Bind(sold ? *sold : entry, BuyButtonText(*_iap, product), _iap->CanPurchase(product) && !_iap->IsBusy(),
              [this, product] { RequestPurchase(product); });
}

void UI_LobbyStorePanel::RefreshBanners() const
{
    for (const Ref<StoreBanner>& banner : Object().GetAll<StoreBanner>())
        banner->Refresh();
    if (_freeCashBanner)
        _freeCashBanner->Refresh();
    Object().Get<BlackFridayCoinSection>()->Refresh();
}

void UI_LobbyStorePanel::RefreshSpecialSection()
{
    // Banners can call this between full refreshes, so it relies on the sections noted by the last
    // Refresh. The Starter section stays up for a lone banner even when none of its cards show.
    const bool hasBanner =
        std::ranges::any_of(Object().GetAll<StoreBanner>(), [](const auto& banner) { return banner->IsAvailable(); }) ||
        (_freeCashBanner && _freeCashBanner->IsAvailable()) ||
        std::ranges::any_of(_featureBannersAvailable, [](const auto& isAvailable) { return isAvailable(); });
    _sections.at(StoreSection::Starter)->SetActive(hasBanner || _shownSections.contains(StoreSection::Starter));
}

void UI_LobbyStorePanel::RequestPurchase(IAPProductID id)
{
    if (_iap->IsBusy())
        return;
    // The section and the level are read before Buy, so they describe the moment of the tap. The
    // click is reported only if Buy accepts the request.
    const Analytics::StoreSectionId section = AnalyticsSectionOf(*_catalog, id);
    const std::optional<int> level = ResolveStoreAnalyticsLevel();
    if (!_iap->Buy(id, ShopLocation::Store))
        return;
    if (level)
        Analytics::AnalyticsEvents::ProductClicked(*level, EnumName(id), section);
    Refresh();
}

void UI_LobbyStorePanel::OnGranted(IAPProductID id)
{
    StartRoutine(RefreshNextFrame());
    // A season may replace what its packs give, so their own popup shows them.
    if (SeasonGiftOffer::IsProduct(id) && GameServices::UI().GetPopup<SeasonGiftPackPopup>())
        return;
    StartRoutine(ShowRewardsNextFrame(id));
}

Routine UI_LobbyStorePanel::ShowRewardsNextFrame(IAPProductID id)
{
    // The frame of the grant has delivered and saved the purchase; building the showcase as well would overrun it.
    co_await Wait::NextFrame();
    const StoreProductEntry* entry = _catalog->Find(id);
    if (!entry || PurchaseCompletePresenter::TryShow(entry))
        co_return;
    // The rewards fly only when the presenter did not show them. A variant sold under another id
    // may have no card in the map, and then nothing flies.
    if (const auto card = _cardsByProductId.find(id); card != _cardsByProductId.end() && card->second)
        RewardFly::Play(card->second->GetRect(), RewardFlyPlan::ForStoreProduct(*entry, card->second->FlyIcons()));
}

Routine UI_LobbyStorePanel::RefreshNextFrame()
{
    // The place is read ahead of the wait, so that it holds the view from before the refresh.
    const ScrollPlace place = ReadScrollPlace();
    co_await Wait::NextFrame();
    Refresh();
    RestoreScrollPlace(place);
}

Routine UI_LobbyStorePanel::RefreshUntilPriced()
{
    while (!_iap->IsReady())
    {
        co_await Wait::UnscaledSeconds(PricePollSeconds);
        // The refresh follows each wait, including the last, so the round that finds the store
        // ready also puts the prices on the cards.
        Refresh();
    }
}

void UI_LobbyStorePanel::FocusCoins()
{
    StartRoutine(ScrollToCoins());
}

Routine UI_LobbyStorePanel::ScrollToCoins()
{
    // A newer request makes the older one stale: if request 1 is still scrolling when request 2
    // starts, request 1 stops at its next frame and the two never fight over the position.
    const int request = ++_focusRequestVersion;
    // A section without height has not been laid out, so its place would be wrong. The wait is
    // bounded, and after the last try the scroll goes ahead with what there is.
    for (int wait = 0; wait < MaxLayoutWaits; ++wait)
    {
        co_await Wait::EndOfFrame();
        UiLayout::Flush();
        if (_sections.at(StoreSection::Coins)->Height() > 0.0f)
            break;
    }
    const std::optional<float> target = CoinScrollPosition();
    if (!target || request != _focusRequestVersion)
        co_return;

    _scrollRect->StopMovement();
    const float start = _scrollRect->NormalizedPosition();
    for (float elapsed = 0.0f; elapsed < CoinFocusDuration;)
    {
        co_await Wait::NextFrame();
        if (request != _focusRequestVersion)
            co_return;
        // A long frame counts for at most a thirtieth of a second, so a hitch of 0.2 seconds slows
        // the scroll instead of making it jump.
        elapsed += std::min(Time::UnscaledDelta(), LongestScrollStep);
        // The cosine eases both ends: a quarter of the time covers about 15 percent of the way,
        // half the time covers half.
        const float eased = (1.0f - std::cos(Pi * Clamp01(elapsed / CoinFocusDuration))) / 2.0f;
        _scrollRect->SetNormalizedPosition(Lerp(start, *target, eased));
    }
}

std::optional<float> UI_LobbyStorePanel::CoinScrollPosition() const
{
    const float scrollable = _scrollRect->Overflow();
    if (scrollable <= 0.0f)
        return std::nullopt;
    const UiRect& content = *_scrollRect->Content();
    const float contentTop = content.LocalRect().YMax();
    const Rect coins = _sections.at(StoreSection::Coins)->RectIn(content.Object());
    // The coins' top meets the top of what the awning leaves in view.
    const float depth = Clamp(contentTop - coins.YMax() - AwningCover(), 0.0f, scrollable);
    // With the coins 1200 below the top, an awning cover of 100 and an overflow of 2000, the depth
    // is 1100 and the position 0.45, unless a cut card shifts it.
    return 1.0f - ClearOfTheAwning(depth, contentTop - coins.y) / scrollable;
}

float UI_LobbyStorePanel::AwningCover() const
{
    if (!_awning)
        return 0.0f;
    const UiRect& viewport = _scrollRect->Viewport();
    // How far the awning hangs into the viewport; one that ends above it covers nothing.
    return std::max(0.0f, viewport.LocalRect().YMax() - _awning->RectIn(viewport.Object()).y);
}

float UI_LobbyStorePanel::ClearOfTheAwning(float depth, float coinsBottom) const
{
    const UiRect& content = *_scrollRect->Content();
    const float contentTop = content.LocalRect().YMax();
    const float edge = depth + AwningCover();
    const float viewHeight = _scrollRect->Viewport().LocalRect().height;
    for (const StoreSection section : {StoreSection::Starter, StoreSection::NoAds, StoreSection::Bundles})
    {
        for (const SceneObject* child : _sections.at(section)->Object().Children())
        {
            if (!UiRect::TryOf(*child) || !child->IsActiveInHierarchy())
                continue;
            const Rect extent = ExtentIn(*child, content.Object());
            const float top = contentTop - extent.YMax();
            const float bottom = contentTop - extent.y;
            const float shown = top - AwningCover();
            // Take a depth of 1100 and a cover of 100, so the edge is at 1200. A card from 1150 to
            // 1400 is cut there, and a depth of 1050 shows it whole. That is used only if the
            // coins' bottom still fits in the view, and being smaller than the given depth it
            // cannot pass the list's end.
            if (top < edge && edge < bottom && shown >= 0.0f && coinsBottom <= shown + viewHeight)
                return shown;
        }
    }
    // No card is cut, or showing it whole would push the coins out of view, so the depth stands.
    return depth;
}
} // namespace Pourwell::Store
