/*
 * Connects the stage to its HUD and to the popups of its results. Stage events become HUD calls
 * for time, progress and cleared boards, while the HUD sends back pausing and access to the
 * developer menu. The popups are hooked up before the HUD is opened and do not depend on it; the
 * rest is bound only once the panel is there. Each board that is built is wired anew, because the
 * timer hook and the bonus event belong to that board.
 */
#include "game_scene/hud/stage_hud.h"

#include "app/root/game_services.h"
#include "engine/tasks/wait.h"
#include "game_scene/board_build/transfer_flights.h"
#include "game_scene/results/stage_participants.h"
#include "game_scene/root/board_camera.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/capture_mode.h"
#include "game_scene/root/stage_dev_actions.h"
#include "game_scene/root/stage_dev_menu.h"
#include "game_scene/root/stage_starter.h"
#include "game_scene/ui/exit/stage_exit.h"
#include "game_scene/ui/fail/stage_failed_popup.h"
#include "game_scene/ui/hud/ui_game_hud.h"
#include "game_scene/ui/popups/stage_cleared_popup.h"
#include "ui/banner_ad_space.h"

namespace Pourwell::Game
{
void StageHud::OnCreate()
{
    _stage.Cleared.Add(this, &StageHud::OpenClearedPopup);
    _stage.Failed.Add(this, &StageHud::OpenFailedPopup);
    _stage.Get<StageStarter>().HeartMissing.Add(this, [this] { StageExit::OpenHeartRefill(_stage.LevelIndex()); });

    _hud = GameServices::UI().OpenPanel<UI_GameHUD>();
    if (_hud)
        BindHud();
}

void StageHud::BindHud()
{
    // The round goes to the HUD one lower than it is stored, so round 3 is passed as 2.
    if (const std::optional<StageModeRound>& round = _stage.Stakes().modeRound)
        _hud->SetRound(_stage.LevelIndex(), round->round - 1);
    else
        _hud->SetLevel(_stage.LevelIndex());
    _hud->SetDifficulty(_stage.Difficulty());
    _hud->SetBoardProgress(_stage.DeepRun.BoardIndex(), _stage.DeepRun.BoardCount());
    _hud->SetUiHidden(CaptureMode::Current().uiHidden);
    // The HUD asked for the banner as it opened; the play screen hidden for captures hides that too.
    if (CaptureMode::Current().uiHidden)
        BannerAdSpace::Hide();
    _hud->PauseChanged.Add(this, [this](bool paused) { _stage.SetBlocked(InputBlock::Paused, paused); });
    _hud->DevAccessClicked.Add(this, [this] { _stage.Get<StageDevMenu>().RegisterAccess(); });

    // The HUD itself is the listener here, for later changes; the state at the start was set
    // above.
    _stage.Get<StageDevActions>().UiHiddenChanged.Add(_hud.Get(), &UI_GameHUD::SetUiHidden);
    // The camera calls this whenever it measures, so it holds its own reference to the HUD.
    // Without a HUD or without insets the answer is empty; otherwise only the top and bottom are
    // passed on.
    _stage.Get<BoardCamera>().MeasureHud = [hud = _hud]() -> std::optional<ReservedPixels> {
        const auto insets = hud ? hud->TryGetBoardBlockingInsets() : std::nullopt;
        return insets ? std::optional(ReservedPixels{insets->top, insets->bottom}) : std::nullopt;
    };
    _stage.BoardBuilt.Add(this, &StageHud::ShowBoard);
    _stage.BoardCleared.Add(this, [this](BoardScope&) { _hud->PlayDeepBoardCleared(_stage.DeepRun.BoardIndex()); });
    _stage.Ticked.Add(this, &StageHud::ShowTime);
    // A last refresh, so that the final time is shown even if no tick follows.
    _stage.Finished.Add(this, &StageHud::ShowTime);
}

void StageHud::ShowBoard(BoardScope& board)
{
    _hud->SetBoardProgress(_stage.DeepRun.BoardIndex(), _stage.DeepRun.BoardCount());
    // Shows the new board's time at once instead of leaving the old values until the next tick.
    ShowTime();
    // Asked when a clock sets off, so the position is that of the moment. Without a camera it is
    // empty, and TransferFlights then drops the clock.
    board.Object().Get<TransferFlights>()->TimerWorldPosition = [this]() -> std::optional<Vec2> {
        return _stage.MainCamera ? std::optional(_hud->TimerWorldPosition(*_stage.MainCamera)) : std::nullopt;
    };
    board.Session.TimeBonusTransferCompleted.Add(this, [this](const Core::PendingTimeBonusTransfer& transfer) {
        _hud->PlayTimeBonusAdded(transfer.BonusSeconds);
    });
}

void StageHud::ShowTime()
{
    const Core::GameSession* session = _stage.Session();
    if (!session)
        return;
    _hud->SetRemainingSeconds(session->State().RemainingSeconds());
    _hud->SetFreezeProgress(session->State().FreezeProgress(), session->State().FreezeRemainingSeconds());
    // The frost is put on by the item's effect; it must come off when the freeze runs out.
    if (const bool frozen = session->State().IsTimerFrozen(); frozen != _timerFrozen)
    {
        // Remembers what the HUD was last told, so that it hears only of changes and not of every
        // tick.
        _timerFrozen = frozen;
        _hud->SetFreezeActive(frozen);
    }
}

void StageHud::OpenClearedPopup(const StageClearOutcome& outcome)
{
    // The frame of the clear records and saves it; the popup opens in the next, so that no one frame carries both.
    StartRoutine(OpenClearedPopupNextFrame(outcome));
}

// Takes the outcome by value, because the routine resumes a frame later, when the caller's
// reference may no longer be valid.
Routine StageHud::OpenClearedPopupNextFrame(StageClearOutcome outcome) const
{
    co_await Wait::NextFrame();
    // The clear's sound has just played: the popup plays its own only when the ranking came before it.
    const std::optional<ClearRankingShow> ranking = _stage.Get<StageParticipants>().ClearRanking();
    // Copies the outcome and calls a static method, so it does not need this object when the
    // ranking calls it later.
    const auto openAfterRanking = [outcome] { ShowClearedPopup(outcome, true); };
    // A ranking that opens takes over and shows the popup through the callback. Without one, or
    // when it reports that it did not open, the popup is shown directly below.
    if (ranking && ranking->open && ranking->open(openAfterRanking))
        co_return;
    ShowClearedPopup(outcome, false);
}

void StageHud::ShowClearedPopup(const StageClearOutcome& outcome, bool playOpenSfx)
{
    if (const Ref<StageClearedPopup> popup = GameServices::UI().OpenPopup<StageClearedPopup>())
        popup->SetResult(outcome.clearedLevel, outcome.nextLevel, outcome.returnsToLobby, playOpenSfx);
}

void StageHud::OpenFailedPopup() const
{
    if (const Ref<StageFailedPopup> popup = GameServices::UI().OpenPopup<StageFailedPopup>())
    {
        popup->SetResult(_stage.LevelIndex());
        popup->HoldInputOnceOpenFor(TimeOutInputHoldSeconds);
    }
}
} // namespace Pourwell::Game
