#pragma once

#include "engine/scene/scenes.h"

#include <array>
#include <map>

namespace Pourwell
{
/// The engine's own side of the scenes: it owns them, calls the components and carries out destruction. Game code
/// uses Scenes, SceneObject and Component instead.
class SceneWorld
{
public:
    static SceneWorld& Get();

    SceneWorld();
    ~SceneWorld();

    void Register(std::string name, Scenes::Builder builder);
    std::shared_ptr<SceneLoad> RequestLoad(std::string_view name, LoadMode mode);
    Task<> RequestUnload(Ref<Scene> scene);
    void ApplySceneChanges();

    Scene& Active() { return *_active; }
    void SetActive(Scene& scene) { _active = &scene; }
    Scene& Persistent() { return _persistent; }
    /// Where an object without a parent goes.
    Scene& HomeOfNewRoots() { return _underConstruction ? *_underConstruction : *_active; }
    std::vector<Ref<Scene>> Loaded() const;
    std::vector<SceneObject*> Roots() const;
    Event<Scene&>& SceneLoaded() { return _sceneLoaded; }

    /// Puts an enabled component on the lists of those that are updated.
    void Enlist(Component& component);
    /// A component stopped running: the lists let it go at the end of the frame.
    void NoteStopped() { _hasStopped = true; }
    void RunFixedUpdates() { RunUpdates(_fixedUpdates); }
    void RunUpdates() { RunUpdates(_updates); }
    void RunLateUpdates() { RunUpdates(_lateUpdates); }
    void DeliverFocus(bool focused);
    void DeliverPause(bool paused);
    void DeliverQuit();

    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void Destroy(SceneObject& object);
    void DestroyDoomed();
    void DestroyEverything();
    /// Lets go of the memory of what was destroyed. Only between frames.
    void ReleaseDead();

private:
    struct PendingLoad
    {
        std::string name;
        LoadMode mode = LoadMode::Single;
        std::shared_ptr<SceneLoad> status;
    };

    struct PendingUnload
    {
        Ref<Scene> scene;
        CompletionSource<> done;
    };

    /// The components that one kind of update reaches, in the order in which they were enlisted. A component whose
    /// class turns out to lack that update leaves the list, so that a frame touches only the components that update.
    struct UpdateWalk
    {
        void (Component::*callback)();
        Component::LackedUpdate lacked;
        /// All are in _enlisted, which keeps them alive.
        std::vector<Component*> members;
    };

    void Load(const PendingLoad& load);
    void Unload(Scene& scene);
    void RunStarts();
    void RunUpdates(UpdateWalk& walk);
    std::array<UpdateWalk*, 3> UpdateWalks() { return {&_fixedUpdates, &_updates, &_lateUpdates}; }
    void Destroy(Component& component);
    void Bury(SceneObject& object);
    std::vector<Ref<Component>> CreatedComponents() const;

    std::map<std::string, Scenes::Builder, std::less<>> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene _persistent{"Persistent"};
    Scene* _active = nullptr;
    Scene* _underConstruction = nullptr;
    std::vector<PendingLoad> _loads;
    std::vector<PendingUnload> _unloads;
    Event<Scene&> _sceneLoaded;

    /// Every component enabled since the last frame's end, and every one still enabled.
    std::vector<std::shared_ptr<Component>> _enlisted;
    UpdateWalk _fixedUpdates{&Component::OnFixedUpdate, Component::LacksFixedUpdate, {}};
    UpdateWalk _updates{&Component::OnUpdate, Component::LacksUpdate, {}};
    UpdateWalk _lateUpdates{&Component::OnLateUpdate, Component::LacksLateUpdate, {}};
    bool _hasUnstarted = false;
    bool _hasStopped = false;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::shared_ptr<void>> _dead;
};
} // namespace Pourwell
