#pragma once

#include "base/json.h"
#include "events/common/reward.h"
#include "store/iap_product_id.h"

#include <map>

namespace Pourwell::Store
{
// The season gift: in each window of a remotely scheduled season one of five packs, its slot, is on sale, and buying it
// earns a free gift.

POURWELL_ENUM(SeasonGiftPhase, Hidden, Buyable, FreePending);
POURWELL_ENUM(SeasonGiftAutoOpen, None, First, Last);

using SeasonGiftReward = Reward;
using SeasonGiftTierSlots = std::map<std::string, int, std::less<>>;
using SeasonGiftStepUpSlots = std::map<int, int>;

struct SeasonGiftWindow
{
    std::int64_t StartUnix = 0;
    std::int64_t EndUnix = 0;

    bool Contains(std::int64_t now) const { return StartUnix <= now && now < EndUnix; }
};

struct SeasonGiftSlot
{
    int Slot = 0;
    IAPProductID ProductId{};
    /// Unless the season names another.
    SeasonGiftReward Free;

    POURWELL_JSON_FIELDS(Slot, ProductId, Free)
};

/// What a spending ladder is offered first.
struct SeasonGiftTierSku
{
    std::string Ladder;
    IAPProductID ProductId{};

    POURWELL_JSON_FIELDS(Ladder, ProductId)
};

/// What is offered in the window after a purchase.
struct SeasonGiftStepUpSku
{
    IAPProductID From{};
    IAPProductID To{};

    POURWELL_JSON_FIELDS(From, To)
};

struct SeasonGiftConfigSO
{
    int revealLevel = 15;
    std::vector<SeasonGiftSlot> slots;
    std::vector<SeasonGiftTierSku> tierSku;
    std::vector<SeasonGiftStepUpSku> stepUpSku;
    std::vector<std::string> freeProfileItemIds;

    const SeasonGiftSlot* FindSlot(int slot) const;
    SeasonGiftTierSlots BuildTierSlots() const;
    SeasonGiftStepUpSlots BuildStepUpSlots() const;
    /// Throws InvalidOperationError.
    void Validate() const;

    POURWELL_JSON_FIELDS(revealLevel, slots, tierSku, stepUpSku, freeProfileItemIds)
};

struct SeasonGiftSeason
{
    std::string Season;
    std::string Art;
    /// By start.
    std::vector<SeasonGiftWindow> Windows;
    SeasonGiftTierSlots TierSlots;
    SeasonGiftStepUpSlots StepUpSlots;
    /// By slot, where the season overrides the catalog and the settings.
    std::map<int, SeasonGiftReward> PaidRewards;
    std::map<int, SeasonGiftReward> FreeRewards;

    bool IsConfigured() const { return !Season.empty() && !Windows.empty(); }
    bool HasStarted(std::int64_t now) const { return IsConfigured() && now >= Windows.front().StartUnix; }
    // These two give -1 for none.
    int ActiveWindowIndex(std::int64_t now) const;
    int LatestStartedWindowIndex(std::int64_t now) const;
    bool IsLastWindow(int window) const { return !Windows.empty() && window == std::ssize(Windows) - 1; }
    int StepUp(int slot) const;
};

/// The player's progress in one season, as the save packs it.
struct SeasonGiftState
{
    /// 0 for none.
    int SeasonKey = 0;
    /// Four bits for each window: the slot bought, or 0.
    int Purchases = 0;
    int ClaimedMask = 0;

    int SlotAt(int window) const;
    bool IsClaimed(int window) const;
    bool IsPending(int window) const { return SlotAt(window) != 0 && !IsClaimed(window); }
};

struct SeasonGiftStatus
{
    SeasonGiftPhase Phase = SeasonGiftPhase::Hidden;
    /// On sale, or bought with its gift pending.
    int Slot = 0;
    int Window = 0;
    std::int64_t RemainingSeconds = 0;

    bool IsVisible() const { return Phase != SeasonGiftPhase::Hidden; }
};

class SeasonGiftOffer
{
public:
    static constexpr int MaxSlot = 5;
    static constexpr int MaxWindows = 8;
    /// In the order of their codes.
    static constexpr std::array<std::string_view, 5> LadderKeys = {"none", "low", "mid", "top", "vip"};
    static constexpr std::array Products = {IAPProductID::ktl_christmas_pack_01, IAPProductID::ktl_christmas_pack_02,
                                            IAPProductID::ktl_christmas_pack_03, IAPProductID::ktl_christmas_pack_04,
                                            IAPProductID::ktl_christmas_pack_05};

    /// 0 for any other product.
    static int SlotOf(IAPProductID id);
    static bool IsProduct(IAPProductID id) { return SlotOf(id) > 0; }
    static bool IsSlot(int slot) { return slot >= 1 && slot <= MaxSlot; }
    static bool IsWindow(int window) { return window >= 0 && window < MaxWindows; }

    // An invalid window or slot reads as absent and writes nothing.
    static int SlotAt(int purchases, int window);
    static int WithPurchase(int purchases, int window, int slot);
    static bool HasWindow(int mask, int window);
    static int WithWindow(int mask, int window);
    /// From 1 to 65535; 0 for the empty id.
    static int KeyOf(std::string_view season);

    static std::string NormalizeLadder(std::string_view segment) { return LadderOfCode(LadderCode(segment)); }
    static int LadderCode(std::string_view ladder);
    static std::string LadderOfCode(int code);

    /// The state of another season counts as empty.
    static SeasonGiftState StateFor(const SeasonGiftSeason& season, const SeasonGiftState& state);
    /// 0 when nothing is on sale.
    static int SaleSlot(const SeasonGiftSeason& season, const SeasonGiftState& state, std::string_view ladder,
                        int window);
    static SeasonGiftStatus Evaluate(std::int64_t now, const SeasonGiftSeason& season, int clearLevel, int revealLevel,
                                     const SeasonGiftState& state, std::string_view ladder);
    /// The first window that is over with its gift unclaimed, or -1. The season may be null.
    static int OverdueWindow(std::int64_t now, const SeasonGiftSeason* season, const SeasonGiftState& state);
    static SeasonGiftAutoOpen ResolveAutoOpen(const SeasonGiftStatus& status, const SeasonGiftSeason& season,
                                              bool shown);
};
} // namespace Pourwell::Store
