/*
 * Switches off input on a subtree's canvases and later restores just those it switched off.
 */
#include "lobby/entry/lobby_raycaster_lock.h"

namespace Pourwell::Lobby
{
void LobbyRaycasterLock::Apply(bool locked)
{
    // Locking twice in a row would find no canvas still taking input and replace the list with an
    // empty one.
    if (std::exchange(_isLocked, locked) == locked)
        return;
    if (locked)
        Lock();
    else
        Unlock();
}

void LobbyRaycasterLock::Lock()
{
    if (!_root)
        return;
    _locked = _root->GetAllInChildren<Canvas>(Search::IncludeInactive);
    std::erase_if(_locked, [](const Ref<Canvas>& canvas) { return !canvas->ReceivesInput(); });
    for (const Ref<Canvas>& canvas : _locked)
        canvas->SetReceivesInput(false);
}

void LobbyRaycasterLock::Unlock()
{
    for (const Ref<Canvas>& canvas : std::exchange(_locked, {}))
    {
        if (canvas)
            canvas->SetReceivesInput(true);
    }
}
} // namespace Pourwell::Lobby
