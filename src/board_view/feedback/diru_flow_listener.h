#pragma once

#include "engine/scene/component.h"

namespace Pourwell::Core
{
class GameSession;
}

namespace Pourwell::View
{
/// A component that hears of the grains that one session draws into its containers. It is enabled only meanwhile.
class DiruFlowListener : public Component
{
public:
    /// Forgets the session.
    void Stop();

protected:
    void OnAttach() override { SetEnabled(false); }
    /// In place of the session before.
    void Listen(Core::GameSession& session);
    virtual void OnDiruSuctioned(int grainCount) = 0;

private:
    Ref<Core::GameSession> _session;
};
} // namespace Pourwell::View
