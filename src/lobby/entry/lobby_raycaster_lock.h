#pragma once

#include "engine/canvas/canvas.h"

namespace Pourwell::Lobby
{
/// Keeps the canvases of a subtree from taking touches. Those that took none before are left alone.
class LobbyRaycasterLock
{
public:
    explicit LobbyRaycasterLock(Ref<SceneObject> root = {}) : _root(std::move(root)) {}

    bool IsLocked() const { return _isLocked; }
    void Apply(bool locked);

private:
    void Lock();
    void Unlock();

    Ref<SceneObject> _root;
    std::vector<Ref<Canvas>> _locked;
    bool _isLocked = false;
};
} // namespace Pourwell::Lobby
