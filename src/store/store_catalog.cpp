/*
 * Checks the catalog's entries and answers lookups from an index that is built at the first one.
 * Find and LobbyProducts both go through BuiltLookup, which calls RebuildLookup, and that
 * validates all entries before it indexes any. The entry methods translate the two ways of listing
 * items, ItemCount and Items, into one answer.
 */
#include "store/store_catalog.h"

#include "base/format.h"
#include "base/strings.h"

#include <algorithm>
#include <set>

namespace Pourwell::Store
{
namespace
{
// Stops at the first fault. Zero amounts pass, since an entry may grant nothing of a kind.
void ValidateRewards(const StoreProductEntry& entry)
{
    const auto refuse = [&](std::string_view fault) {
        throw InvalidOperationError(Format("Store product {0} {1}.", entry.ProductId, fault));
    };
    const auto isInvalid = [](const StoreItemGrant& grant) {
        return grant.Item == Core::DiruItemType::None || grant.Count < 0;
    };
    if (entry.Gold < 0 || entry.ItemCount < 0 || entry.UnlimitedHeartMinutes < 0)
        refuse("has a negative reward");
    // The two are alternatives: GetItemCount ignores ItemCount once Items has an entry, so a count
    // set beside the list would be lost silently.
    if (!entry.Items.empty() && entry.ItemCount != 0)
        refuse("sets both ItemCount and Items");
    if (std::ranges::any_of(entry.Items, isInvalid))
        refuse("has an invalid item grant");
    if (std::ranges::any_of(entry.ProfileItemIds, IsBlank))
        refuse("has an empty profile item id");
}
} // namespace

int StoreProductEntry::GetItemCount(Core::DiruItemType item) const
{
    return Items.empty() ? ItemCount : Reward{.Items = Items}.GetItemCount(item);
}

bool StoreProductEntry::HasAnyItem() const
{
    if (Items.empty())
        return ItemCount > 0;
    // A list that is not empty may still hold only zero counts, which validation allows, so its
    // length alone proves nothing.
    return std::ranges::any_of(Items, [](const StoreItemGrant& grant) { return grant.Count > 0; });
}

Reward StoreProductEntry::ToReward() const
{
    // Gold 100 with ItemCount 2 becomes 100 gold and a grant of 2 for each kind of item. Ads
    // removal and profile items have no place in a Reward, so callers must handle them separately.
    Reward reward{.Gold = Gold, .UnlimitedHeartMinutes = UnlimitedHeartMinutes};
    for (const Core::DiruItemType item : Core::DiruItemTypes::All)
    {
        if (const int count = GetItemCount(item); count > 0)
            reward.Items.push_back({item, count});
    }
    return reward;
}

void StoreCatalogSO::ValidateProducts(const std::vector<StoreProductEntry>& entries)
{
    std::set<IAPProductID> ids;
    std::set<std::pair<StoreSection, int>> places;
    for (const StoreProductEntry& entry : entries)
    {
        if (!ids.insert(entry.ProductId).second)
            throw InvalidOperationError(Format("Duplicate store product ID: {0}.", entry.ProductId));
        ValidateRewards(entry);
        // A place is the section together with the order: 3 may appear in both Coins and Bundles,
        // but not twice in Coins. This leaves no ties for the lobby sort.
        if (!places.emplace(entry.Section, entry.DisplayOrder).second)
            throw InvalidOperationError(
                Format("Duplicate display order {0} in {1}.", entry.DisplayOrder, entry.Section));
        // The router refuses to sell an entry with rewards disabled through Purchase, so the lobby
        // must not offer one.
        if (entry.ShowInLobby && !entry.RewardEnabled)
            throw InvalidOperationError(Format("Lobby product {0} must have rewards enabled.", entry.ProductId));
    }
}

int StoreCatalogSO::CompareBySectionAndDisplayOrder(const StoreProductEntry& a, const StoreProductEntry& b)
{
    // Sections decide first, and the display order only within one section. Orders 2 and 5 in the
    // same section give 0 - 1 = -1, so the first entry comes earlier.
    const auto order = std::tie(a.Section, a.DisplayOrder) <=> std::tie(b.Section, b.DisplayOrder);
    return static_cast<int>(order > 0) - static_cast<int>(order < 0);
}

const StoreProductEntry* StoreCatalogSO::Find(IAPProductID id) const
{
    const auto& indices = BuiltLookup().byProductId;
    const auto found = indices.find(id);
    // The pointer leads into the catalog's own list, so it holds only as long as that list is
    // unchanged.
    return found == indices.end() ? nullptr : &_products[found->second];
}

// Nothing else renews an existing lookup, so call this after the products change. If validation
// throws, the previous lookup stays in place; if there was none, the next lookup validates and
// throws again.
void StoreCatalogSO::RebuildLookup() const
{
    ValidateProducts(_products);
    Lookup lookup;
    for (std::size_t index = 0; index < _products.size(); ++index)
    {
        // Stores positions, not pointers, so that a copied catalog finds the entries in its own
        // list.
        lookup.byProductId[_products[index].ProductId] = index;
        if (_products[index].ShowInLobby)
            lookup.lobbyProducts.push_back(_products[index]);
    }
    std::ranges::sort(lookup.lobbyProducts,
                      [](const auto& a, const auto& b) { return CompareBySectionAndDisplayOrder(a, b) < 0; });
    _lookup = std::move(lookup);
}

const StoreCatalogSO::Lookup& StoreCatalogSO::BuiltLookup() const
{
    if (!_lookup)
        RebuildLookup();
    return *_lookup;
}
} // namespace Pourwell::Store
