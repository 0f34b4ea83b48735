#pragma once

#include "store/store_catalog.h"
#include "store/ui/common/reward_labels.h"
#include "ui/reward_fly/reward_fly_plan.h"

namespace Pourwell
{
class UI_Button;
} // namespace Pourwell

namespace Pourwell::Store
{
/// One product: what it gives, its price and its buy button.
class UI_StoreProductCard final : public UiComponent
{
public:
    static constexpr float WideCardWidth = 1000.0f;
    static constexpr Vec2 CoinCardSize{322.0f, 440.0f};

    /// Adds a card named after the product, in the look that suits its goods.
    static UI_StoreProductCard& Create(UiRect& parent, const StoreProductEntry& entry);
    /// The same card at its size, with nothing inside until Fill: for a card that is not in view yet. It takes its
    /// bindings meanwhile, and shows them once filled.
    static UI_StoreProductCard& CreateUnfilled(UiRect& parent, const StoreProductEntry& entry);

    explicit UI_StoreProductCard(IAPProductID productId) : _productId(productId) {}

    IAPProductID ProductId() const { return _productId; }
    bool IsInteractable() const { return _isInteractable; }
    bool IsFilled() const { return !_unfilledEntry; }
    /// Of a filled card.
    const RewardTile& GoldSlot() const { return _goldSlot; }

    /// Builds what the card shows; decorate then adds to it, before the card shows what it was bound to.
    void Fill(const std::function<void(UI_StoreProductCard&)>& decorate = {});

    void Bind(const StoreProductEntry& entry, const std::string& price, bool canPurchase, std::function<void()> buy);
    /// A label takes the price's place.
    void BindAction(std::function<void()> action, bool interactable, const std::optional<std::string>& label = {});
    void SetLoading(bool loading);

    /// The picture that the card shows for the item, else the item's usual one.
    SpritePtr IconFor(Core::DiruItemType item) const;
    RewardIcons FlyIcons() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ItemSlot
    {
        RewardTile tile;
        Core::DiruItemType shows = Core::DiruItemType::None;
    };

    void Build(const StoreProductEntry& entry);
    void BuildCoinPack(const StoreProductEntry& entry);
    void BuildBundle(const StoreProductEntry& entry);
    void BuildNoAds(const StoreProductEntry& entry);
    void BuildFooter(const StoreProductEntry& entry, Tone tone);
    void BuildBuyButton(const Kit::Box& box);

    void BindRewards(const StoreProductEntry& entry);
    static std::string HeartTimeText(int minutes);
    void ShowAction();
    /// What an unfilled card was bound to.
    void ShowBindings();
    void LocalizeTitle();
    void OnBuyClicked();

    IAPProductID _productId;
    /// What the card is to show, and what it was bound to, while it is not filled.
    std::optional<StoreProductEntry> _unfilledEntry;
    std::optional<StoreProductEntry> _boundEntry;
    std::optional<std::string> _priceText;
    std::optional<bool> _isLoading;
    bool _isActionBound = false;
    /// A card has only the parts that its look needs.
    Ref<Label> _title;
    std::string _englishTitle;
    RewardTile _goldSlot;
    std::vector<ItemSlot> _itemSlots;
    RewardTile _unlimitedHeartSlot;
    /// Above the rest of the card.
    Ref<SceneObject> _tag;

    Ref<Label> _price;
    Ref<SceneObject> _loading;
    Ref<UI_Button> _buyButton;
    std::function<void()> _buy;
    bool _isInteractable = false;
};
} // namespace Pourwell::Store
