#pragma once

#include "engine/scene/scenes.h"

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

    /// Puts an enabled component on the list of those that are updated.
    void Enlist(Component& component);
    void RunFixedUpdates() { RunUpdates(&Component::OnFixedUpdate); }
    void RunUpdates() { RunUpdates(&Component::OnUpdate); }
    void RunLateUpdates() { RunUpdates(&Component::OnLateUpdate); }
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

    void Load(const PendingLoad& load);
    void Unload(Scene& scene);
    void RunStarts();
    void RunUpdates(void (Component::*callback)());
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

    std::vector<std::shared_ptr<Component>> _updated;
    bool _hasUnstarted = false;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::shared_ptr<void>> _dead;
};
} // namespace Pourwell
