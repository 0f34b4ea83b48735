/*
 * Checks the save, runtime, calendar and random helpers that events share. The save tests use one
 * fixture, whose claim marks a flag and pays a reward in a single repository call; they then
 * restart or make saves fail and compare the player's data with what it was. The calendar and
 * random tests work on plain values.
 */
#include "base/numbers.h"
#include "events/common/counted_random.h"
#include "events/common/lazy_runtime.h"
#include "events/common/save_repository.h"
#include "events/common/zone_calendar.h"
#include "events/coral_garden/coral_garden_save_data.h"
#include "support/services/services_test.h"

namespace Pourwell
{
namespace
{
using CoralGarden::CoralGardenSaveData;
using Core::DiruItemType;

class SaveRepositoryTest : public ServicesTest
{
protected:
    bool Claim()
    {
        return repository.TryClaimAndSave(reward, [](CoralGardenSaveData& data) {
            // Read before the mark is set; read after it, even a first claim would look like a
            // repeat.
            const bool fresh = !data.IsRewardClaimed(31);
            data.MarkRewardClaimed(31);
            return fresh;
        });
    }

    SaveRepository<CoralGardenSaveData> repository{"CoralGarden",
                                                   PlayerData::Feature<CoralGarden::CoralGardenSaveData>};
    // From 400 gold the claim gives 700, and 15 minutes become 900 seconds of unlimited hearts.
    // The None entry adds to no item count.
    Reward reward{300, 15, {{DiruItemType::Split, 2}, {DiruItemType::None, 1}, {DiruItemType::Vacuum, 1}}};
};

TEST_F(SaveRepositoryTest, AClaimPaysOnceAcrossARestart)
{
    EXPECT_TRUE(Claim());
    Restart();
    EXPECT_FALSE(Claim());
    EXPECT_EQ(PlayerData::Gold(), 700);
    EXPECT_EQ(Wallet().ItemCounts, (std::array{0, 2, 0, 1}));
    EXPECT_EQ(PlayerData::HeartUnlimitedTime(), Now() + 900);
}

TEST_F(SaveRepositoryTest, AFailedSaveUndoesEverythingAndTellsTheCounters)
{
    const std::string before = PlayerJson();
    int shownGold = 0;
    // The counter starts at 0, so ending on 400 shows that the listener ran after the gold was put
    // back.
    PlayerDataEvent::GoldValueChange.Add([&] { shownGold = PlayerData::Gold(); });
    FailSaves();
    EXPECT_FALSE(Claim());
    EXPECT_TRUE(TakeError("[CoralGarden] Durable save failed: "));
    EXPECT_EQ(PlayerJson(), before);
    EXPECT_EQ(shownGold, 400);

    // Succeeds because the claimed mark was undone along with the gold.
    FailSaves(false);
    EXPECT_TRUE(Claim());
}

TEST_F(SaveRepositoryTest, AGrantThatFailsHalfWayIsUndone)
{
    PlayerData::SetVacuumItemCount(MaxInt);
    const std::string before = PlayerJson();
    EXPECT_FALSE(Claim());
    EXPECT_EQ(PlayerJson(), before);

    // The vacuum count is still full here, so this claim meets a throwing listener as well. The
    // three errors below come from both claims.
    PlayerDataEvent::GoldValueChange.Add([] { throw Error("listener"); });
    EXPECT_FALSE(Claim());
    EXPECT_EQ(PlayerJson(), before);
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(SaveRepositoryTest, ADeferredChangeWaitsForTheNextSave)
{
    EXPECT_TRUE(repository.TryMutate([](CoralGardenSaveData& data) {
        data.level = 4;
        return SaveMode::Deferred;
    }));
    EXPECT_EQ(repository.Read().level, 4);
    Restart();
    EXPECT_EQ(repository.Read().level, 0);
}

TEST_F(SaveRepositoryTest, ARuntimeThatFailsToBuildIsTriedAgain)
{
    struct Parts
    {
        // Evaluated while Parts is constructed, so Get itself throws when the gold is at its
        // maximum.
        int gold = CheckedAdd(PlayerData::Gold(), 1);
    };
    PlayerData::SetGold(MaxInt);
    EXPECT_THROW(LazyRuntime<Parts>::Get(), OverflowError);
    PlayerData::SetGold(1);
    EXPECT_EQ(LazyRuntime<Parts>::Get().gold, 2);
    // A built runtime is kept: it still reads 2 until Reset, then 5 + 1 gives 6.
    PlayerData::SetGold(5);
    EXPECT_EQ(LazyRuntime<Parts>::Get().gold, 2);
    LazyRuntime<Parts>::Reset();
    EXPECT_EQ(LazyRuntime<Parts>::Get().gold, 6);
}

TEST(ZoneCalendar, CyclesTurnExactlyAtTheirBoundary)
{
    const std::int64_t monday = DateTime(2026, 12, 21, 8).Unix();
    const std::int64_t friday = DateTime(2026, 12, 25, 8).Unix();
    const auto halfWeeks = {DayOfWeek::Monday, DayOfWeek::Friday};
    // Etc/GMT+8 is eight hours behind UTC, since the sign in these names is reversed. Its midnight
    // is 08:00 UTC, when the second calendar starts its day too.
    for (const ZoneCalendar& calendar : {ZoneCalendar("Etc/GMT+8"), ZoneCalendar::Utc(8)})
    {
        EXPECT_EQ(calendar.CycleStart(friday - 1, halfWeeks), monday);
        EXPECT_EQ(calendar.CycleStart(friday, halfWeeks), friday);
        EXPECT_EQ(calendar.NextCycleStart(monday, halfWeeks), friday);
        EXPECT_EQ(calendar.NextCycleStart(monday, {DayOfWeek::Monday}), monday + SecondsPerWeek);
        EXPECT_EQ(calendar.CycleStart(monday - 1, {DayOfWeek::Monday}), monday - SecondsPerWeek);
        EXPECT_EQ(calendar.DateKey(friday - 1), "20261224");
    }
    EXPECT_THROW(ZoneCalendar(" "), ArgumentError);
}

TEST(ZoneCalendar, FollowsDaylightSaving)
{
    // 05:00 UTC is midnight in New York on the day clocks skip from 02:00 to 03:00, so the next
    // midnight is 23 hours away.
    const std::int64_t shortDay = DateTime(2024, 3, 10, 5).Unix();
    EXPECT_EQ(ZoneCalendar("America/New_York").DayStart(shortDay, 1), shortDay + 23 * SecondsPerHour);
    // A day that starts at 02:00 has no start on this date, as that hour is skipped.
    EXPECT_THROW(ZoneCalendar("America/New_York", 2).DayStart(shortDay + 12 * SecondsPerHour), InvalidOperationError);
}

TEST(CountedRandom, ResumesAndFolds)
{
    CountedRandom random(7);
    random.Next(0);
    random.Next(1);
    random.NextGaussian();
    EXPECT_EQ(random.Consumed(), 3);
    EXPECT_EQ(CountedRandom(7, 3).NextDouble(), random.NextDouble());

    std::pair<int, int> stored;
    CountedRandom(7, 100000).Store(stored.first, stored.second);
    EXPECT_EQ(stored, std::pair(7, 100000));
    // 100000 draws are stored as they are; one more becomes a new seed with a count of zero.
    CountedRandom(7, 100001).Store(stored.first, stored.second);
    EXPECT_EQ(stored, std::pair(100218, 0));
}
} // namespace
} // namespace Pourwell
