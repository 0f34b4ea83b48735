/*
 * Turns the stage's events into calls on one attempt tracker. OnCreate makes the tracker and
 * subscribes only where the policy tracks analytics; elsewhere the attempt checks stay false.
 * BeginStageAnalytics opens the attempt, the handlers feed it while it is unfinished, and End
 * closes it. The tracker's clock must stand still while the stage is paused or the app is away, so
 * both causes meet in RefreshAnalyticsPauseState.
 */
#include "game_scene/results/stage_analytics.h"

#include "analytics/game_event_tracker.h"
#include "base/strings.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/items/stage_items.h"
#include "game_scene/results/stage_participants.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "platform/campaign/campaign_resolver.h"

namespace Pourwell::Game
{
namespace
{
using Analytics::GameEventTracker;
using Analytics::StageEndResult;

/// The stage mode's content first, then those of the live events that the stage is played for.
std::string ActiveContents(const StageMode* mode, const std::vector<std::string>& participantContents)
{
    std::vector<std::string> contents;
    if (mode)
        contents.push_back(mode->analyticsContent);
    contents.insert(contents.end(), participantContents.begin(), participantContents.end());
    // A mode's "a" with participants "b" and "c" gives "a,b,c"; with no contents at all the answer
    // is "none".
    return contents.empty() ? "none" : Join(contents, ",");
}

/// The round and the lap of a stage mode's round, which the analytics report; none for a main level.
std::optional<StageModeRound> ReportedRound(const StageStakes& stakes)
{
    // A round below 1 counts as no round, while a lap below 1 is raised: round 3 with lap 0 is
    // reported as round 3, lap 1.
    if (!stakes.modeRound || stakes.modeRound->round < 1)
        return std::nullopt;
    return StageModeRound{.round = stakes.modeRound->round, .lap = std::max(1, stakes.modeRound->lap)};
}
} // namespace

Platform::AdStageContext StageAnalytics::GetAdStageContext()
{
    const Ref<StageScope> stage = PourwellCompositionRoot::Stage();
    // OnCreate makes the tracker under this same policy, so the test must come before the tracker
    // is dereferenced below.
    if (!stage || !stage->Policy.TracksAnalytics)
        return {};
    return {stage->LevelIndex(), stage->Get<StageAnalytics>()._tracker->AttemptId()};
}

std::optional<std::int64_t> StageAnalytics::ActiveAttemptId() const
{
    return IsAttemptActive() ? std::optional(_tracker->AttemptId()) : std::nullopt;
}

void StageAnalytics::ReportFailureOffer(int price, Analytics::ContinuePriceAvailability availability, bool adOffered)
{
    if (IsAttemptActive())
        _tracker->ReportFailureOffer(price, availability, adOffered);
}

void StageAnalytics::End(StageEndResult result, bool clearDoubled)
{
    // Tested before the attempt is, so a wrong combination throws even when there is nothing left
    // to end.
    if (clearDoubled && result != StageEndResult::Clear)
        throw ArgumentError("Non-clear stage end must not include doubleTaken.");
    if (!IsAttemptActive())
        return;

    const Core::GameSession* session = _stage.Session();
    // Without a session the remaining time is 0, and a negative time is raised to 0.
    const double remainSeconds = session ? std::max(0.0f, session->State().RemainingSeconds()) : 0.0f;
    // A clear or a failure can end without a session. Other results need the session's fill rate
    // and throw without it.
    if (result == StageEndResult::Clear)
        _tracker->EndClear(clearDoubled, remainSeconds);
    else if (result == StageEndResult::RetryFail || result == StageEndResult::ExitFail)
        _tracker->EndFailure(result, remainSeconds);
    else if (session)
        _tracker->EndMidgame(result, session->AnalyticsFillRatePercent(), remainSeconds);
    else
        throw InvalidOperationError("A game session is required for a midgame stage end.");
    // Reached only by the call that ended the attempt; later ones have returned above.
    Platform::CampaignResolver::OnStageEnded();
}

void StageAnalytics::OnCreate()
{
    // Bound before the policy is tested, so an untracked stage is bound too and answers false from
    // TracksAnalytics.
    StageAttempt::Bind(this);
    if (!_stage.Policy.TracksAnalytics)
        return;
    _tracker.emplace();
    // Rounds of a stage mode are not counted as level attempts; OnClearing leaves out their level
    // clear in the same way.
    if (!_stage.Stakes().modeRound)
        GameEventTracker::LevelAttempt(_stage.LevelIndex());

    _stage.Started.Add(this, &StageAnalytics::BeginStageAnalytics);
    _stage.BlockChanged.Add(this, [this](InputBlock reason, bool) {
        // The blocked flag can be ignored, as the refresh asks the stage itself whether it is
        // paused.
        if (reason == InputBlock::Paused)
            RefreshAnalyticsPauseState();
    });
    _stage.Input->DragStarted.Add(this, &StageAnalytics::OnDragStarted);
    _stage.Input->DragEnded.Add(this, &StageAnalytics::OnDragEnded);
    _stage.Get<StageItems>().Applied.Add(this, &StageAnalytics::OnItemApplied);
    _stage.BoardCleared.Add(this, &StageAnalytics::OnBoardCleared);
    _stage.Clearing.Add(this, &StageAnalytics::OnClearing);
    _stage.Failing.Add(this, &StageAnalytics::OnFailing);
    _stage.Continued.Add(this, &StageAnalytics::OnContinued);
}

void StageAnalytics::OnApplicationPause(bool paused)
{
    _applicationPaused = paused;
    RefreshAnalyticsPauseState();
}

void StageAnalytics::BeginStageAnalytics()
{
    // The id stays set after the end, so a later start does not open a second attempt.
    if (HasAttemptBegun())
        return;
    const std::optional<double> dragStartedAt = std::exchange(_pendingDragStartedAt, std::nullopt);
    _tracker->SetStakes(_stage.Stakes());
    const int level = _stage.LevelIndex();
    const int timeLimit = _stage.Level.Data()->TimeLimit;
    const std::string contents =
        ActiveContents(_stage.Level.Mode(), _stage.Get<StageParticipants>().AnalyticsContents());
    if (const std::optional<StageModeRound> round = ReportedRound(_stage.Stakes()))
        _tracker->Begin(level, timeLimit, contents, dragStartedAt, {round->round, round->lap}, _stage.Level.Content());
    else
        _tracker->Begin(level, timeLimit, contents, dragStartedAt, {}, _stage.Level.Content());
    // OnDragStarted only noted the time of a drag that came before the attempt. It is recorded
    // here with that earlier time, now that there is an attempt to hold it.
    if (dragStartedAt)
        _tracker->RecordDragStarted(*dragStartedAt);
    // A pause from before the attempt was ignored by the refresh and has to be applied now.
    RefreshAnalyticsPauseState();
}

void StageAnalytics::RefreshAnalyticsPauseState()
{
    // Either cause is enough: when the app comes back under an open pause popup, the clock stays
    // stopped.
    if (IsAttemptActive())
        _tracker->SetPaused(_stage.IsBlockedBy(InputBlock::Paused) || _applicationPaused);
}

void StageAnalytics::RecordEvenIfPaused(const std::function<void()>& record)
{
    if (!IsAttemptActive())
        return;
    // The pause is lifted just for the record and set again by the refresh below. If the clock
    // still does not run, something other than a pause stopped it and the record is dropped.
    _tracker->SetPaused(false);
    if (_tracker->IsTimerRunning())
        record();
    RefreshAnalyticsPauseState();
}

void StageAnalytics::OnDragStarted()
{
    // Before the attempt only the moment is kept, for BeginStageAnalytics to pick up.
    if (!HasAttemptBegun())
        _pendingDragStartedAt = _tracker->CaptureMonotonicSeconds();
    else if (_tracker->IsTimerRunning())
        _tracker->RecordDragStarted();
}

void StageAnalytics::OnDragEnded()
{
    // A drag that ends before the attempt begins is forgotten, so the attempt does not start with
    // it.
    _pendingDragStartedAt.reset();
    if (IsAttemptActive())
        _tracker->RecordDragEnded();
}

void StageAnalytics::OnItemApplied(Core::DiruItemType item)
{
    // Needs a real item, since the mapping is empty for others and is dereferenced here.
    RecordEvenIfPaused([&] { _tracker->RecordItemUse(*StageItems::TryMapAnalyticsItem(item)); });
}

void StageAnalytics::OnBoardCleared(BoardScope& board) const
{
    // Whole seconds are reported, rounded down: 12.9 left becomes 12.
    GameEventTracker::DeepBoardClear(_stage.LevelIndex(), _stage.DeepRun.BoardIndex(),
                                     FloorToInt(board.Session.State().RemainingSeconds()));
}

void StageAnalytics::OnClearing()
{
    // Marks the clear but leaves the attempt open; End closes it later.
    RecordEvenIfPaused([this] { _tracker->MarkClear(); });
    if (!_stage.Stakes().modeRound)
        GameEventTracker::LevelClear(_stage.LevelIndex());
}

void StageAnalytics::OnFailing()
{
    // The fill rate is taken now, at the moment of failing, because EndFailure is given only the
    // result and the time.
    RecordEvenIfPaused([this] { _tracker->MarkFailure(_stage.Session()->AnalyticsFillRatePercent()); });
}

void StageAnalytics::OnContinued()
{
    if (IsAttemptActive())
        _tracker->ResumeAfterContinue();
    // Applied after the attempt resumes, so a pause that still holds stops the clock again.
    RefreshAnalyticsPauseState();
    GameEventTracker::LevelContinue(_stage.LevelIndex());
}
} // namespace Pourwell::Game
