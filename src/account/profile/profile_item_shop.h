#pragma once

#include "account/profile/profile_service.h"

namespace Pourwell::Profile
{
POURWELL_ENUM(ProfileItemSourceState, Unavailable, OnSale, Ended);
POURWELL_ENUM(ProfileItemSaleKind, None, Coin, Product);
POURWELL_ENUM(ProfileItemBuyResult, Purchased, NotForSale, InsufficientGold);

/// The store's view of the items that come with an offer.
class IProfileItemSource
{
public:
    virtual ~IProfileItemSource() = default;

    virtual ProfileItemSourceState StateOf(const ProfileItemDefinition& item) const = 0;
    /// The localised price of the product that holds it; may be empty.
    virtual std::string PriceOf(const ProfileItemDefinition& item) const = 0;
    /// Returns whether a screen was opened.
    virtual bool OpenOffer(const ProfileItemDefinition& item) = 0;
};

/// How an item that the player lacks can be had now.
struct ProfileItemSale
{
    ProfileItemSaleKind Kind = ProfileItemSaleKind::None;
    int CoinPrice = 0;
    std::string ProductPrice;

    bool IsForSale() const { return Kind != ProfileItemSaleKind::None; }
};

/// Sells, for gold, the items whose offer has ended, and leads to the offers of the others.
class ProfileItemShop
{
public:
    /// Without a source nothing is for sale.
    ProfileItemShop(ProfileService& profile, std::shared_ptr<IProfileItemSource> source, IProfileItemWallet& wallet)
        : _profile(profile), _source(std::move(source)), _wallet(wallet)
    {
    }

    int Gold() const { return _wallet.Gold(); }
    ProfileItemSale GetSale(const ProfileItemDefinition& item) const;
    bool OpenOffer(const ProfileItemDefinition& item);
    /// Throws when the save fails; the item is then granted and paid for in memory.
    ProfileItemBuyResult TryBuy(const ProfileItemDefinition& item);

private:
    ProfileService& _profile;
    std::shared_ptr<IProfileItemSource> _source;
    IProfileItemWallet& _wallet;
};
} // namespace Pourwell::Profile
