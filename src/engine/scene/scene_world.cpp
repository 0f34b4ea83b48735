/*
 * Carries out scene changes, component callbacks and destruction. Loads and unloads are queued and
 * take effect in ApplySceneChanges. Enabled components go through Enlist into _enlisted, which
 * owns them, and into the update walks, which hold plain pointers to them. Destruction runs
 * callbacks, unlinks objects and parks them in _dead, so pointers held during the frame stay good
 * until ReleaseDead. That call must therefore come between frames, never from within a walk.
 */
#include "engine/scene/scene_world.h"

#include "base/log.h"
#include "engine/system/engine_state.h"

#include <utility>

namespace Pourwell
{
namespace
{
constexpr const char* FirstSceneName = "Start";
} // namespace

SceneWorld& SceneWorld::Get()
{
    return EngineState<SceneWorld>();
}

SceneWorld::SceneWorld()
{
    _active = _scenes.emplace_back(std::make_unique<Scene>(FirstSceneName)).get();
}

SceneWorld::~SceneWorld()
{
    // Runs while the scenes and lists still exist, since the destroy callbacks may use them.
    DestroyEverything();
}

void SceneWorld::Register(std::string name, Scenes::Builder builder)
{
    _builders[std::move(name)] = std::move(builder);
}

std::shared_ptr<SceneLoad> SceneWorld::RequestLoad(std::string_view name, LoadMode mode)
{
    // Unknown names are turned away here, which lets Load look up the builder with at.
    if (!_builders.contains(name))
    {
        Log::Error("[Scenes] There is no scene named '{0}'.", name);
        return nullptr;
    }
    return _loads.emplace_back(std::string(name), mode, std::make_shared<SceneLoad>()).status;
}

Task<> SceneWorld::RequestUnload(Ref<Scene> scene)
{
    return _unloads.emplace_back(std::move(scene)).done.GetTask();
}

void SceneWorld::ApplySceneChanges()
{
    // The queue is taken out first. Loads requested by a builder or callback, and those still
    // waiting for allowActivation, land in the fresh queue and are looked at in the next call.
    for (PendingLoad& load : std::exchange(_loads, {}))
    {
        load.status->progress = SceneLoad::ReadyProgress;
        if (load.status->allowActivation)
            Load(load);
        else
            _loads.push_back(std::move(load));
    }
    for (const PendingUnload& unload : std::exchange(_unloads, {}))
    {
        if (unload.scene && unload.scene.Get() != &_persistent)
            Unload(*unload.scene);
        // The task also completes when nothing was unloaded, as with a scene that is already gone,
        // so whoever awaits it is not left waiting.
        unload.done.TrySetResult();
    }
}

void SceneWorld::Load(const PendingLoad& load)
{
    // Taken before the new scene is added, so that Single mode does not unload that one too. With
    // A loaded and active, loading B gives A, B. Unloading A then makes B active, and no
    // substitute scene is needed.
    const std::vector<Ref<Scene>> earlier = Loaded();
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(load.name));
    if (load.mode == LoadMode::Single)
    {
        for (const Ref<Scene>& each : earlier)
            Unload(*each);
    }

    scene._building = true;
    // From here on, HomeOfNewRoots gives this scene, even if another one is active.
    _underConstruction = &scene;
    Guarded("[Scenes] Building " + load.name + " failed", [&] { _builders.at(load.name)(scene); });
    scene._building = false;
    // What the create callbacks make belongs to this scene too, and not to the one that it is about to replace.
    for (SceneObject* root : scene.Roots())
        root->RefreshActive();
    _underConstruction = nullptr;

    // The status is complete before the event is raised, so a listener that reads it finds isDone
    // and the scene set.
    load.status->progress = 1.0f;
    load.status->isDone = true;
    load.status->scene = scene;
    _sceneLoaded.RaiseGuarded(scene);
}

