/*
 * Holds one subscription at a time: Listen stops the old one first, so grains are never heard from
 * two sessions or twice from one.
 */
#include "board_view/feedback/diru_flow_listener.h"

#include "simulation/session/game_session.h"

namespace Pourwell::View
{
void DiruFlowListener::Stop()
{
    if (_session)
        _session->DiruSuctioned.Remove(this);
    _session = {};
    SetEnabled(false);
}

void DiruFlowListener::Listen(Core::GameSession& session)
{
    Stop();
    _session = session;
    session.DiruSuctioned.Add(this, &DiruFlowListener::OnDiruSuctioned);
    SetEnabled(true);
}
} // namespace Pourwell::View
