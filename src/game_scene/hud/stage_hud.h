#pragma once

#include "engine/tasks/routine.h"
#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
class UI_GameHUD;

/// Opens the stage's HUD and keeps its level, timer and progress up to date, and opens the popups of its results.
class StageHud final : public StageCollaborator
{
public:
    /// For this long after the time-out's popup has appeared whole it takes no tap: the time runs out while the player
    /// is at the board, and a tap already on its way was meant for a block, not for a continue that costs gold.
    static constexpr float TimeOutInputHoldSeconds = 1.2f;

    using StageCollaborator::StageCollaborator;

    /// Empty when it could not be opened.
    Ref<UI_GameHUD> Hud() const { return _hud; }

private:
    void OnCreate() override;

    void BindHud();
    void ShowBoard(BoardScope& board);
    void ShowTime();
    void OpenClearedPopup(const StageClearOutcome& outcome);
    Routine OpenClearedPopupNextFrame(StageClearOutcome outcome) const;
    static void ShowClearedPopup(const StageClearOutcome& outcome, bool playOpenSfx);
    void OpenFailedPopup() const;

    Ref<UI_GameHUD> _hud;
    bool _timerFrozen = false;
};
} // namespace Pourwell::Game
