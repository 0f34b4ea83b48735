/*
 * Keeps a lobby icon refreshing through frame updates while it is active and through a task while
 * it is hidden. SetShown hands over between the two, and disabling the icon also ends its lock
 * shake.
 */
#include "events/common/ui/event_lobby_icon.h"

#include "engine/canvas/ui_rect.h"
#include "engine/scene/time.h"
#include "engine/tasks/wait.h"
#include "engine/tween/tween.h"

namespace Pourwell
{
void EventLobbyIcon::PlayLockShake()
{
    if (!_shakeTarget)
        return;
    // Restores the rest pose first, so a repeated tap does not start its punches from a
    // half-turned, scaled target.
    StopLockShake();
    SceneObject& target = _shakeTarget->Object();
    Tween::PunchRotation(target, LockShakeAngle, LockShakeDuration, 10, 0.8f).Unscaled();
    Tween::PunchScale(target, {0.1f, 0.1f}, LockShakeDuration, 8, 0.8f).Unscaled();
}

void EventLobbyIcon::StopLockShake()
{
    if (!_shakeTarget)
        return;
    SceneObject& target = _shakeTarget->Object();
    Tween::KillAll(target);
    target.SetLocalRotation(0.0f);
    target.SetLocalScale(1.0f);
}

void EventLobbyIcon::SetShown(bool shown)
{
    if (Object().IsActiveSelf() != shown)
        SetActive(shown);
    // The exchange lets repeated hides share one running loop.
    if (!shown && !std::exchange(_refreshingWhileHidden, true))
        RefreshWhileHidden(DestroyToken());
}

Task<> EventLobbyIcon::RefreshWhileHidden(std::stop_token destroyed)
{
    while (!Object().IsActiveSelf())
    {
        co_await Wait::RealSeconds(RefreshSeconds, destroyed);
        // The icon may have been shown during the wait, and then OnUpdate does the refreshing.
        if (!Object().IsActiveSelf())
            Refresh();
    }
    _refreshingWhileHidden = false;
}

void EventLobbyIcon::OnDisable()
{
    StopLockShake();
}

void EventLobbyIcon::OnUpdate()
{
    _elapsed += Time::UnscaledDelta();
    if (_elapsed < RefreshSeconds)
        return;
    _elapsed = 0.0f;
    Refresh();
}
} // namespace Pourwell
