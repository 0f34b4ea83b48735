/*
 * Carries out the developer menu's requests on the running stage and answers each with a result
 * and a message to show. Requests check first whether the stage is in a state that allows them,
 * then act through the session, the board sequence or the camera. A forced failure may have to
 * wait for an item; it is then remembered and completed by the frame update.
 */
#include "game_scene/root/stage_dev_actions.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "game_scene/results/stage_results.h"
#include "game_scene/root/board_camera.h"
#include "game_scene/root/board_sequence.h"
#include "game_scene/root/capture_mode.h"
#include "game_scene/root/stage_starter.h"
#include "simulation/session/game_session.h"
#include "ui/banner_ad_space.h"

namespace Pourwell::Game
{
namespace
{
constexpr const char* AlreadyEnded = "이미 종료된 게임입니다";
constexpr const char* NotDeep = "심층 스테이지가 아닙니다";

DevActionResult Outcome(bool succeeded, std::string done, std::string failed)
{
    return {succeeded, succeeded ? std::move(done) : std::move(failed)};
}
} // namespace

// Zero stands for no board as well as for no time left.
float StageDevActions::RemainingSeconds() const
{
    return _stage.Board ? _stage.Session()->State().RemainingSeconds() : 0.0f;
}

std::optional<std::string> StageDevActions::DeepBoardProgress() const
{
    // The index counts from 0 and the text from 1: index 0 of 3 boards reads "1/3".
    return IsDeep() ? std::optional(Format("{0}/{1}", DeepBoardIndex() + 1, DeepBoardCount())) : std::nullopt;
}

int StageDevActions::DeepBoardCount() const
{
    return IsDeep() ? _stage.DeepRun.BoardCount() : 0;
}

int StageDevActions::DeepBoardIndex() const
{
    return IsDeep() ? _stage.DeepRun.BoardIndex() : -1;
}

bool StageDevActions::CanSkipDeepBoard() const
{
    // Without a session the answer is false and the run's rules are not consulted.
    const Core::GameSession* session = _stage.Session();
    return session && Core::DeepStageRun::CanChangeBoardNow(IsDeep(), true, _stage.IsFinished(),
                                                            session->State().IsCleared(), session->State().IsFailed(),
                                                            _stage.IsBlockedBy(InputBlock::BoardTransition),
                                                            _stage.IsBlockedBy(InputBlock::StageEntry));
}

bool StageDevActions::IsItemAtWork() const
{
    // A paused timer is taken as the sign of an item at work. The session is used unchecked, so
    // callers first make sure that there is one.
    return _stage.Session()->IsTimerPaused();
}

// Returns the reason for a refusal, or nothing if the request may go on. Past this check callers
// can use the session freely.
std::optional<DevActionResult> StageDevActions::RefuseUnlessLive(const char* endedMessage) const
{
    if (!_stage.Board)
        return DevActionResult::Fail("게임 세션이 준비되지 않았습니다");
    if (_stage.Session()->State().HasEnded())
        return DevActionResult::Fail(endedMessage);
    return std::nullopt;
}

DevActionResult StageDevActions::RequestForceClear()
{
    if (const std::optional<DevActionResult> refusal = RefuseUnlessLive(AlreadyEnded))
        return *refusal;
    StageResults& results = _stage.Get<StageResults>();
    // Raised only around the forced clear and lowered right after it, so it does not affect later
    // clears. SkipDeepBoard makes the same session call without it.
    results.ClearsWholeStage = true;
    const bool cleared = _stage.Session()->DebugForceClear();
    results.ClearsWholeStage = false;
    return Outcome(cleared, "게임을 즉시 클리어했습니다", "게임을 클리어하지 못했습니다");
}

DevActionResult StageDevActions::RequestForceFail()
{
    if (const std::optional<DevActionResult> refusal = RefuseUnlessLive(AlreadyEnded))
        return *refusal;
    // Play fails no run before its first touch, which takes its heart and begins its attempt: this begins it so.
    if (!_stage.IsStageStarted())
        _stage.Get<StageStarter>().StartGame();
    // Asked again because the start can fail, for instance when StartGame is refused; the run is
    // then not failed either.
    if (!_stage.IsStageStarted())
        return DevActionResult::Fail("게임을 시작할 수 없어 실패 처리하지 못했습니다");
    if (IsItemAtWork())
    {
        // Keeps the session itself rather than a flag, so that the waiting failure cannot strike
        // the session of a later board.
        _failAfterItem = _stage.Session();
        return DevActionResult::Done("아이템이 끝나면 실패 처리합니다");
    }
    return Outcome(_stage.Session()->DebugForceFail(), "게임을 즉시 실패 처리했습니다",
                   "게임을 실패 처리하지 못했습니다");
}

void StageDevActions::OnUpdate()
{
    if (!_failAfterItem)
        return;
    Core::GameSession* session = _stage.Session();
    // The request lapses if the board has changed or the session has ended by other means. A
    // missing session differs from the remembered one, so it is caught before it would be used.
    if (session != _failAfterItem || session->State().HasEnded())
        _failAfterItem = nullptr;
    else if (!IsItemAtWork())
    {
        // Cleared before the failure is forced, so that the request is spent whatever follows from
        // it.
        _failAfterItem = nullptr;
        session->DebugForceFail();
    }
}

DevActionResult StageDevActions::SkipDeepBoard()
{
    if (!CanSkipDeepBoard())
        return DevActionResult::Fail(IsDeep() ? "지금은 보드를 건너뛸 수 없습니다" : NotDeep);
    // Chosen before the clear, so that it describes the board being skipped and not one that
    // follows.
    const char* done =
        _stage.DeepRun.IsLastBoard() ? "마지막 보드 — 스테이지를 클리어했습니다" : "다음 보드로 이동합니다";
    return Outcome(_stage.Session()->DebugForceClear(), done, "보드를 건너뛰지 못했습니다");
}

DevActionResult StageDevActions::JumpToDeepBoard(int boardIndex)
{
    if (!CanJumpToDeepBoard())
        return DevActionResult::Fail(IsDeep() ? "지금은 보드를 이동할 수 없습니다" : NotDeep);
    if (!_stage.Get<BoardSequence>().TryJumpToBoard(boardIndex))
        return DevActionResult::Fail("이동할 수 없는 보드입니다");
    // Board index 2 is announced as board 3.
    return DevActionResult::Done(Format("{0}번 보드로 이동합니다", boardIndex + 1));
}

DevActionResult StageDevActions::ChangeTime(float deltaSeconds)
{
    if (const std::optional<DevActionResult> refusal = RefuseUnlessLive("종료된 게임의 시간은 변경할 수 없습니다"))
        return *refusal;
    // Only a change that uses up all the time needs a started stage and no item at work. With 30
    // seconds left, -30 is checked here, while -20 leaves 10 and passes straight on.
    if (RemainingSeconds() + deltaSeconds <= 0.0f)
    {
        if (!_stage.IsStageStarted())
            return DevActionResult::Fail("게임을 시작한 뒤에 시간을 모두 줄일 수 있습니다");
        if (IsItemAtWork())
            return DevActionResult::Fail("아이템이 끝난 뒤에 시간을 모두 줄일 수 있습니다");
    }
    _stage.Session()->DebugAdjustRemainingTime(deltaSeconds);
    // The time is read again after the change, so the message shows what the session really has
    // left.
    return DevActionResult::Done(Format("남은 시간을 {0:0.#}초로 변경했습니다", RemainingSeconds()));
}

DevActionResult StageDevActions::ChangeUiHidden(bool hidden)
{
    // An exception on the way is caught by Guarded and becomes the failure message. The switch is
    // set first, because the refit at the end of ShowBanner reads it to decide which bars to keep
    // clear of.
    const bool applied = Guarded("[DevMenu] UI 표시 상태 변경 실패", [&] {
        CaptureMode::Current().uiHidden = hidden;
        UiHiddenChanged.Raise(hidden);
        ShowBanner(!hidden && !PlayerData::AdsRemove());
    });
    return Outcome(applied, hidden ? "UI를 숨겼습니다" : "UI를 표시했습니다", "UI 표시 상태를 변경하지 못했습니다");
}

void StageDevActions::RefreshAdsRemoved(bool removed)
{
    // The banner shows only if ads are not removed and the UI is not hidden, the same rule as in
    // ChangeUiHidden. Here the new state comes from the parameter, not from the player's data.
    ShowBanner(!removed && !CaptureMode::Current().uiHidden);
}

void StageDevActions::ShowBanner(bool show)
{
    if (show)
        BannerAdSpace::Show();
    else
        BannerAdSpace::Hide();
    // Refits at once for the changed banner. This also works after the stage has finished, when
    // BoardCamera's own update no longer reacts to changed reserves.
    _stage.Get<BoardCamera>().FitCamera();
}
} // namespace Pourwell::Game
