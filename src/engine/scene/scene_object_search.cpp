/*
 * Searches the scene tree for objects by path or name and for components by a matcher function.
 * The public Find methods run the silent Try versions and pass a miss on to be recorded. Searches
 * downward are depth first in child order and take an object before its children, so the first hit
 * is the topmost one on its branch. The tree is not changed here, and results come from the live
 * lists.
 */
#include "engine/scene/component.h"
#include "engine/system/failed_lookups.h"

namespace Pourwell
{
namespace
{
// Hands the result through unchanged. A miss for "Knob" from an object at "Root/Door" is recorded
// as "Root/Door/Knob".
Ref<SceneObject> RecordIfMissing(Ref<SceneObject> found, const SceneObject& origin, std::string_view wanted)
{
    if (!found)
        FailedLookups::Record("child", origin.Path() + "/" + std::string(wanted));
    return found;
}
} // namespace

Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    return RecordIfMissing(TryFind(path), *this, path);
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const
{
    return RecordIfMissing(TryFindDescendant(name), *this, name);
}

Ref<SceneObject> SceneObject::TryFind(std::string_view path) const
{
    // Ends the recursion: with no path left, this object is the one sought.
    if (path.empty())
        return const_cast<SceneObject*>(this);
    // "Door/Knob" splits at 4 into "Door" and "Knob". Without a slash, the whole path is the name
    // and the rest is empty, so the matching child returns itself.
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& child : _children)
    {
        if (child->_name != path.substr(0, slash))
            continue;
        // Siblings may share a name. If this one lacks the rest of the path, the loop goes on to
        // the next.
        if (const Ref<SceneObject> found = child->TryFind(rest))
            return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::TryFindDescendant(std::string_view name) const
{
    if (_name == name)
        return const_cast<SceneObject*>(this);
    for (const auto& child : _children)
    {
        if (const Ref<SceneObject> found = child->TryFindDescendant(name))
            return found;
    }
    return {};
}

// Defined outside the header, which only forward-declares Component.
Lifetime SceneObject::LifetimeOf(const Component& component)
{
    return component.WatchLifetime();
}

Component* SceneObject::FirstMatch(Matcher matches) const
{
    for (const auto& component : _components)
    {
        if (matches(component.get()))
            return component.get();
    }
    return nullptr;
}

Component* SceneObject::FirstMatchBelow(Matcher matches, Search search) const
{
    if (Component* own = FirstMatch(matches))
        return own;
    for (const auto& child : _children)
    {
        // Tests the child's own flag, not the one for the hierarchy. Below an inactive starting
        // object the latter would rule out each child.
        if (search == Search::ActiveOnly && !child->_activeSelf)
            continue;
        if (Component* found = child->FirstMatchBelow(matches, search))
            return found;
    }
    return nullptr;
}

Component* SceneObject::FirstMatchAbove(Matcher matches, Search search) const
{
    for (const SceneObject* object = this; object; object = object->_parent)
    {
        // Skips instead of stopping, because an ancestor of an inactive object can still be
        // active.
        if (search == Search::ActiveOnly && !object->_activeInHierarchy)
            continue;
        if (Component* found = object->FirstMatch(matches))
            return found;
    }
    return nullptr;
}

std::vector<Component*> SceneObject::Matches(Matcher matches) const
{
    std::vector<Component*> found;
    for (const auto& component : _components)
    {
        if (matches(component.get()))
            found.push_back(component.get());
    }
    return found;
}

void SceneObject::CollectBelow(Matcher matches, Search search, std::vector<Component*>& found) const
{
    const std::vector<Component*> own = Matches(matches);
    found.insert(found.end(), own.begin(), own.end());
    for (const auto& child : _children)
    {
        if (search == Search::IncludeInactive || child->_activeSelf)
            child->CollectBelow(matches, search, found);
    }
}
} // namespace Pourwell
