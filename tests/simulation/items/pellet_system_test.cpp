/*
 * Checks the flight of pellets from launch to landing or return, and the small value types they
 * carry. PelletSystem moves its clocks in Step, hands arrivals to a landing callback and sends
 * pellets home when their container is gone, the delivery fails or a claim is cancelled. Pellets
 * are addressed by their place in the list, which shifts as others leave, so the tests check
 * order, clocks and pending counts together.
 */
#include "simulation/items/pellet_system.h"
#include "support/puzzle/level_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace Pourwell::Core
{
namespace
{
constexpr float Step = 1.0f / 60.0f;
// Six steps long, which is why so many tests step six times to see a landing.
constexpr float Flight = 0.1f;

/// Two red containers, and a pellet system that writes down what lands and what goes home, by the pellet's column.
class PelletSystemTest : public testing::Test
{
protected:
    // The ids 0 and 1 are the targets that the launches name.
    PelletSystemTest()
    {
        for (int id = 0; id < 2; ++id)
            containers.Add(std::make_shared<ContainerModel>(id, ColorType::Red, *TestShapes().Get("O1"), 0), 0);
    }

    // The start column serves as the pellet's name in the landed and returned lists.
    void Launch(int column, int target, PelletTiming timing = {.flightSeconds = Flight})
    {
        pellets.Spawn({.Start = {column, 0}, .TargetContainerId = target, .Color = ColorType::Red}, timing);
    }

    ContainerRegistry containers;
    std::vector<int> landed;
    std::vector<int> returned;
    // Declared last because it is built on containers and its callbacks write to the two lists.
    // Returning true from the landing callback reports the pellet as delivered.
    PelletSystem pellets{containers,
                         [this](const Pellet& pellet) {
                             landed.push_back(pellet.Start.x);
                             return true;
                         },
                         [this](const Pellet& pellet) { returned.push_back(pellet.Start.x); }};
};

TEST_F(PelletSystemTest, AWaitingPelletMovesOnlyForWhatIsLeftOfTheStepInWhichItsWaitEnds)
{
    Launch(0, 0, {.startDelaySeconds = 1.5f * Step, .flightSeconds = Flight});
    pellets.Step(Step);
    EXPECT_EQ(pellets.ClockOf(0).Progress, 0.0f);
    pellets.Step(Step);
    // Two steps less a delay of 1.5 leave half a step of flight, or one twelfth of the way.
    EXPECT_NEAR(pellets.ClockOf(0).Progress, 0.5f * Step / Flight, 1e-5f);
    EXPECT_FALSE(pellets.ClockOf(0).IsWaiting());
}

TEST_F(PelletSystemTest, ThoseThatLandTogetherLandInReverseLaunchOrderAndTheRestKeepTheirClocks)
{
    // Columns 0 and 3 fly for six steps and the other four for twelve, so after six steps those
    // are halfway. They come from between and behind the landed ones, so their clocks must move
    // with them.
    for (int column = 0; column < 6; ++column)
        Launch(column, column % 2, {.flightSeconds = column % 3 == 0 ? Flight : 2.0f * Flight});
    for (int step = 0; step < 6; ++step)
        pellets.Step(Step);

    EXPECT_EQ(landed, (std::vector{3, 0}));
    ASSERT_EQ(pellets.Count(), 4);
    for (int index = 0; index < pellets.Count(); ++index)
        EXPECT_NEAR(pellets.ClockOf(index).Progress, 0.5f, 1e-5f) << pellets.Pellets()[index].Start.x;
    EXPECT_EQ(pellets.PendingFor(0), 2);
    EXPECT_EQ(pellets.PendingFor(1), 2);
}

TEST_F(PelletSystemTest, AWholeBatchLandsAtOnceAndALaterOneStillFlies)
{
    for (int column = 0; column < 5; ++column)
        Launch(column, 0);
    for (int step = 0; step < 6; ++step)
        pellets.Step(Step);
    EXPECT_EQ(landed, (std::vector{4, 3, 2, 1, 0}));
    EXPECT_EQ(pellets.Count(), 0);
    EXPECT_EQ(pellets.PendingFor(0), 0);

    // The emptied list must not pass an old clock on to a new pellet.
    Launch(9, 1);
    pellets.Step(Step);
    ASSERT_EQ(pellets.Count(), 1);
    EXPECT_NEAR(pellets.ClockOf(0).Progress, Step / Flight, 1e-5f);
}

TEST_F(PelletSystemTest, APelletWhoseContainerHasGoneGoesHomeAndTheOthersFlyOn)
{
    Launch(0, 0);
    Launch(1, 1);
    Launch(2, 0);
    // Pellets 0 and 2 lose their target in mid-flight. They go home in the next step, last
    // launched first.
    containers.Remove(0);
    pellets.Step(Step);

    EXPECT_EQ(returned, (std::vector{2, 0}));
    EXPECT_TRUE(landed.empty());
    ASSERT_EQ(pellets.Count(), 1);
    // Pellet 1 has moved to place 0 and advanced by exactly one step, neither skipped nor moved
    // twice.
    EXPECT_EQ(pellets.Pellets()[0].Start.x, 1);
    EXPECT_NEAR(pellets.ClockOf(0).Progress, Step / Flight, 1e-5f);
    EXPECT_EQ(pellets.PendingFor(0), 0);
}

TEST_F(PelletSystemTest, AClaimRestartsThePelletsFlightAndCancellingSendsItHome)
{
    Launch(0, 0);
    Launch(1, 0);
    pellets.Step(Step);
    ASSERT_TRUE(pellets.ReserveTo(1, 1, PelletReservation::Vacuum, {.flightSeconds = 2.0f * Flight}));
    EXPECT_EQ(pellets.ClockOf(1).Progress, 0.0f);
    EXPECT_EQ(pellets.ClockOf(1).FlightSeconds, 2.0f * Flight);
    // The claim moves the pellet's pending place from container 0 to container 1.
    EXPECT_EQ(pellets.PendingFor(1), 1);

    EXPECT_EQ(pellets.CancelFocusedFillPellets(), 1);
    EXPECT_EQ(returned, (std::vector{1}));
    ASSERT_EQ(pellets.Count(), 1);
    // The unclaimed pellet isn't touched by the cancelling and keeps the step it has flown.
    EXPECT_NEAR(pellets.ClockOf(0).Progress, Step / Flight, 1e-5f);
    EXPECT_EQ(pellets.PendingFor(1), 0);
}
// A step moves each run of clocks once: what is launched together shares one, and what only a claim set apart shares
// it again once the claimed pellets have gone.
TEST_F(PelletSystemTest, PelletsLaunchedTogetherShareAClockThatAClaimSplitsAndTheirLeavingJoins)
{
    const auto counts = [this] {
        std::vector<int> counts;
        for (const PelletClockRun& run : pellets.ClockRuns())
            counts.push_back(run.Count);
        return counts;
    };
    for (int column = 0; column < 4; ++column)
        Launch(column, 0);
    pellets.Step(Step);
    EXPECT_EQ(counts(), (std::vector{4}));

    ASSERT_TRUE(pellets.ReserveAllTo(std::vector{1, 2}, 1, PelletReservation::Vacuum, {.flightSeconds = Flight}));
    // Claiming the middle two restarts their clock, and this splits the run into 1, 2 and 1.
    // Pellet 3 keeps the old time although a different clock now lies before it.
    EXPECT_EQ(counts(), (std::vector{1, 2, 1}));
    EXPECT_EQ(pellets.ClockOf(2).Progress, 0.0f);
    EXPECT_NEAR(pellets.ClockOf(3).Progress, Step / Flight, 1e-5f);
    // A group claim takes all or nothing. {3, 0} is not in ascending order and {0, 4} names a
    // place past the last pellet; neither may leave a claim on pellet 0 or change the pending
    // counts.
    EXPECT_FALSE(pellets.ReserveAllTo(std::vector{3, 0}, 1, PelletReservation::Vacuum, {.flightSeconds = Flight}));
    EXPECT_FALSE(pellets.ReserveAllTo(std::vector{0, 4}, 1, PelletReservation::Vacuum, {.flightSeconds = Flight}));
    EXPECT_EQ(pellets.PendingFor(1), 2);
    EXPECT_TRUE(pellets.Pellets()[0].Reservation == PelletReservation::None);

    EXPECT_EQ(pellets.CancelFocusedFillPellets(), 2);
    // Pellets 0 and 3 are neighbours again with equal clocks, so their runs join.
    EXPECT_EQ(counts(), (std::vector{2}));
    Launch(4, 0);
    // The new pellet has not flown yet and can't share the clock of two that have flown one step.
    EXPECT_EQ(counts(), (std::vector{2, 1}));
    for (int step = 0; step < 5; ++step)
        pellets.Step(Step);
    EXPECT_EQ(landed, (std::vector{3, 0}));
    EXPECT_EQ(counts(), (std::vector{1}));
}

// The oldest pellets land first and leave the list where they lie, so that those behind them need not move down in
// every step: a list that is launched into, landed from, claimed from and emptied in turn always holds what flies.
TEST_F(PelletSystemTest, PelletsLaunchedInTurnLandInTurnWhateverTheListHasLeftBehind)
{
    // A plain list kept beside the system as the expected content, oldest first.
    std::vector<int> flying;
    const auto flyingColumns = [this] {
        std::vector<int> columns;
        for (const Pellet& pellet : pellets.Pellets())
            columns.push_back(pellet.Start.x);
        return columns;
    };
    // Three a step, landing in their sixth step, to the two containers in turn.
    std::vector<int> expectedLanded;
    for (int step = 0; step < 40; ++step)
    {
        for (int column = 3 * step; column < 3 * step + 3; ++column)
        {
            Launch(column, step % 2);
            flying.push_back(column);
        }
        pellets.Step(Step);
        if (step >= 5)
        {
            // Pellets launched in step s land in step s + 5, since the launch comes before that
            // step's move. Step 5 lands 2, 1, 0, the batch of step 0 in reverse.
            expectedLanded.insert(expectedLanded.end(), {3 * step - 13, 3 * step - 14, 3 * step - 15});
            flying.erase(flying.begin(), flying.begin() + 3);
        }
        ASSERT_EQ(landed, expectedLanded) << step;
        ASSERT_EQ(flyingColumns(), flying) << step;
    }
    // Five batches of three are still in the air, the oldest with five of its six steps done.
    EXPECT_EQ(pellets.PendingFor(0) + pellets.PendingFor(1), 15);
    EXPECT_NEAR(pellets.ClockOf(0).Progress, 5.0f * Step / Flight, 1e-5f);

    // A claim finds the pellet at its place among those in flight, and those whose container has gone go home.
    const int claimed = flying[7];
    ASSERT_TRUE(pellets.ReserveTo(7, 0, PelletReservation::Magnet, {.flightSeconds = 2.0f * Flight}));
    EXPECT_EQ(pellets.Pellets()[7].Start.x, claimed);
    EXPECT_TRUE(pellets.Pellets()[7].IsClaimed());
    containers.Remove(1);
    pellets.Step(Step);
    // Odd batches fly to container 1. Batch 35 would have landed in this very step, but with its
    // container gone it goes home and landed stays as it was.
    const auto wentHome = [claimed](int column) { return column / 3 % 2 == 1 && column != claimed; };
    std::vector<int> expectedReturned;
    std::copy_if(flying.rbegin(), flying.rend(), std::back_inserter(expectedReturned), wentHome);
    EXPECT_EQ(returned, expectedReturned);
    EXPECT_EQ(landed, expectedLanded);
    std::erase_if(flying, wentHome);
    ASSERT_EQ(flyingColumns(), flying);
    pellets.Step(Step);
    // Batch 36 now takes its sixth step. The claimed pellet lies behind it with a longer flight
    // and stays.
    expectedLanded.insert(expectedLanded.end(), {flying[2], flying[1], flying[0]});
    flying.erase(flying.begin(), flying.begin() + 3);
    EXPECT_EQ(landed, expectedLanded);
    ASSERT_EQ(flyingColumns(), flying);

    // All that are left, claimed together, land together, and the list starts again from nothing.
    std::vector<int> all(flying.size());
    std::iota(all.begin(), all.end(), 0);
    ASSERT_TRUE(pellets.ReserveAllTo(all, 0, PelletReservation::Vacuum, {.flightSeconds = Flight}));
    for (int step = 0; step < 6; ++step)
        pellets.Step(Step);
    expectedLanded.insert(expectedLanded.end(), flying.rbegin(), flying.rend());
    EXPECT_EQ(landed, expectedLanded);
    EXPECT_EQ(pellets.Count(), 0);
    EXPECT_EQ(pellets.PendingFor(0), 0);
    // A launch into the emptied list must be found at place 0 and counted afresh.
    Launch(500, 0);
    pellets.Step(Step);
    EXPECT_EQ(flyingColumns(), (std::vector{500}));
    EXPECT_EQ(pellets.PendingFor(0), 1);
}

TEST_F(PelletSystemTest, RunsOfOneContainerLandTogetherAndWhatTheyLeaveLandsOneByOne)
{
    // Takes up to three of the last pellets while they fly to one container, and never a run of one.
    std::vector<std::vector<int>> runs;
    // This system has a third callback, which is offered the pellets that are landing and returns
    // how many it took from the end of the span. Zero leaves them to the single landing callback.
    PelletSystem withRuns{containers,
                          [this](const Pellet& pellet) {
                              landed.push_back(pellet.Start.x);
                              return pellet.Start.x != 2;
                          },
                          [this](const Pellet& pellet) { returned.push_back(pellet.Start.x); },
                          [&](std::span<const Pellet> landing) {
                              std::vector<int> run;
                              for (auto pellet = landing.rbegin(); pellet != landing.rend() && run.size() < 3; ++pellet)
                              {
                                  // The run stops at the first pellet for another container,
                                  // because one run is delivered to one container.
                                  if (pellet->TargetContainerId != landing.back().TargetContainerId)
                                      break;
                                  run.push_back(pellet->Start.x);
                              }
                              if (run.size() < 2)
                                  return 0;
                              runs.push_back(run);
                              return CountOf(run);
                          }};
    for (int column = 0; column < 8; ++column)
        withRuns.Spawn({.Start = {column, 0}, .TargetContainerId = column < 3 ? 0 : 1, .Color = ColorType::Red},
                       {.flightSeconds = Flight});
    for (int step = 0; step < 6; ++step)
        withRuns.Step(Step);

    // Container 1 has five pellets, taken as three and two; the second run stops at pellet 2,
    // which flies to container 0.
    EXPECT_EQ(runs, (std::vector<std::vector<int>>{{7, 6, 5}, {4, 3}, {2, 1, 0}}));
    EXPECT_TRUE(landed.empty());
    EXPECT_EQ(withRuns.PendingFor(0), 0);
    EXPECT_EQ(withRuns.PendingFor(1), 0);

    // A run that its container refuses lands one by one, and what is not delivered goes home.
    withRuns.Spawn({.Start = {2, 0}, .TargetContainerId = 0, .Color = ColorType::Red}, {.flightSeconds = Flight});
    // With one pellet for each container no run reaches two, so both go through the single
    // callback. It records 9 and 2 but returns false for column 2, which therefore counts as
    // landed and as returned.
    withRuns.Spawn({.Start = {9, 0}, .TargetContainerId = 1, .Color = ColorType::Red}, {.flightSeconds = Flight});
    for (int step = 0; step < 6; ++step)
        withRuns.Step(Step);
    EXPECT_EQ(landed, (std::vector{9, 2}));
    EXPECT_EQ(returned, (std::vector{2}));
    EXPECT_EQ(withRuns.PendingFor(0), 0);
}
// Equality follows the text, whether the id was made from a literal or from a std::string, and a
// default id equals one made from an empty text.
TEST(PelletSource, AnIdStandsForItsTextAndEqualTextsAreOneId)
{
    const SourceId art("art-7");
    EXPECT_EQ(art.Text(), "art-7");
    EXPECT_EQ(art, SourceId(std::string("art-7")));
    EXPECT_FALSE(art == SourceId("art-8"));
    EXPECT_TRUE(SourceId("").empty());
    EXPECT_EQ(SourceId(""), SourceId());
    EXPECT_EQ(SourceId().Text(), "");
}

// The coordinates fit a signed 16-bit range. The first values beyond it, 32768 and -32769, throw
// instead of wrapping round.
TEST(PelletSource, AStartCellKeepsItsCoordinatesOrRefusesThoseItCannotHold)
{
    const PelletCell cell(CellPos{-3, 32767});
    EXPECT_EQ(CellPos(cell), (CellPos{-3, 32767}));
    EXPECT_THROW(PelletCell(32768, 0), RangeError);
    EXPECT_THROW(PelletCell(0, -32769), RangeError);
}

// Both generators start from one seed and live through all the batches, so a draw too many or too
// few in one batch would shift the shades of the next.
TEST(PelletShades, ALaunchsShadesAreThoseDrawnOneByOneAndTheDrawsGoOnFromThere)
{
    constexpr int Seed = 20260101;
    SeededRandom oneByOne(Seed);
    SeededDraws batched(Seed);
    // An empty batch must use no draws, and the 7 after the 1000 show that a large batch leaves
    // off at the right place.
    for (const int count : {0, 1, 1000, 7})
    {
        std::vector<Pellet> pellets(static_cast<size_t>(count));
        DrawPelletShades(batched, pellets);
        for (int index = 0; index < count; ++index)
            ASSERT_EQ(pellets[static_cast<size_t>(index)].Shade, DrawPelletShade(oneByOne)) << count << " at " << index;
    }
    // Equal next values show that both have used the same number of draws.
    EXPECT_EQ(batched.Next(), oneByOne.Next());
}
} // namespace
} // namespace Pourwell::Core
