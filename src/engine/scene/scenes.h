#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace Pourwell
{
/// One loaded copy of a scene: a name and root objects.
class Scene : public Tracked
{
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// A snapshot, in sibling order.
    std::vector<SceneObject*> Roots() const;
    SceneObject& Create(std::string name);

private:
    friend class SceneObject;
    friend class SceneWorld;

    std::string _name;
    std::vector<std::shared_ptr<SceneObject>> _roots;
    bool _building = false;
};

enum class LoadMode
{
    /// Unloads all other scenes and becomes the active one.
    Single,
    Additive
};

/// A scene on its way in. Its objects are made at the start of the first frame in which activation is allowed.
struct SceneLoad
{
    /// Where the progress rests while activation is held back.
    static constexpr float ReadyProgress = 0.9f;

    bool allowActivation = true;
    float progress = 0.0f;
    bool isDone = false;
    Ref<Scene> scene;
};

/// The loaded scenes. At the start there is one, empty and active.
class Scenes
{
public:
    /// Objects created without a parent during the builder land in its scene. Their callbacks wait for its end.
    using Builder = std::function<void(Scene& scene)>;

    static void Register(std::string name, Builder builder);
    /// Null, with an error logged, for an unknown name. A scene may be loaded twice at once.
    static std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Happens at the start of the next frame. If it was the active scene, the newest other one becomes active.
    static Task<> Unload(Ref<Scene> scene);

    static Scene& Active();
    static void SetActive(Scene& scene);
    /// Oldest first, without the holder of the objects that are kept across scenes.
    static std::vector<Ref<Scene>> Loaded();
    static Event<Scene&>& SceneLoaded();

    /// The roots of all scenes, those kept across scenes last.
    static std::vector<SceneObject*> Roots();
    /// The first active object with that name, or at that "Name/Below" path. A miss is not recorded.
    static Ref<SceneObject> Find(std::string_view path);

    template <typename T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly)
    {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : Roots())
        {
            if (search == Search::ActiveOnly && !root->IsActiveInHierarchy())
                continue;
            for (Ref<T>& component : root->GetAllInChildren<T>(search))
                found.push_back(std::move(component));
        }
        return found;
    }

    template <typename T>
    static Ref<T> FindFirst(Search search = Search::ActiveOnly)
    {
        const std::vector<Ref<T>> found = FindAll<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }
};
} // namespace Pourwell
