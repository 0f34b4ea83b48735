/*
 * Gives game code static access to the scenes, mostly by forwarding to the one SceneWorld. Loads
 * and unloads are thereby only requested here and happen later. The lookup by path has its own
 * logic: it walks all roots, those of the persistent scene last, and returns active objects only.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/scene_world.h"

namespace Pourwell
{
namespace
{
Ref<SceneObject> FindActive(SceneObject& object, std::string_view name, std::string_view below)
{
    // An object below an inactive one is not active in the hierarchy either, so the whole branch
    // can be skipped.
    if (!object.IsActiveInHierarchy())
        return {};
    if (object.Name() == name)
    {
        // TryFind returns the object itself for an empty rest. It also finds inactive objects,
        // hence the check that follows, and it records no miss.
        const Ref<SceneObject> found = object.TryFind(below);
        if (found && found->IsActiveInHierarchy())
            return found;
    }
    for (SceneObject* child : object.Children())
    {
        if (const Ref<SceneObject> found = FindActive(*child, name, below))
            return found;
    }
    return {};
}
} // namespace

std::vector<SceneObject*> Scene::Roots() const
{
    std::vector<SceneObject*> roots;
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

SceneObject& Scene::Create(std::string name)
{
    // Names its scene outright, so the new root does not depend on which scene is active.
    return SceneObject::Make(std::move(name), nullptr, this);
}

void Scenes::Register(std::string name, Builder builder)
{
    SceneWorld::Get().Register(std::move(name), std::move(builder));
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, LoadMode mode)
{
    return SceneWorld::Get().RequestLoad(name, mode);
}

Task<> Scenes::Unload(Ref<Scene> scene)
{
    return SceneWorld::Get().RequestUnload(std::move(scene));
}

Scene& Scenes::Active()
{
    return SceneWorld::Get().Active();
}

void Scenes::SetActive(Scene& scene)
{
    SceneWorld::Get().SetActive(scene);
}

std::vector<Ref<Scene>> Scenes::Loaded()
{
    return SceneWorld::Get().Loaded();
}

Event<Scene&>& Scenes::SceneLoaded()
{
    return SceneWorld::Get().SceneLoaded();
}

std::vector<SceneObject*> Scenes::Roots()
{
    return SceneWorld::Get().Roots();
}

Ref<SceneObject> Scenes::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    // For "Lamp/Bulb", an object named "Lamp" may sit at any depth, but "Bulb" must be its direct
    // child.
    const std::string_view below = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (SceneObject* root : Roots())
    {
        if (const Ref<SceneObject> found = FindActive(*root, path.substr(0, slash), below))
            return found;
    }
    return {};
}
} // namespace Pourwell
