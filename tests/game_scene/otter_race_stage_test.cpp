/*
 * Starts an otter race, plays a stage in it and checks that each way out of the stage settles one
 * round: a clear wins it, while leaving or being cut off loses it. The wins are read from the
 * race's snapshot. A loss shows in the save's random counter, which moves on when a round is
 * settled.
 */
#include "events/otter_race/otter_race_runtime.h"
#include "game_scene/results/interrupted_run.h"
#include "game_scene/results/stage_participants.h"
#include "game_scene/results/stage_recorder.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"
#include "support/scenes/stage_test.h"

namespace Pourwell::Game
{
namespace
{
using OtterRace::OtterRaceRuntime;

struct OtterRaceStageTest : StageTest
{
    // The race starts before the stage is played, so that the stage finds a round at stake. The
    // clock and the clear level are set first, because the start depends on them.
    OtterRaceStageTest()
    {
        SetNow(DateTime(2026, 3, 6, 12));
        PlayerData::SetClearLevel(70);
        EXPECT_TRUE(OtterRaceRuntime::Service().Start().Succeeded);
        Play(1);
    }

    static int Draws() { return PlayerData::Feature<OtterRace::OtterRaceSaveData>().rngCounter; }

    // Builds a new chain and a new result at each call. A second call that returns false therefore
    // speaks for the race's state and not for a used-up result.
    static bool Leave()
    {
        const auto result = std::make_shared<GameExitChainResult>();
        GameExitChainFactory::For(1, StageExitIntent::Home, "Test", result).CommitAll();
        return result->OtterRaceFailRecorded;
    }
};

TEST_F(OtterRaceStageTest, AClearIsAWonRound)
{
    Stage().Get<StageRecorder>().RecordClear();
    EXPECT_EQ(OtterRaceRuntime::Service().Snapshot().PlayerWins, 1);
}

TEST_F(OtterRaceStageTest, LeavingIsOneLostRound)
{
    const int before = Draws();
    EXPECT_TRUE(Leave());
    const int after = Draws();
    EXPECT_GT(after, before);
    EXPECT_FALSE(Leave());
    EXPECT_EQ(Draws(), after);
}

TEST_F(OtterRaceStageTest, SoIsARunThatWasCutOff)
{
    const int before = Draws();
    InterruptedRunMarker marker = InterruptedRunMarker::None();
    marker.Level = 1;
    // The participants write the stake into the marker. The marker is then stored as if the app
    // went away, and the recovery at boot settles it.
    Stage().Get<StageParticipants>().MarkInterruptedRun(marker);
    EXPECT_TRUE(marker.OtterRace) << "the stage's round of the race is at stake";
    InterruptedRunRuntime::MarkBackground(marker);
    InterruptedRunRuntime::RecoverOnBoot();
    EXPECT_GT(Draws(), before);
}
} // namespace
} // namespace Pourwell::Game
