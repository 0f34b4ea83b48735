/*
 * Turns the ladder's snapshot into slot models, texts and the lobby icon's state, keeping nothing
 * between calls. Positions count from 1, and the front cell is the one after the last claimed.
 * Window passes each position through ModelFor, which reads the true state, and then through
 * Present, which may show it as locked. The icon's Present reuses RemainingLabel and BadgeText for
 * its two texts.
 */
#include "events/endless_treasure/ui/endless_treasure_ladder_presenter.h"

#include "base/format.h"
#include "events/endless_treasure/endless_treasure_offer.h"
#include "localization/loc.h"
#include "localization/loc_key.h"

#include <algorithm>

namespace Pourwell::EndlessTreasure
{
namespace
{
/// The products whose prices rank the chests.
constexpr int BasicProductCount = 7;
} // namespace

// The chest's index is the number of basic products that cost strictly less, so equal prices share
// a chest. With 5 chests, 3 cheaper products give index 3, while 6 are capped to index 4.
SpritePtr EndlessTreasureIconSet::PaidChestFor(Store::IAPProductID product) const
{
    if (PaidChests.empty())
        return nullptr;
    const int cents = EndlessTreasureOffer::Cents(product);
    const std::vector<Store::IAPProductID> products = EndlessTreasureOffer::Products();
    // A view into products, which therefore has to stay a named local; the minimum covers a list
    // shorter than seven.
    const auto basic = std::span(products).first(std::min<size_t>(BasicProductCount, products.size()));
    const auto cheaper = std::ranges::count_if(
        basic, [cents](Store::IAPProductID other) { return EndlessTreasureOffer::Cents(other) < cents; });
    return PaidChests[std::min<size_t>(static_cast<size_t>(cheaper), PaidChests.size() - 1)];
}

namespace EndlessTreasureLadderPresenter
{
OptionalSlotModel ModelFor(int position, const EndlessTreasureSnapshot& snapshot, const EndlessTreasureLadder& ladder)
{
    if (position < 1 || position > ladder.Count())
        return std::nullopt;
    const EndlessTreasureCell& cell = ladder.CellAt(position);
    // IsPending asks for a paid cell too, so a free cell is not marked even if its position equals
    // PendingPaidCell.
    return EndlessTreasureSlotModel{.Cell = position,
                                    .State = ladder.StateOf(position, snapshot.Opened, snapshot.Claimed),
                                    .IsPaid = cell.IsPaid,
                                    .ProductId = cell.ProductId,
                                    .Reward = cell.Reward,
                                    .IsPending = cell.IsPaid && position == snapshot.PendingPaidCell};
}

OptionalSlotModel Present(const OptionalSlotModel& model, int presentLockedFrom)
{
    // With presentLockedFrom at 5, a claimable cell 6 is drawn locked, while cell 4 and cells in
    // other states pass unchanged. Zero or less turns this off.
    if (presentLockedFrom > 0 && model && model->Cell >= presentLockedFrom &&
        model->State == EndlessTreasureCellState::Claimable)
        return model->WithState(EndlessTreasureCellState::Locked);
    return model;
}

std::vector<OptionalSlotModel> Window(const EndlessTreasureSnapshot& snapshot, const EndlessTreasureLadder& ladder,
                                      int count, int presentLockedFrom)
{
    std::vector<OptionalSlotModel> window;
    // With 7 claimed and a count of 3 this gives cells 8, 9 and 10. Positions past the end add
    // empty entries, so the result keeps count entries.
    for (int k = 0; k < count; ++k)
        window.push_back(Present(ModelFor(snapshot.Claimed + 1 + k, snapshot, ladder), presentLockedFrom));
    return window;
}

std::string RemainingLabel(std::int64_t seconds)
{
    // A time already past reads "0m 0s" instead of showing negative numbers.
    seconds = std::max<std::int64_t>(seconds, 0);
    constexpr std::int64_t Day = 86400;
    constexpr std::int64_t Hour = 3600;
    // The remainder is taken before the division: 90000 seconds are 1 day and 3600 left, hence "1d
    // 1h".
    if (seconds >= Day)
        return Format("{0}d {1}h", seconds / Day, seconds % Day / Hour);
    if (seconds >= Hour)
        return Format("{0}h {1}m", seconds / Hour, seconds % Hour / 60);
    return Format("{0}m {1}s", seconds / 60, seconds % 60);
}

std::string HeartLabel(int minutes)
{
    // 120 gives "2h", but 90 stays "90m" and 0 gives "0m".
    if (minutes >= 60 && minutes % 60 == 0)
        return Format("{0}h", minutes / 60);
    return Format("{0}m", minutes);
}

std::string Subtitle()
{
    return Loc::Get(LocKey::EndlessTreasure_Subtitle);
}
} // namespace EndlessTreasureLadderPresenter

namespace EndlessTreasureIconPresenter
{
EndlessTreasureIconPresentation Present(const std::optional<EndlessTreasureSnapshot>& snapshot)
{
    // The default presentation is hidden, without a dot and with blank texts.
    if (!snapshot || !snapshot->IsUnlocked || !snapshot->IsTimeValid || snapshot->IsCompleted())
        return {};
    return {.Visible = true,
            .RedDot = snapshot->HasClaimable(),
            .Label = EndlessTreasureLadderPresenter::RemainingLabel(snapshot->RemainingSeconds),
            .Count = BadgeText(snapshot->Opened - snapshot->Claimed)};
}

std::string BadgeText(int claimable)
{
    if (claimable < 1)
        return {};
    // 99 is still written out; 100 is the first to become "99+".
    return claimable > 99 ? "99+" : std::to_string(claimable);
}
} // namespace EndlessTreasureIconPresenter
} // namespace Pourwell::EndlessTreasure
