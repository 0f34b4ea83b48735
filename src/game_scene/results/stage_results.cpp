/*
 * Turns the clear or fail of a board into the next board, the end of the stage or a resumed game.
 * Each board that is built is watched through its session events, and a boundary lets only the
 * first result through until it is reset. A final clear returns the heart, records, freezes,
 * settles the economy and then tells the listeners; a fail records, freezes and tells them. A
 * continue undoes the freeze and opens the boundary again.
 */
#include "game_scene/results/stage_results.h"

#include "app/economy/game_continue_handler.h"
#include "app/economy/heart_system.h"
#include "app/economy/level_economy.h"
#include "app/game_events.h"
#include "app/player/player_data.h"
#include "app/settings/setting.h"
#include "app/stage_progression_policy.h"
#include "base/log.h"
#include "game_scene/board_build/container_views.h"
#include "game_scene/results/stage_recorder.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/board_sequence.h"

namespace Pourwell::Game
{
namespace
{
void PlayResultSound(AudioLibrarySounds sound)
{
    Setting::StopBGM();
    Setting::PlaySFX(sound);
}
} // namespace

bool StageResultCallbackBoundary::TryDispatch(const std::function<void()>& callback)
{
    // The flag is set before the callback runs, so a result raised from inside it finds the
    // boundary closed. It stays closed after an exception too, until Reset.
    if (std::exchange(_terminal, true))
        return false;
    callback();
    return true;
}

void StageResults::OnCreate()
{
    _stage.BoardBuilt.Add(this, &StageResults::Watch);
    _stage.BoardTornDown.Add(this, &StageResults::Forget);
}

void StageResults::Watch(BoardScope& board)
{
    // A new board has its own result to give; without the reset, the clear of the board before
    // would block it.
    _boundary.Reset();
    board.Session.Cleared.Add(this, [this] { _boundary.TryDispatch([this] { HandleBoardCleared(); }); });
    board.Session.Failed.Add(this, [this] { _boundary.TryDispatch([this] { HandleFailed(); }); });
}

void StageResults::Forget(BoardScope& board)
{
    board.Session.Cleared.Remove(this);
    board.Session.Failed.Remove(this);
}

void StageResults::HandleBoardCleared()
{
    if (_stage.IsFinished())
        return;
    // In a run of three boards, the first two clears go on to the next board below and the third
    // ends the stage, unless ClearsWholeStage ends it sooner.
    if (_stage.DeepRun.IsLastBoard() || ClearsWholeStage)
    {
        HandleCleared();
        return;
    }
    // The stage goes on, so input is only paused here; the Finished block and event are left to
    // Freeze.
    _stage.SetBlocked(InputBlock::Paused, true);
    _stage.CancelItemPresentations();
    _stage.BoardCleared.RaiseGuarded(*_stage.Board);
    _stage.Get<BoardSequence>().AdvanceAfterClear();
}

void StageResults::HandleCleared()
{
    // Whatever goes wrong on the way, the player keeps the clear and sees its popup.
    _stage.Clearing.RaiseGuarded();
    GiveBackEntryHeart();
    // Has to precede SettleClear, which uses the returned flag and reads the clear level this call
    // may raise.
    const bool acceptedCompetitionClear = _stage.Get<StageRecorder>().RecordClear();
    Freeze();
    const StageClearOutcome outcome = SettleClear(acceptedCompetitionClear);
    PlayResultSound(AudioLibrarySounds::GameClear);
    _stage.Cleared.RaiseGuarded(outcome);
    GameEvents::OnLevelCleared.RaiseGuarded();
}

StageClearOutcome StageResults::SettleClear(bool acceptedCompetitionClear)
{
    const int level = _stage.LevelIndex();
    // A stage mode offers its own stage again, and goes back to the lobby.
    const bool playsMode = _stage.Level.Mode() != nullptr;
    // The stage's own level is the fallback: clearing level 12 leaves 12 as the next one for a
    // mode, or when the choice fails.
    int next = level;
    if (!playsMode)
        Guarded("[PourwellCompositionRoot] Next level choice failed", [&] { next = _stage.Level.SelectAfterClear(); });
    if (_stage.Policy.AppliesProductionEconomy)
    {
        constexpr bool RefundsHeart = false;
        Guarded("[PourwellCompositionRoot] Level economy failed",
                [&] { LevelEconomy::OnLevelFinished(level, true, next, RefundsHeart, !playsMode); });
    }
    // The last value sends the player to the lobby: a mode, an accepted competition clear or the
    // progression policy is each enough.
    return {level, next, playsMode || acceptedCompetitionClear || ReturnsToLobbyAfterClear()};
}

void StageResults::GiveBackEntryHeart()
{
    // Before the records: each of them may save, and a kill after any save that keeps the clear must not lose its
    // heart.
    if (_stage.Policy.AppliesProductionEconomy && std::exchange(_stage.HeartSpent, false))
        Guarded("[PourwellCompositionRoot] Heart refund failed", [] { HeartSystem::RefundHeart(); });
}

bool StageResults::ReturnsToLobbyAfterClear() const
{
    const int level = _stage.LevelIndex();
    // Without player data the level itself stands in for the highest one, so the policy compares
    // it with itself.
    const int highest = PlayerData::IsInitialized() ? PlayerData::ClearLevel() : level;
    return _stage.Policy.PersistsProductionProgress && StageProgressionPolicy::ReturnsToLobbyAfterClear(level, highest);
}

void StageResults::HandleFailed()
{
    if (_stage.IsFinished())
        return;
    _stage.Failing.RaiseGuarded();
    // Recorded before Freeze because the recorder passes on whether the stage is finished.
    _stage.Get<StageRecorder>().RecordFail();
    Freeze();
    PlayResultSound(AudioLibrarySounds::GameOver);
    _stage.Failed.RaiseGuarded();
    GameEvents::OnLevelFailed.RaiseGuarded();
}

void StageResults::Freeze()
{
    if (_stage.IsFinished())
        return;
    // The guard covers only the stopping, so Finished is raised even when a step in here throws.
    Guarded("[PourwellCompositionRoot] Stopping the board failed", [this] {
        _stage.SetBlocked(InputBlock::Finished, true);
        _stage.CancelItemPresentations();
        if (Core::GameSession* session = _stage.Session())
        {
            session->State().SetItemPresentationPaused(false);
            session->CancelFocusedFill();
            SetContainersInteractable(false);
        }
    });
    _stage.Finished.RaiseGuarded();
}

bool StageResults::TryResume()
{
    Core::GameSession* session = _stage.Session();
    // Nothing has been changed yet at this point, so a refused continue leaves the stage frozen as
    // it was.
    if (!session || !session->TryContinue(GameContinueHandler::ContinueBonusSeconds))
        return false;
    _stage.Get<StageRecorder>().RecordContinue();
    // The fail closed the boundary, and continuing builds no new board that would reset it. Left
    // closed, it would drop the next clear or fail of this board.
    _boundary.Reset();
    SetContainersInteractable(true);
    _stage.SetBlocked(InputBlock::Finished, false);
    _stage.Continued.RaiseGuarded();
    Setting::StopSFX(AudioLibrarySounds::GameOver);
    Setting::PlayBGM(AudioLibraryMusic::BGM);
    return true;
}

void StageResults::SetContainersInteractable(bool interactable)
{
    // Needs a board: both callers check for a session first. Entries without a view are skipped.
    for (const auto& [id, view] : _stage.Board->Views)
    {
        if (view)
            SetContainerInteractable(*view, interactable);
    }
}
} // namespace Pourwell::Game
