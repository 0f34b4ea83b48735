/*
 * Turns touches from the input controller into session calls. A block touch runs StartGame, which
 * checks that a start is due, takes the heart, starts the session and then tells the listeners.
 */
#include "game_scene/root/stage_starter.h"

#include "app/economy/heart_system.h"
#include "app/game_events.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "game_scene/input/game_input_controller.h"
#include "simulation/session/game_session.h"

namespace Pourwell::Game
{
void StageStarter::OnCreate()
{
    _stage.Input->ContainerTouched.Add(this, &StageStarter::OnContainerTouched);
    _stage.Input->BlockTouched.Add(this, &StageStarter::StartGame);
    _stage.Input->DragStarted.Add(this, &StageStarter::OnDragStarted);
}

void StageStarter::OnContainerTouched(int containerId)
{
    // A touch whose start will be refused leaves no trace.
    if (_stage.Board && (_stage.IsStageStarted() || HasEntryHeart()))
        _stage.Session()->TouchContainer(containerId);
}

void StageStarter::OnDragStarted()
{
    if (!_stage.IsFinished())
        _stage.Run.MarkDragStarted();
}

void StageStarter::StartGame()
{
    // A board that continues the stage starts by itself, so a touch must not charge a heart for
    // it.
    if ((IsPregameTutorialActive && IsPregameTutorialActive()) || _stage.BoardContinuesStage())
        return;
    Core::GameSession* session = _stage.Session();
    if (!session || session->IsStarted() || session->State().HasEnded())
        return;

    // Paid after the checks above, so touching a started or ended session costs nothing.
    if (!TryPayHeart())
    {
        Log::Warning("[PourwellCompositionRoot] 하트가 없어 게임을 시작할 수 없다.");
        _stage.Input->CancelCurrentDrag();
        HeartMissing.RaiseGuarded();
        return;
    }
    if (!session->StartGame())
        return;
    _stage.RefreshPlayState();
    _stage.Started.RaiseGuarded();
    GameEvents::OnGameStart.RaiseGuarded();
}

bool StageStarter::CostsHeart() const
{
    return _stage.Policy.ConsumesHeart && PlayerData::IsInitialized();
}

bool StageStarter::HasEntryHeart() const
{
    if (!CostsHeart())
        return true;
    // Refreshed first, so that the count read below is up to date.
    HeartSystem::RefreshHeart();
    return HeartSystem::IsUnlimited() || PlayerData::Heart() > 0;
}

bool StageStarter::TryPayHeart()
{
    if (!CostsHeart())
        return true;
    if (!HeartSystem::UseHeart())
        return false;
    // Unlimited hearts pass UseHeart with nothing to give back on a clear. A heart really taken is
    // saved at once.
    _stage.HeartSpent = !HeartSystem::IsUnlimited();
    if (_stage.HeartSpent)
        SaveController::Save(true);
    return true;
}
} // namespace Pourwell::Game
