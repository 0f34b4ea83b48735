#pragma once

#include "store/offers/season_gift_offer.h"
#include "store/store_catalog.h"

namespace Pourwell::Store
{
/// A free gift that has just been paid.
struct SeasonGiftClaim
{
    SeasonGiftReward reward;
    int slot = 0;
    std::vector<std::string> profileItemIds;
};

class SeasonGiftRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/SeasonGiftConfig";
    static constexpr std::string_view RemoteJsonKey = "Pourwell.SeasonGift.RemoteJson";
    static constexpr std::string_view ShownKey = "Pourwell.SeasonGift.Shown.";
    /// The key of a purchase that arrives while no season is known.
    static constexpr int UnknownSeasonKey = 65535;

    /// Without its settings the offer stays hidden.
    static const SeasonGiftConfigSO* Config();
    /// A tester's season, or the remote one, which an earlier run's value stands in for until it arrives. Null for
    /// none.
    static const SeasonGiftSeason* Season();
    static std::optional<SeasonGiftSeason> Parse(std::string_view json);
    static void SetRemoteConfigJson(std::string_view json);
    static void SetDevSeason(std::optional<SeasonGiftSeason> season);
    static void SetDevLadder(std::optional<std::string> ladder);

    static SeasonGiftState State();
    /// Locked for the season once that has begun and the game is logged in.
    static std::string Ladder();
    static SeasonGiftStatus GetStatus();

    static const SeasonGiftSlot* FindSlot(int slot);
    static std::vector<std::string> FreeProfileItemIds();
    static std::optional<SeasonGiftReward> PaidOf(int slot);
    static std::optional<SeasonGiftReward> FreeOf(int slot);
    /// The entry with the season's own paid reward, if it has one for that product.
    static StoreProductEntry ResolveEntry(const StoreProductEntry& entry);
    /// For use inside the purchase's transaction.
    static void RecordPurchase(int slot);

    static std::vector<std::string> PendingFreeProfileItemIds();
    static std::string FreeGrantId(int seasonKey, int window);
    static std::optional<SeasonGiftClaim> ClaimFree(int window);
    /// The oldest gift whose window is over.
    static std::optional<SeasonGiftClaim> ClaimOverdueFree();

    static std::string ShownKeyOf(const SeasonGiftSeason& season, int window);
    static SeasonGiftAutoOpen ResolveAutoOpen(const SeasonGiftStatus& status);
    static void MarkAutoOpened(const SeasonGiftStatus& status);
    static void ResetAutoOpen();
};
} // namespace Pourwell::Store
