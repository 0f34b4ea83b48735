#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tasks/routine.h"

#include <cstdint>
#include <stop_token>

namespace Pourwell
{
/// Behaviour on a SceneObject, made with object.Add<T>(). What a callback throws is logged, and the frame goes on.
/// The constructor runs before the component has its object: set things up in OnCreate.
class Component : public Tracked, public std::enable_shared_from_this<Component>
{
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Still valid, as a destroyed and empty object, in a member coroutine that has outlived the component.
    SceneObject& Object() const;
    const std::string& Name() const { return Object().Name(); }
    bool IsAlive() const { return !HasLifetimeEnded(); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _running; }
    /// Shows or hides the whole object.
    void SetActive(bool active) { Object().SetActive(active); }

    /// Removes this component alone, at the end of the frame. Object().Destroy() removes the whole object.
    void DestroyComponent();
    /// Stopped when the component is destroyed.
    std::stop_token DestroyToken();

    /// Runs a routine until it ends, is stopped, or the object is deactivated or destroyed. On an inactive object it
    /// does not start.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Inside Add, even on an inactive object; OnDetach is its counterpart, after OnDestroy.
    virtual void OnAttach() {}
    virtual void OnDetach() {}

    /// Once, when the object is first active in the hierarchy, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    // The updates (OnFixedUpdate, OnUpdate, OnLateUpdate) are private, below; an override may be in any section.
    virtual void OnDisable() {}
    /// Only if OnCreate ran. All that is destroyed along with the component is still alive here.
    virtual void OnDestroy() {}

    /// These three reach every created component of an active object.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// The object, or one above it, got another parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// For SceneObject::CopyVisuals: a component that is seen adds its like to the copy.
    virtual void CopyTo(SceneObject& /*copy*/) const {}

private:
    friend class SceneObject;
    friend class SceneWorld;

    /// Before each physics step; Time::FixedDelta() apart.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    /// After all updates, tasks, tweens and animations of the frame.
    virtual void OnLateUpdate();
    // The base's three updates do nothing but note that the class has none of its own, so that the scene leaves the
    // component out of that walk from then on. They are private so that no override calls them.

    /// The updates that this component's class turned out to leave to the base class, as bits.
    enum LackedUpdate : std::uint8_t
    {
        LacksFixedUpdate = 1,
        LacksUpdate = 2,
        LacksLateUpdate = 4
    };

    /// Brings the create, enable and disable callbacks up to date with the object's state.
    void Refresh();
    void RunDestroyCallback();
    void Detach();
    void LogCallbackError() const;

    template <typename... Args>
    void Call(void (Component::*callback)(Args...), Args... args)
    {
        try
        {
            (this->*callback)(args...);
        }
        catch (const std::exception&)
        {
            LogCallbackError();
        }
    }

    std::shared_ptr<SceneObject> _object;
    std::vector<Routine> _routines;
    std::stop_source _destroySource{std::nostopstate};
    bool _enabled = true;
    bool _created = false;
    bool _creating = false;
    bool _running = false;
    bool _started = false;
    bool _listed = false;
    bool _dying = false;
    std::uint8_t _lackedUpdates = 0;
};
} // namespace Pourwell
