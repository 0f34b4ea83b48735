#pragma once

#include "engine/canvas/ui_rect.h"
#include "store/iap_service.h"
#include "store/store_catalog.h"
#include "ui/widgets/second_ticker.h"

#include <functional>
#include <set>
#include <vector>

namespace Pourwell
{
class ScrollView;
} // namespace Pourwell

namespace Pourwell::Lobby
{
class UI_CurrencyInfo;
} // namespace Pourwell::Lobby

namespace Pourwell::FreeCash
{
class FreeCashStoreBanner;
} // namespace Pourwell::FreeCash

namespace Pourwell::Store
{
class BlackFridayCoinSection;
class StoreRewardRouter;
class UI_StoreProductCard;

/// When the shop builds what its cards show: with the list, or as each comes near the view (and in the frames after
/// its opening, one a frame), for a shop that opens in the middle of play.
enum class CardFilling
{
    AtOnce,
    AsShown,
};

/// The shop: a list of product cards in sections, in the lobby's store tab and in the store popup.
class UI_LobbyStorePanel final : public UiComponent
{
public:
    static constexpr float CoinFocusDuration = 0.6f;
    /// How far beyond the view a card is filled.
    static constexpr float FillAhead = 240.0f;

    /// Fills its rectangle. The list stays clear of what covers that much of the safe area's bottom. Returns the
    /// bar above the list.
    UiRect& BuildLayout(float bottomInset, CardFilling filling = CardFilling::AtOnce);

    /// Scrolls to the coins once the layout has settled. A newer request, or hiding the panel, cancels it.
    void FocusCoins();
    void RefreshSpecialSection();
    /// Takes these in place of the store's own. They must outlive the panel's subscriptions.
    void BindForTests(const StoreCatalogSO& catalog, IIapService& iap, StoreRewardRouter& router);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct UnfilledCard
    {
        Ref<UI_StoreProductCard> card;
        bool hasCoinBonus = false;
    };
    /// A part of the list that the player sees, and the height of its top in the view.
    struct ShownPart
    {
        Ref<SceneObject> part;
        float top = 0.0f;
    };
    /// What the player sees of the list, so that a refresh can leave it where it was.
    struct ScrollPlace
    {
        /// From the top, those of the sections' parts that show below the awning.
        std::vector<ShownPart> shown;
        float normalizedPosition = 1.0f;
    };

    void BuildSections(UiRect& content);
    UiRect& BuildHeader(UiRect& safeArea);
    void AddCard(UiRect& parent, const StoreProductEntry& entry);
    void FillCardsNearView();
    void FillCard(const UnfilledCard& unfilled);
    Routine FillCardsOneAFrame();

    void BuildCardMap();
    void Subscribe();
    void Unsubscribe();
    void Refresh();
    void RefreshKeepingScroll();
    ScrollPlace ReadScrollPlace() const;
    void OnListMoved();
    /// A list that grew shorter under a view at its end takes the view with its end; it comes to rest as an opening at
    /// the coins does, with no card or tag cut by the awning as long as all the coins still show.
    void SettleAtTheEnd();
    /// The first part that still shows goes back to its height in the view, as far as the list's ends allow; with none
    /// left, the list takes its old position.
    void RestoreScrollPlace(const ScrollPlace& place);
    bool IsVisible(const StoreProductEntry& entry) const;
    /// A card whose sale began or ended since the last refresh.
    bool HasSaleChanged() const;
    void BindCard(UI_StoreProductCard& card, const StoreProductEntry& entry);
    void RefreshBanners() const;

    void RequestPurchase(IAPProductID id);
    void OnGranted(IAPProductID id);
    /// The showcase of a grant, or the fly from its card when none opens.
    Routine ShowRewardsNextFrame(IAPProductID id);
    Routine RefreshNextFrame();
    Routine RefreshUntilPriced();
    Routine ScrollToCoins();
    std::optional<float> CoinScrollPosition() const;
    /// How much of the list's top the awning hides.
    float AwningCover() const;
    /// The depth of the list's top below the content's top, moved back where the view would stop with a card or its
    /// tag cut at the awning's edge and the coins still fit in view below.
    float ClearOfTheAwning(float depth, float coinsBottom) const;

    std::map<StoreSection, Ref<UiRect>> _sections;
    Ref<FreeCash::FreeCashStoreBanner> _freeCashBanner;
    /// Whether each feature's card among the special offers has something to show.
    std::vector<std::function<bool()>> _featureBannersAvailable;
    Ref<ScrollView> _scrollRect;
    Ref<UiRect> _awning;
    Ref<Lobby::UI_CurrencyInfo> _currencyInfo;
    std::map<IAPProductID, Ref<UI_StoreProductCard>> _cardsByProductId;
    std::set<StoreSection> _shownSections;
    CardFilling _filling = CardFilling::AtOnce;
    /// In the list's order.
    std::vector<UnfilledCard> _unfilledCards;
    Ref<BlackFridayCoinSection> _coinBonus;
    SecondTicker _saleTicker;

    const StoreCatalogSO* _catalog = nullptr;
    IIapService* _iap = nullptr;
    StoreRewardRouter* _router = nullptr;
    bool _boundForTests = false;
    int _focusRequestVersion = 0;
    float _lastOverflow = 0.0f;
};
} // namespace Pourwell::Store
