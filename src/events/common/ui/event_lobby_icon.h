#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Pourwell
{
class UiRect;
}

namespace Pourwell
{
/// What the live events' lobby icons share: they read their event again once a second while they are shown, and
/// the lock of a locked event shakes when the icon is tapped.
class EventLobbyIcon : public Component
{
public:
    static constexpr float RefreshSeconds = 1.0f;
    static constexpr float LockShakeAngle = 14.0f;
    static constexpr float LockShakeDuration = 0.45f;

    virtual void Refresh() = 0;

protected:
    /// The first refresh comes a whole interval after this.
    void RestartRefreshTimer() { _elapsed = 0.0f; }
    /// What shakes; until it is set the shake does nothing.
    void SetShakeTarget(Ref<UiRect> target) { _shakeTarget = std::move(target); }
    void PlayLockShake();
    /// Puts the target back at rest.
    void StopLockShake();

    void OnDisable() override;
    void OnUpdate() override;

private:
    Ref<UiRect> _shakeTarget;
    float _elapsed = 0.0f;
};
} // namespace Pourwell
