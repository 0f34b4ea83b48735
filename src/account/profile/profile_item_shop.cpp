/*
 * Decides whether an item can be had through its offer, for gold or not at all, and carries out
 * the gold purchase. Both actions ask GetSale afresh, so they act on the present state and not on
 * what a screen showed earlier.
 */
#include "account/profile/profile_item_shop.h"

namespace Pourwell::Profile
{
ProfileItemSale ProfileItemShop::GetSale(const ProfileItemDefinition& item) const
{
    if (!_source || _profile.IsUnlocked(item.Id))
        return {};
    const ProfileItemSourceState state = _source->StateOf(item);
    if (state == ProfileItemSourceState::OnSale)
        return {ProfileItemSaleKind::Product, 0, _source->PriceOf(item)};

    // Gold is taken only for what can then be granted.
    const ProfileItemDefinition* listed = _profile.Catalog().TryGet(item.Id);
    const bool isGrantable = listed && ProfileService::IsGrantable(listed->UnlockKind);
    // An ended item priced 500 sells for 500 gold; priced 0 it is not for sale.
    if (state == ProfileItemSourceState::Ended && isGrantable && item.CoinPrice > 0)
        return {ProfileItemSaleKind::Coin, item.CoinPrice, {}};
    return {};
}

bool ProfileItemShop::OpenOffer(const ProfileItemDefinition& item)
{
    // A Product sale implies a source, so the pointer needs no check of its own.
    return GetSale(item).Kind == ProfileItemSaleKind::Product && _source->OpenOffer(item);
}

ProfileItemBuyResult ProfileItemShop::TryBuy(const ProfileItemDefinition& item)
{
    const ProfileItemSale sale = GetSale(item);
    if (sale.Kind != ProfileItemSaleKind::Coin)
        return ProfileItemBuyResult::NotForSale;
    if (!_wallet.TrySpend(sale.CoinPrice, item.Kind))
        return ProfileItemBuyResult::InsufficientGold;
    // Granted after the payment and before the save, so that one save holds both.
    _profile.Grant(item.Id);
    _wallet.SaveNow();
    return ProfileItemBuyResult::Purchased;
}
} // namespace Pourwell::Profile
