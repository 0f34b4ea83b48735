/*
 * Takes a component through its life. Whoever changes the enabled, active or dying state does so
 * first and then calls Refresh, which compares it with what was last reported and makes the
 * callbacks that are due. Routines are tied to the same state and stop as soon as Refresh finds
 * the object inactive.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/scene_world.h"

#include <utility>

namespace Pourwell
{
Component::Component() = default;
Component::~Component() = default;

SceneObject& Component::Object() const
{
    if (!_object)
        throw InvalidOperationError("The component is on no object yet.");
    return *_object;
}

void Component::OnFixedUpdate()
{
    _lackedUpdates |= LacksFixedUpdate;
}

void Component::OnUpdate()
{
    _lackedUpdates |= LacksUpdate;
}

void Component::OnLateUpdate()
{
    _lackedUpdates |= LacksLateUpdate;
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    if (_object)
        Refresh();
}

void Component::DestroyComponent()
{
    if (IsAlive())
        SceneWorld::Get().DestroyLater(*this);
}

std::stop_token Component::DestroyToken()
{
    // The stop state is made only on first request. A token requested after destruction has begun
    // is already stopped.
    if (!_destroySource.stop_possible())
        _destroySource = std::stop_source();
    if (_dying)
        _destroySource.request_stop();
    return _destroySource.get_token();
}

Routine Component::StartRoutine(Routine routine)
{
    if (_dying || !Object().IsActiveInHierarchy())
        return {};
    std::erase_if(_routines, [](const Routine& each) { return !each.IsRunning(); });
    // Listed before it starts, so that StopAllRoutines also reaches it if its first stretch
    // deactivates the object.
    _routines.push_back(routine);
    routine.Start();
    return routine;
}

void Component::StopAllRoutines()
{
    // The list is emptied first, so a routine that starts or stops others while ending cannot
    // disturb the loop.
    for (const Routine& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::Refresh()
{
    const auto isActive = [this] { return !_dying && _object->IsActiveInHierarchy(); };
    if (!isActive())
        StopAllRoutines();
    // A change made inside OnCreate ends here; the outer call reads the state afresh once OnCreate
    // returns.
    if (_creating)
        return;
    if (isActive() && !std::exchange(_created, true))
    {
        _creating = true;
        Call(&Component::OnCreate);
        _creating = false;
    }

    const bool running = _enabled && isActive();
    if (std::exchange(_running, running) == running)
        return;
    if (running)
        SceneWorld::Get().Enlist(*this);
    else
        SceneWorld::Get().NoteStopped();
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestroyCallback()
{
    if (std::exchange(_dying, true))
        return;
    // With _dying set, this stops the routines and calls OnDisable if it was running, ahead of
    // OnDestroy.
    Refresh();
    _destroySource.request_stop();
    if (_created)
        Call(&Component::OnDestroy);
}

void Component::Detach()
{
    if (!IsAlive())
        return;
    Call(&Component::OnDetach);
    EndLifetime();
}

void Component::LogCallbackError() const
{
    Log::Error("[Scene] A component of '{0}' failed: {1}", Object().Path(), MessageOf(std::current_exception()));
}
} // namespace Pourwell
