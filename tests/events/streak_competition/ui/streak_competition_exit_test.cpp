/*
 * Checks what happens to a running attempt when the player leaves, continues or finishes with the
 * stage it is played on. A stage participant ties the attempt to a stage, the exit runtime turns
 * an accepted exit into a loss, and the in-game failure shows that loss over the stage. They meet
 * in the shared service state and in static queries on the participant, so the participant has to
 * stay alive while an attempt is being played. A command guard that keeps exceptions away from its
 * caller is checked separately.
 */
#include "app/root/game_services.h"
#include "app/stage/stage_stakes.h"
#include "engine/scene/scene_object.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_exit_runtime.h"
#include "events/streak_competition/ui/streak_competition_in_game_failure.h"
#include "events/streak_competition/ui/streak_competition_panel.h"
#include "events/streak_competition/ui/streak_competition_screens.h"
#include "events/streak_competition/ui/streak_competition_stage_participant.h"
#include "events/streak_competition/ui/streak_competition_ui_command_guard.h"
#include "support/services/services_test.h"

#include <gtest/gtest.h>

namespace Pourwell::StreakCompetition
{
namespace
{
using Intent = StreakCompetitionExitIntent;
using State = StreakCompetitionState;

/// A production stage at level 31.
class FakeStage final : public Game::StageContext
{
public:
    int LevelIndex() const override { return 31; }
    Core::StageDifficulty Difficulty() const override { return {}; }
    const Game::StageSessionPolicy& Policy() const override { return _policy; }
    const Game::StageRunTracker& Run() const override { return _run; }
    bool IsFinished() const override { return false; }
    bool IsStageStarted() const override { return true; }
    Game::StageStakes& Stakes() const override { return Game::StageStakes::Current(); }
    SceneObject& Root() const override { return *_root; }
    std::optional<std::int64_t> AnalyticsAttemptId() const override { return 7; }

private:
    // Marks the stage as one that counts towards real progress.
    Game::StageSessionPolicy _policy{.PersistsProductionProgress = true};
    Game::StageRunTracker _run;
    Ref<SceneObject> _root = SceneObject::Create("Stage");
};

class StreakCompetitionExitTest : public ServicesTest
{
protected:
    StreakCompetitionExitTest()
    {
        // The screens are registered before any test asks for the failure panel.
        RegisterStreakCompetitionScreens();
        Tester().Unlock();
    }

    static StreakCompetitionService& Service() { return StreakCompetitionRuntime::Service(); }
    static StreakCompetitionDevActions Tester() { return StreakCompetitionRuntime::CreateDevActions(); }

    /// A running attempt whose reveal has been seen, played by a stage built now.
    std::unique_ptr<StreakCompetitionStageParticipant> PlayAttempt()
    {
        // The order matters: the attempt must exist before its reveal can be consumed, and the
        // stage is built last so that the participant finds an attempt ready to play. The caller
        // has to keep the returned pointer, because destroying the participant ends the stage's
        // link to the attempt.
        Tester().Start(false);
        Service().ConsumePendingPresentation(StreakCompetitionPresentationKind::ParticipantReveal);
        auto participant = std::make_unique<StreakCompetitionStageParticipant>();
        participant->OnStageBuilt(_stage);
        return participant;
    }

