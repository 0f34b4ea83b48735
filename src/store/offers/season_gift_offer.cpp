/*
 * Decides what the season gift shows, sells and still owes, from the season, the time and the
 * saved state passed in. That state is three integers: a 16-bit season key, a slot of four bits
 * for each window, and a mask of claimed windows. Evaluate first looks for a bought gift in the
 * active window and only then asks SaleSlot for a pack. Both steps go through StateFor, so
 * purchases of another season do not count.
 */
#include "store/offers/season_gift_offer.h"

#include "base/format.h"
#include "base/hashes.h"
#include "base/numbers.h"
#include "events/common/record_repair.h"
#include "store/offers/offer_support.h"

namespace Pourwell::Store
{
namespace
{
constexpr int BitsPerWindow = 4;
constexpr std::uint32_t SlotMask = 0xF;
} // namespace

const SeasonGiftSlot* SeasonGiftConfigSO::FindSlot(int slot) const
{
    const auto found = std::ranges::find(slots, slot, &SeasonGiftSlot::Slot);
    return found == slots.end() ? nullptr : &*found;
}

// Rows with an empty ladder or a product outside the season gift are skipped; where a ladder is
// listed twice, the later row wins.
SeasonGiftTierSlots SeasonGiftConfigSO::BuildTierSlots() const
{
    SeasonGiftTierSlots result;
    for (const SeasonGiftTierSku& sku : tierSku)
    {
        if (!sku.Ladder.empty() && SeasonGiftOffer::IsProduct(sku.ProductId))
            result[sku.Ladder] = SeasonGiftOffer::SlotOf(sku.ProductId);
    }
    return result;
}

SeasonGiftStepUpSlots SeasonGiftConfigSO::BuildStepUpSlots() const
{
    SeasonGiftStepUpSlots result;
    for (const SeasonGiftStepUpSku& sku : stepUpSku)
    {
        if (SeasonGiftOffer::IsProduct(sku.From) && SeasonGiftOffer::IsProduct(sku.To))
            result[SeasonGiftOffer::SlotOf(sku.From)] = SeasonGiftOffer::SlotOf(sku.To);
    }
    return result;
}

void SeasonGiftConfigSO::Validate() const
{
    for (const SeasonGiftSlot& slot : slots)
    {
        if (slot.Slot != SeasonGiftOffer::SlotOf(slot.ProductId))
            throw InvalidOperationError(
                Format("SeasonGiftConfig slot {0} uses product {1}.", slot.Slot, slot.ProductId));
    }
}

int SeasonGiftSeason::ActiveWindowIndex(std::int64_t now) const
{
    for (int index = 0; index < CountOf(Windows); ++index)
    {
        if (Windows[index].Contains(now))
            return index;
    }
    return -1;
}

int SeasonGiftSeason::LatestStartedWindowIndex(std::int64_t now) const
{
    // Needs Windows sorted by start. The search finds the first window that starts after now, and
    // the one before it is the answer: with starts 100 and 200, now 200 gives 2 - 1 = 1, and now
    // 50 gives 0 - 1 = -1.
    return static_cast<int>(std::ranges::upper_bound(Windows, now, {}, &SeasonGiftWindow::StartUnix) -
                            Windows.begin()) -
           1;
}

int SeasonGiftSeason::StepUp(int slot) const
{
    const auto next = StepUpSlots.find(slot);
    return next != StepUpSlots.end() && SeasonGiftOffer::IsSlot(next->second) ? next->second : slot;
}

int SeasonGiftState::SlotAt(int window) const
{
    return SeasonGiftOffer::SlotAt(Purchases, window);
}

bool SeasonGiftState::IsClaimed(int window) const
{
    return SeasonGiftOffer::HasWindow(ClaimedMask, window);
}

int SeasonGiftOffer::SlotOf(IAPProductID id)
{
    return PlaceIn(Products, id);
}

int SeasonGiftOffer::SlotAt(int purchases, int window)
{
    if (!IsWindow(window))
        return 0;
    // The unsigned cast keeps the shift from dragging a sign bit along. Purchases 0x32 hold slot 2
    // in window 0 and slot 3 in window 1.
    return static_cast<int>(static_cast<std::uint32_t>(purchases) >> (BitsPerWindow * window) & SlotMask);
}

int SeasonGiftOffer::WithPurchase(int purchases, int window, int slot)
{
    if (!IsWindow(window) || !IsSlot(slot))
        return purchases;
    const int shift = BitsPerWindow * window;
    // The window's four bits are cleared before the slot goes in, or the old and new slots would
    // mix. The highest case, slot 5 in window 7, is 5 << 28 and still fits a positive int.
    return static_cast<int>(static_cast<std::uint32_t>(purchases) & ~(SlotMask << shift)) | slot << shift;
}

bool SeasonGiftOffer::HasWindow(int mask, int window)
{
    return (mask & BitWithin(window, MaxWindows)) != 0;
}

int SeasonGiftOffer::WithWindow(int mask, int window)
{
    return mask | BitWithin(window, MaxWindows);
}

int SeasonGiftOffer::KeyOf(std::string_view season)
{
    if (season.empty())
        return 0;
    const std::uint32_t hash = Fnv1a32OfUtf16(season);
    // Folds the hash to 16 bits. A fold of 0 becomes 1, because 0 stands for no season.
    return std::max(1, static_cast<int>((hash & 0xFFFFu) ^ (hash >> 16)));
}

int SeasonGiftOffer::LadderCode(std::string_view ladder)
{
    const auto found = std::ranges::find(LadderKeys, ladder);
    return found == LadderKeys.end() ? 0 : static_cast<int>(found - LadderKeys.begin());
}

std::string SeasonGiftOffer::LadderOfCode(int code)
{
    return std::string(LadderKeys[code > 0 && code < CountOf(LadderKeys) ? code : 0]);
}

SeasonGiftState SeasonGiftOffer::StateFor(const SeasonGiftSeason& season, const SeasonGiftState& state)
{
    return state.SeasonKey != 0 && state.SeasonKey == KeyOf(season.Season) ? state : SeasonGiftState{};
}

int SeasonGiftOffer::SaleSlot(const SeasonGiftSeason& season, const SeasonGiftState& state, std::string_view ladder,
                              int window)
{
    const SeasonGiftState current = StateFor(season, state);
    if (window < 0 || window >= CountOf(season.Windows) || current.SlotAt(window) != 0)
        return 0;
    // Window 0 asks for window -1, which reads as no purchase. A purchase in the window just
    // before steps up: slot 2 with a step from 2 to 3 offers 3. After a skipped window the
    // ladder's first pack is offered again.
    if (const int previous = current.SlotAt(window - 1); IsSlot(previous))
        return season.StepUp(previous);
    const auto first = season.TierSlots.find(ladder);
    return first != season.TierSlots.end() && IsSlot(first->second) ? first->second : 0;
}

SeasonGiftStatus SeasonGiftOffer::Evaluate(std::int64_t now, const SeasonGiftSeason& season, int clearLevel,
                                           int revealLevel, const SeasonGiftState& state, std::string_view ladder)
{
    const int window = season.IsConfigured() ? season.ActiveWindowIndex(now) : -1;
    if (window < 0)
        return {};
    const std::int64_t remaining = season.Windows[window].EndUnix - now;
    // A pending gift comes before the level check, so it stays visible whatever revealLevel says.
    // Once it is claimed, SaleSlot finds the window bought and the offer hides until the next
    // window.
    if (const SeasonGiftState current = StateFor(season, state); current.IsPending(window))
        return {SeasonGiftPhase::FreePending, current.SlotAt(window), window, remaining};
    const int slot = clearLevel >= revealLevel ? SaleSlot(season, state, ladder, window) : 0;
    return slot > 0 ? SeasonGiftStatus{SeasonGiftPhase::Buyable, slot, window, remaining} : SeasonGiftStatus{};
}

int SeasonGiftOffer::OverdueWindow(std::int64_t now, const SeasonGiftSeason* season, const SeasonGiftState& state)
{
    if (state.SeasonKey == 0)
        return -1;
    // Without a season, or with one of another key, active is -1 and so every pending window
    // counts as overdue.
    const int active = season && KeyOf(season->Season) == state.SeasonKey ? season->ActiveWindowIndex(now) : -1;
    for (int window = 0; window < MaxWindows; ++window)
    {
        if (window != active && state.IsPending(window))
            return window;
    }
    return -1;
}

SeasonGiftAutoOpen SeasonGiftOffer::ResolveAutoOpen(const SeasonGiftStatus& status, const SeasonGiftSeason& season,
                                                    bool shown)
{
    // The shown flag is ignored for a pending gift, which therefore keeps opening until it is
    // claimed.
    if (status.Phase == SeasonGiftPhase::FreePending)
        return SeasonGiftAutoOpen::First;
    if (status.Phase != SeasonGiftPhase::Buyable || shown)
        return SeasonGiftAutoOpen::None;
    const bool isLastOfSeveral = season.Windows.size() > 1 && season.IsLastWindow(status.Window);
    return isLastOfSeveral ? SeasonGiftAutoOpen::Last : SeasonGiftAutoOpen::First;
}
} // namespace Pourwell::Store
