/*
 * Passes pointer reports on to the subscribers of three events. The Report methods go through one
 * private relay, so a single switch governs them all. Leaving a scene drops the subscribers, so
 * the next scene has to subscribe again.
 */
#pragma once

#include "app/managers/manager.h"
#include "base/event.h"
#include "base/vectors.h"

namespace Pourwell
{
/// Relays pointer reports, in screen pixels, to its listeners. While it is disabled, reports are dropped.
class InputManager final : public ContentManager
{
public:
    Event<Vec2> OnPointerDown;
    Event<Vec2> OnPointerDrag;
    Event<Vec2> OnPointerUp;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    void ReportPointerDown(Vec2 screenPos) const { Relay(OnPointerDown, screenPos); }
    void ReportPointerDrag(Vec2 screenPos) const { Relay(OnPointerDrag, screenPos); }
    void ReportPointerUp(Vec2 screenPos) const { Relay(OnPointerUp, screenPos); }

    void Clear() override
    {
        // Only the listeners go; the enabled switch keeps its value across scenes.
        OnPointerDown.Clear();
        OnPointerDrag.Clear();
        OnPointerUp.Clear();
    }

private:
    void Relay(const Event<Vec2>& event, Vec2 screenPos) const
    {
        // The switch is read for each report, so disabling between a down and its up means that
        // listeners never get that up.
        if (_enabled)
            event.Raise(screenPos);
    }

    bool _enabled = true;
};
} // namespace Pourwell
