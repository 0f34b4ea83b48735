#pragma once

#include "engine/scene/component.h"

namespace Pourwell
{
/// The component that starts a scene, once for each load of it.
class SceneBase : public Component
{
public:
    /// True on the call that did the work. An override begins with `if (!SceneBase::Initialize()) return false;`.
    virtual bool Initialize();

protected:
    /// Initialises once the scene is the active one. A scene that the loader waits for must do so at once instead:
    /// it becomes active only after it has said that it is ready.
    void OnStart() override;

private:
    Routine WaitActiveThenInitialize();

    bool _initialized = false;
};
} // namespace Pourwell
