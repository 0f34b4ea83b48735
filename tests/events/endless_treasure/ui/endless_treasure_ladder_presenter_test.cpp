/*
 * Checks how the ladder's plain values become what is drawn: time and heart labels, the state that
 * a slot shows, and the lobby icon with its badge. The presenters take models and snapshots and
 * return new values, so the tests need neither a scene nor a service. An empty optional stands for
 * a missing slot or snapshot and is passed in as well.
 */
#include "events/endless_treasure/ui/endless_treasure_ladder_presenter.h"

#include <gtest/gtest.h>

#include <functional>

namespace Pourwell::EndlessTreasure
{
namespace
{
using enum EndlessTreasureCellState;

EndlessTreasureSlotModel Cell(int position, EndlessTreasureCellState state, bool paid = false)
{
    return {.Cell = position, .State = state, .IsPaid = paid};
}

TEST(EndlessTreasureLadderPresenter, TimesAndHeartsReadAsTheLadderShowsThem)
{
    // A label shows the two largest units and drops the rest: 90061 is a day, an hour, a minute
    // and a second, and reads "1d 1h". Negative time reads as zero.
    const std::vector<std::pair<std::int64_t, std::string>> remaining{
        {90061, "1d 1h"}, {86400, "1d 0h"}, {3660, "1h 1m"}, {59, "0m 59s"}, {-5, "0m 0s"}};
    for (const auto& [seconds, text] : remaining)
        EXPECT_EQ(EndlessTreasureLadderPresenter::RemainingLabel(seconds), text) << seconds;
    // Hours are used only for whole hours, so 90 stays "90m"; zero divides evenly too, yet reads
    // "0m".
    const std::vector<std::pair<int, std::string>> hearts{{30, "30m"}, {60, "1h"}, {90, "90m"}, {120, "2h"}, {0, "0m"}};
    for (const auto& [minutes, text] : hearts)
        EXPECT_EQ(EndlessTreasureLadderPresenter::HeartLabel(minutes), text) << minutes;
}

TEST(EndlessTreasureLadderPresenter, OnlyClaimableCellsWaitingForTheirKeysAreDrawnLocked)
{
    using EndlessTreasureLadderPresenter::Present;
    // The second argument is the first cell still waiting for its key. Claimable cells from there
    // on are drawn locked, so 5 and 7 are and 4 is not; 0 means that none waits.
    EXPECT_EQ(Present(Cell(5, Claimable), 5)->State, Locked);
    EXPECT_EQ(Present(Cell(7, Claimable), 5)->State, Locked);
    EXPECT_EQ(Present(Cell(4, Claimable), 5)->State, Claimable);
    EXPECT_EQ(Present(Cell(6, Purchasable, true), 5)->State, Purchasable);
    EXPECT_EQ(Present(Cell(6, Claimable), 0)->State, Claimable);
    EXPECT_FALSE(Present(std::nullopt, 5).has_value());
}

TEST(EndlessTreasureLadderPresenter, TheIconShowsTheWeekWhileItIsPlayed)
{
    const std::vector<std::pair<int, std::string>> badges{{0, ""}, {5, "5"}, {99, "99"}, {100, "99+"}};
    for (const auto& [count, text] : badges)
        EXPECT_EQ(EndlessTreasureIconPresenter::BadgeText(count), text) << count;

    // Two cells are opened and both are claimed, so nothing is left to collect: no red dot and an
    // empty count.
    EndlessTreasureSnapshot running{
        .IsUnlocked = true, .IsTimeValid = true, .Opened = 2, .Claimed = 2, .RemainingSeconds = 3600, .CellCount = 44};
    EXPECT_TRUE(EndlessTreasureIconPresenter::Present(running).Visible);
    EXPECT_FALSE(EndlessTreasureIconPresenter::Present(running).RedDot);
    EXPECT_EQ(EndlessTreasureIconPresenter::Present(running).Count, "");
    EXPECT_EQ(EndlessTreasureIconPresenter::Present(running).Label, "1h 0m");

    const std::vector<std::function<void(EndlessTreasureSnapshot&)>> hiding{
        [](EndlessTreasureSnapshot& snapshot) { snapshot.IsUnlocked = false; },
        [](EndlessTreasureSnapshot& snapshot) { snapshot.IsTimeValid = false; },
        [](EndlessTreasureSnapshot& snapshot) { snapshot.Claimed = snapshot.CellCount; },
    };
    for (const auto& hide : hiding)
    {
        // Each change is made to a fresh copy, so every condition must hide the icon by itself.
        EndlessTreasureSnapshot hidden = running;
        hide(hidden);
        EXPECT_FALSE(EndlessTreasureIconPresenter::Present(hidden).Visible);
    }
    EXPECT_FALSE(EndlessTreasureIconPresenter::Present(std::nullopt).Visible);
}
} // namespace
} // namespace Pourwell::EndlessTreasure
