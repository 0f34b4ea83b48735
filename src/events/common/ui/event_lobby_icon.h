#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

#include <stop_token>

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
    /// Shows or hides the icon's own object. Hidden, it takes no frames, so it goes on reading its event once a second
    /// by a task of its own, and shows itself again as soon as its event has something for the player.
    void SetShown(bool shown);
    /// What shakes; until it is set the shake does nothing.
    void SetShakeTarget(Ref<UiRect> target) { _shakeTarget = std::move(target); }
    void PlayLockShake();
    /// Puts the target back at rest.
    void StopLockShake();

    void OnDisable() override;
    void OnUpdate() override;

private:
    Task<> RefreshWhileHidden(std::stop_token destroyed);

    Ref<UiRect> _shakeTarget;
    float _elapsed = 0.0f;
    bool _refreshingWhileHidden = false;
};
} // namespace Pourwell
