#pragma once

#include "engine/render/sprite.h"
#include "events/endless_treasure/endless_treasure_ladder.h"
#include "events/endless_treasure/endless_treasure_service.h"
#include "ui/item_icon_set.h"

#include <optional>
#include <string>
#include <vector>

namespace Pourwell::EndlessTreasure
{
/// What one cell of the ladder shows.
struct EndlessTreasureSlotModel
{
    int Cell = 0;
    EndlessTreasureCellState State = EndlessTreasureCellState::Locked;
    bool IsPaid = false;
    Store::IAPProductID ProductId{};
    Pourwell::Reward Reward;
    /// A paid cell whose purchase waits for the clock.
    bool IsPending = false;

    EndlessTreasureSlotModel WithState(EndlessTreasureCellState state) const
    {
        EndlessTreasureSlotModel copy = *this;
        copy.State = state;
        return copy;
    }
};

using OptionalSlotModel = std::optional<EndlessTreasureSlotModel>;

/// The pictures of the ladder's rewards, which each of its popups holds.
struct EndlessTreasureIconSet
{
    static constexpr float CoinScale = 0.78f;

    SpritePtr Coin = Sprites::Find("common/coin");
    SpritePtr UnlimitedHeart = Sprites::Find("common/heart_unlimited");
    ItemIconSet Items;
    SpritePtr BundleChest = Sprites::Find("common/chest");
    /// From the cheapest product's chest up.
    std::vector<SpritePtr> PaidChests;

    /// Null for what is no item.
    SpritePtr For(Core::DiruItemType item) const { return Items.For(item); }
    float ScaleFor(const SpritePtr& sprite) const { return sprite && sprite == Coin ? CoinScale : 1.0f; }
    SpritePtr PaidChestFor(Store::IAPProductID product) const;
};

/// Turns a snapshot into the cells and texts that the ladder's screens show.
namespace EndlessTreasureLadderPresenter
{
/// None off the ladder.
OptionalSlotModel ModelFor(int position, const EndlessTreasureSnapshot& snapshot, const EndlessTreasureLadder& ladder);
/// A claimable cell at or after presentLockedFrom is drawn locked, until its key has been shown.
OptionalSlotModel Present(const OptionalSlotModel& model, int presentLockedFrom);
/// count cells from the front one.
std::vector<OptionalSlotModel> Window(const EndlessTreasureSnapshot& snapshot, const EndlessTreasureLadder& ladder,
                                      int count, int presentLockedFrom);
/// "{0}d {1}h", "{0}h {1}m" or "{0}m {1}s".
std::string RemainingLabel(std::int64_t seconds);
/// "{0}h" for whole hours, else "{0}m".
std::string HeartLabel(int minutes);
std::string Subtitle();
} // namespace EndlessTreasureLadderPresenter

/// What the lobby icon shows.
struct EndlessTreasureIconPresentation
{
    bool Visible = false;
    bool RedDot = false;
    std::string Label;
    std::string Count;
};

namespace EndlessTreasureIconPresenter
{
EndlessTreasureIconPresentation Present(const std::optional<EndlessTreasureSnapshot>& snapshot);
/// Empty below 1, "99+" above 99.
std::string BadgeText(int claimable);
} // namespace EndlessTreasureIconPresenter
} // namespace Pourwell::EndlessTreasure
