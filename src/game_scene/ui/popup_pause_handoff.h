#pragma once

#include "ui/ui_popup.h"

namespace Pourwell::Game::PopupPauseHandoff
{
/// Keeps the game paused while one popup gives way to another: the owner's resume waits for the replacement's close.
template <typename Owner>
void Transfer(UI_Popup& current, UI_Popup& replacement, Owner* owner, void (Owner::*resume)())
{
    current.OnClosed.Remove(owner, resume);
    replacement.OnClosed.Add(owner, resume);
}
} // namespace Pourwell::Game::PopupPauseHandoff
