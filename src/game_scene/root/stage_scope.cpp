/*
 * Keeps the reasons that block input and derives from them, and from the board's session, whether
 * the input controller is on.
 */
#include "game_scene/root/stage_scope.h"

#include "game_scene/input/game_input_controller.h"
#include "game_scene/root/board_scope.h"

namespace Pourwell::Game
{
// Level is declared before Policy and DeepRun, so it is loaded when they read it.
StageScope::StageScope() : Policy(StageSessionPolicy::For(Level.Source())), DeepRun(Level.Data()) {}

Core::GameSession* StageScope::Session() const
{
    return Board ? &Board->Session : nullptr;
}

bool StageScope::IsStageStarted() const
{
    return Board && (BoardCarriesTime || DeepRun.HasStageStarted(Board->Session.IsStarted()));
}

void StageScope::SetBlocked(InputBlock reason, bool blocked)
{
    // Reasons are independent: with Paused and DevMenu set, lifting one leaves input off. Setting
    // a reason twice raises nothing.
    const bool changed = blocked ? _blocks.insert(reason).second : _blocks.erase(reason) > 0;
    if (!changed)
        return;
    BlockChanged.RaiseGuarded(reason, blocked);
    RefreshPlayState();
}

void StageScope::CancelItemPresentations()
{
    for (const InputBlock reason : {InputBlock::SplitImpact, InputBlock::MagnetSuction, InputBlock::VacuumSweep})
        SetBlocked(reason, false);
}

void StageScope::RefreshPlayState()
{
    // Not every pause of the timer: that of a container which finishes by itself must not end the player's drag.
    if (Input)
        Input->SetEnabled(_blocks.empty() && !(Board && Board->Session.State().IsItemPresentationPaused()));
    PlayStateChanged.RaiseGuarded();
}
} // namespace Pourwell::Game