void SceneWorld::Unload(Scene& scene)
{
    // At least one scene stays loaded, so _active has something to point to. The reference to the
    // leaving scene survives the growth of the vector, which moves only the owning pointers.
    if (_scenes.size() == 1)
        _scenes.push_back(std::make_unique<Scene>(FirstSceneName));
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    // Keeps the scene alive until its roots are destroyed, though Loaded and Roots no longer list
    // it while the destroy callbacks run.
    const std::unique_ptr<Scene> leaving = std::move(*place);
    _scenes.erase(place);
    if (_active == &scene)
        _active = _scenes.back().get();
    // Asks for the front root anew each time, because Destroy removes it and callbacks may change
    // the list.
    while (!scene._roots.empty())
        Destroy(*scene._roots.front());
}

std::vector<Ref<Scene>> SceneWorld::Loaded() const
{
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : _scenes)
        loaded.emplace_back(*scene);
    return loaded;
}

std::vector<SceneObject*> SceneWorld::Roots() const
{
    std::vector<SceneObject*> roots;
    const auto addRootsOf = [&](const Scene& scene) {
        for (const auto& root : scene._roots)
            roots.push_back(root.get());
    };
    for (const auto& scene : _scenes)
        addRootsOf(*scene);
    addRootsOf(_persistent);
    return roots;
}

void SceneWorld::Enlist(Component& component)
{
    // _listed stays set until ReleaseDead, so a component disabled and enabled again within a
    // frame is not entered twice.
    if (!std::exchange(component._listed, true))
    {
        _enlisted.push_back(component.shared_from_this());
        for (UpdateWalk* walk : UpdateWalks())
        {
            if ((component._lackedUpdates & walk->lacked) == 0)
                walk->members.push_back(&component);
        }
    }
    // Also needed for a component already listed: it may have been disabled before its OnStart
    // ran.
    _hasUnstarted = _hasUnstarted || !component._started;
}

void SceneWorld::RunStarts()
{
    // An OnStart may enable a component that the loop has already passed. Enlist then sets the
    // flag again, and another pass picks it up.
    while (std::exchange(_hasUnstarted, false))
    {
        // By index, because a callback may enable more components.
        for (std::size_t index = 0; index < _enlisted.size(); ++index)
        {
            Component& component = *_enlisted[index];
            // Marked as started before the call, so OnStart does not run twice. One that is not
            // running stays unmarked and gets its turn once enabled.
            if (component._running && !std::exchange(component._started, true))
                component.Call(&Component::OnStart);
        }
    }
}

void SceneWorld::RunUpdates(UpdateWalk& walk)
{
    RunStarts();
    bool someLack = false;
    // What a callback enlists waits for the next frame.
    const std::size_t count = walk.members.size();
    for (std::size_t index = 0; index < count; ++index)
    {
        Component& component = *walk.members[index];
        // Checked at each step, because an earlier callback may have stopped this component, or
        // enabled a listed one whose OnStart is still due.
        if (component._running && component._started)
        {
            component.Call(walk.callback);
            // Read after the call, which is when the lack shows. Removal waits until the loop is
            // over, since erasing inside it would shift the indexes.
            someLack = someLack || (component._lackedUpdates & walk.lacked) != 0;
        }
    }
    if (someLack)
        std::erase_if(walk.members,
                      [&](const Component* member) { return (member->_lackedUpdates & walk.lacked) != 0; });
}

std::vector<Ref<Component>> SceneWorld::CreatedComponents() const
{
    std::vector<Ref<Component>> components = Scenes::FindAll<Component>();
    std::erase_if(components, [](const Ref<Component>& component) { return !component->_created; });
    return components;
}

void SceneWorld::DeliverFocus(bool focused)
{
    for (const Ref<Component>& component : CreatedComponents())
    {
        // An earlier callback in this loop may have destroyed the component, which empties its
        // Ref.
        if (component)
            component->Call(&Component::OnApplicationFocus, focused);
    }
}

