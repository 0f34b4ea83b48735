#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Pourwell::View
{
/// Opens and closes the two blades of a pair of scissors. Each play interrupts the last.
class ScissorsRig final : public Component
{
public:
    static constexpr float ClosedAngle = -24.0f;
    static constexpr float OpenAngle = 10.0f;

    void Bind(SceneObject& left, SceneObject& right);
    float Angle() const { return _angle; }
    void SetAngle(float angle);

    Tween PlaySnipOnce();
    /// Snips as often as fits into the flight, and arrives open.
    void PlayFlight(float duration, int snips);
    Tween SnapClosed();
    void Kill();

private:
    void Restart();
    void AppendTurn(float angle, float seconds, Ease ease);
    void AppendSnip();

    Ref<SceneObject> _left;
    Ref<SceneObject> _right;
    float _angle = 0.0f;
    Sequence _sequence;
};
} // namespace Pourwell::View
