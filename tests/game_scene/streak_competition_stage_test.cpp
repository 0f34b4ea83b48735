/*
 * Checks what a stage reports while an attempt of the streak competition is running, and what
 * becomes of that attempt when the run is cut off. The fixture starts the attempt through the
 * runtime's developer actions before it plays the stage. The tests then read the stage's
 * participants, or the state held by the shared runtime service.
 */
#include "events/streak_competition/streak_competition_runtime.h"
#include "game_scene/results/interrupted_run.h"
#include "game_scene/results/stage_participants.h"
#include "support/scenes/stage_test.h"

namespace Pourwell::Game
{
namespace
{
using StreakCompetition::StreakCompetitionPresentationKind;
using StreakCompetition::StreakCompetitionRuntime;
using StreakCompetition::StreakCompetitionState;

/// A stage played for a running attempt of the streak competition.
struct StreakCompetitionStageTest : StageTest
{
    StreakCompetitionStageTest()
    {
        StreakCompetition::StreakCompetitionDevActions tester = StreakCompetitionRuntime::CreateDevActions();
        tester.Unlock();
        tester.Start(false);
        StreakCompetitionRuntime::Service().ConsumePendingPresentation(
            StreakCompetitionPresentationKind::ParticipantReveal);
        Play(1);
    }

    static StreakCompetitionState State() { return StreakCompetitionRuntime::Service().Snapshot().State; }
};

TEST_F(StreakCompetitionStageTest, TheStageIsReportedAsPlayedForTheCompetition)
{
    EXPECT_EQ(Stage().Get<StageParticipants>().AnalyticsContents(), std::vector<std::string>{"island_quest"});
}

TEST_F(StreakCompetitionStageTest, AnAttemptCutOffByAKillIsLostAtTheNextStart)
{
    InterruptedRunMarker marker = InterruptedRunMarker::None();
    marker.Level = 1;
    Stage().Get<StageParticipants>().MarkInterruptedRun(marker);
    EXPECT_TRUE(marker.VadiruVidiz) << "the attempt is at stake";
    // Handing over the marker changes nothing by itself: the attempt is still Running here, and
    // only RecoverOnBoot, standing in for the next start, turns it into FailurePending.
    InterruptedRunRuntime::MarkBackground(marker);
    ASSERT_EQ(State(), StreakCompetitionState::Running);

    InterruptedRunRuntime::RecoverOnBoot();
    EXPECT_EQ(State(), StreakCompetitionState::FailurePending);
    InterruptedRunRuntime::RecoverOnBoot();
    EXPECT_EQ(State(), StreakCompetitionState::FailurePending) << "the marker is acted on once";
}
} // namespace
} // namespace Pourwell::Game
