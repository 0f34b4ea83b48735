#pragma once

#include "base/json.h"
#include "events/common/reward.h"
#include "store/iap_product_id.h"

#include <map>

namespace Pourwell::Store
{
POURWELL_ENUM(StoreSection, Starter, NoAds, Bundles, Coins, FailOffer, SeasonPass);

using StoreItemGrant = ItemGrant;

/// What one product grants and where it is listed. Its price is the platform's to say.
struct StoreProductEntry
{
    IAPProductID ProductId{};
    std::string DisplayName;
    StoreSection Section{};
    int DisplayOrder = 0;
    bool ShowInLobby = false;
    bool RewardEnabled = true;
    bool HideAfterPurchase = false;
    int Gold = 0;
    /// Of each of the four items, unless Items lists them one by one.
    int ItemCount = 0;
    std::vector<StoreItemGrant> Items;
    int UnlimitedHeartMinutes = 0;
    bool GrantsAdsRemove = false;
    std::vector<std::string> ProfileItemIds;
    /// Sprite keys.
    std::string Background;
    std::string Ribbon;
    std::string Artwork;
    std::string Frame;

    bool HasProfileItems() const { return !ProfileItemIds.empty(); }
    int GetItemCount(Core::DiruItemType item) const;
    bool HasAnyItem() const;
    /// The gold, the hearts, and one grant for each item of which there is any, in the items' own order.
    Reward ToReward() const;

    POURWELL_JSON_FIELDS(ProductId, DisplayName, Section, DisplayOrder, ShowInLobby, RewardEnabled, HideAfterPurchase,
                         Gold, ItemCount, Items, UnlimitedHeartMinutes, GrantsAdsRemove, ProfileItemIds, Background,
                         Ribbon, Artwork, Frame)
};

/// The entries of all products. Every lookup in an invalid catalog throws InvalidOperationError.
class StoreCatalogSO
{
public:
    StoreCatalogSO() = default;
    explicit StoreCatalogSO(std::vector<StoreProductEntry> products) : _products(std::move(products)) {}

    static void ValidateProducts(const std::vector<StoreProductEntry>& entries);
    static int CompareBySectionAndDisplayOrder(const StoreProductEntry& a, const StoreProductEntry& b);

    /// As authored, without validation.
    const std::vector<StoreProductEntry>& Products() const { return _products; }
    /// By section and display order.
    const std::vector<StoreProductEntry>& LobbyProducts() const { return BuiltLookup().lobbyProducts; }
    /// Null for a product without an entry.
    const StoreProductEntry* Find(IAPProductID id) const;
    void RebuildLookup() const;

    void Fields(JsonFields& fields) { fields("products", _products); }

private:
    struct Lookup
    {
        std::map<IAPProductID, std::size_t> byProductId;
        std::vector<StoreProductEntry> lobbyProducts;
    };

    const Lookup& BuiltLookup() const;

    std::vector<StoreProductEntry> _products;
    mutable std::optional<Lookup> _lookup;
};
} // namespace Pourwell::Store