void SceneWorld::DeliverPause(bool paused)
{
    for (const Ref<Component>& component : CreatedComponents())
    {
        if (component)
            component->Call(&Component::OnApplicationPause, paused);
    }
}

void SceneWorld::DeliverQuit()
{
    for (const Ref<Component>& component : CreatedComponents())
    {
        if (component)
            component->Call(&Component::OnApplicationQuit);
    }
}

void SceneWorld::Destroy(SceneObject& object)
{
    // The _dying mark turns a second Destroy from within a callback into a no-op.
    if (!object.IsAlive() || std::exchange(object._dying, true))
        return;
    object.RefreshActive();

    std::vector<SceneObject*> subtree;
    object.CollectSubtree(subtree);
    for (const SceneObject* each : subtree)
    {
        // An earlier callback may have moved it to safety.
        if (!each->IsWithin(object))
            continue;
        // Iterates over a copy, because a callback may add or remove components. The destroy
        // callbacks of the subtree come before Bury, so they find the tree still linked.
        for (const auto& component : std::vector(each->_components))
            component->RunDestroyCallback();
    }

    // Read after the callbacks, which may have moved the object, and before Bury, which unlinks
    // it.
    SceneObject* parent = object._parent;
    Bury(object);
    if (parent)
        parent->NotifyChildrenChanged();
}

void SceneWorld::Bury(SceneObject& object)
{
    if (!object.IsAlive())
        return;
    // Takes shared ownership first, since Unlink removes the object from the list that owns it.
    _dead.push_back(object.shared_from_this());
    // Each call takes its entry off the list, which ends the loop. With children A and B, B's
    // lifetime ends first, then A's, then that of this object.
    while (!object._children.empty())
        Bury(*object._children.back());
    while (!object._components.empty())
        Destroy(*object._components.back());
    object.Unlink();
    object.EndLifetime();
}

void SceneWorld::Destroy(Component& component)
{
    const std::shared_ptr<Component> kept = component.shared_from_this();
    _dead.push_back(kept);
    component.RunDestroyCallback();
    // The callback has run by now and still found the component on its object. Detach follows
    // last, as this line needs _object.
    std::erase(component._object->_components, kept);
    component.Detach();
}

void SceneWorld::DestroyDoomed()
{
    // Destroy callbacks may doom more, so this repeats until both lists stay empty. An object
    // doomed twice is destroyed once: its second Ref is empty by then.
    while (!_doomedObjects.empty() || !_doomedComponents.empty())
    {
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {}))
        {
            if (object)
                Destroy(*object);
        }
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {}))
        {
            if (component)
                Destroy(*component);
        }
    }
}

void SceneWorld::DestroyEverything()
{
    // Fetches the roots again after each round, because destroy callbacks may create new ones.
    // Roots includes the persistent scene.
    for (std::vector<SceneObject*> roots = Roots(); !roots.empty(); roots = Roots())
    {
        for (SceneObject* root : roots)
            Destroy(*root);
    }
    ReleaseDead();
}

void SceneWorld::ReleaseDead()
{
    // Only when a component stopped: a frame in which none did touches none of them here.
    if (std::exchange(_hasStopped, false))
    {
        // The walks must drop their plain pointers before _enlisted lets go of the components, or
        // they would point to freed memory.
        for (UpdateWalk* walk : UpdateWalks())
            std::erase_if(walk->members, [](const Component* member) { return !member->_running; });
        std::erase_if(_enlisted, [](const std::shared_ptr<Component>& component) {
            // Goes by the state at this moment: a component that stopped and runs again keeps its
            // place. One that leaves is entered anew at the end when next enabled.
            component->_listed = component->_running;
            return !component->_listed;
        });
    }
    // A destructor may destroy more, so the list is taken out first.
    std::exchange(_dead, {}).clear();
}
} // namespace Pourwell