    // Owned by the fixture, so it outlives the participants that the tests hold as locals.
    FakeStage _stage;
};

TEST_F(StreakCompetitionExitTest, AStageOutsideAnAttemptNeitherWarnsNorLoses)
{
    // No attempt was started, so building a stage must not begin one, and an accepted Home has
    // nothing to lose. False tells the caller that the competition did not take over the exit.
    StreakCompetitionStageParticipant participant;
    participant.OnStageBuilt(_stage);
    EXPECT_FALSE(participant.ExitStakeFor(_stage).has_value());
    EXPECT_FALSE(StreakCompetitionExitRuntime::ShouldShowWarning());
    EXPECT_FALSE(StreakCompetitionExitRuntime::RouteAccepted(Intent::Home, "Test"));
    EXPECT_EQ(Service().Snapshot().State, State::None);
}

TEST_F(StreakCompetitionExitTest, LeavingARunningAttemptLosesItOnceAndAContinueKeepsIt)
{
    const auto participant = PlayAttempt();
    ASSERT_TRUE(StreakCompetitionStageParticipant::IsStreakCompetitionAttempt());
    EXPECT_TRUE(StreakCompetitionExitRuntime::ShouldShowWarning());
    // False here means that the exit is not redirected to the failure; the attempt simply goes on.
    EXPECT_FALSE(StreakCompetitionExitRuntime::RouteAccepted(Intent::GoldContinue, "Test"));
    EXPECT_EQ(Service().Snapshot().State, State::Running);

    EXPECT_TRUE(StreakCompetitionExitRuntime::RouteAccepted(Intent::Home, "Test"));
    const StreakCompetitionSnapshot lost = Service().Snapshot();
    EXPECT_EQ(lost.State, State::FailurePending);
    EXPECT_FALSE(StreakCompetitionExitRuntime::ShouldShowWarning());
    // Already lost: the exit goes to the failure again, and records nothing more.
    EXPECT_TRUE(StreakCompetitionExitRuntime::RouteAccepted(Intent::Retry, "Test"));
    EXPECT_EQ(Service().Snapshot().PendingPresentation, lost.PendingPresentation);

    // Confirming turns the pending failure into a cooldown. From then on a retry is an ordinary
    // one and is no longer redirected.
    Service().ConfirmFailurePresentation();
    EXPECT_FALSE(StreakCompetitionExitRuntime::RouteAccepted(Intent::Retry, "Test"));
}

TEST_F(StreakCompetitionExitTest, TheFailureIsShownOverTheStageOnlyWhenOneIsPending)
{
    const auto participant = PlayAttempt();
    int covered = 0;
    int finished = 0;
    // With no failure pending neither callback may run, or the stage would be covered with nothing
    // to show over it.
    EXPECT_FALSE(StreakCompetitionInGameFailure::TryPresent([&] { ++covered; }, [&] { ++finished; }));
    EXPECT_EQ(covered, 0);
    StreakCompetitionExitRuntime::RouteAccepted(Intent::Home, "Test");
    EXPECT_TRUE(StreakCompetitionInGameFailure::TryPresent([&] { ++covered; }, [&] { ++finished; }));
    // The cover callback has run by the time TryPresent returns, while the finish callback waits
    // for the panel to close.
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(finished, 0);
    const Ref<StreakCompetitionPanel> panel = GameServices::UI().GetPanel<StreakCompetitionPanel>();
    ASSERT_TRUE(panel);
    // A double tap on the close button must not finish twice. The second Close() comes before any
    // time has passed, and RunFor then gives the closing time to complete.
    panel->Close();
    panel->Close();
    RunFor(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(StreakCompetitionExitTest, TheParticipantGoesWithItsStage)
{
    {
        // The inner scope destroys the participant, after which the static query must no longer
        // report an attempt.
        const auto participant = PlayAttempt();
        EXPECT_EQ(StreakCompetitionStageParticipant::CurrentLevelIndex(), 31);
    }
    EXPECT_FALSE(StreakCompetitionStageParticipant::IsStreakCompetitionAttempt());
}

TEST(StreakCompetitionUiCommandGuardTest, AThrowingCommandAndLoggerGiveFalse)
{
    // Starts at 5 so that the 0 below proves that a failed command resets the result rather than
    // leaving the old value. The logger throws as well, and that exception must not escape either.
    int result = 5;
    const auto throws = []() -> int { throw InvalidOperationError("broken"); };
    EXPECT_FALSE(StreakCompetitionUiCommandGuard::TryExecute<int>(
        throws, [](const std::exception&) { throw InvalidOperationError("logger"); }, result));
    EXPECT_EQ(result, 0);
    // An empty logger is accepted when the command succeeds.
    EXPECT_TRUE(StreakCompetitionUiCommandGuard::TryExecute<int>([] { return 3; }, {}, result));
    EXPECT_EQ(result, 3);
}
} // namespace
} // namespace Pourwell::StreakCompetition
