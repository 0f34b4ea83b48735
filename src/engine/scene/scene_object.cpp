/*
 * Keeps the tree of scene objects. An object hangs either from a parent or, as a root, from a
 * scene, and the sibling list it is in owns it. Changes to the tree set the links first and then
 * bring the active flags up to date, which in turn refreshes the components. Destroy leaves the
 * removal to SceneWorld for later, while DestroyNow asks for it at once.
 */
#include "base/format.h"
#include "base/scope_exit.h"
#include "engine/scene/scene_world.h"

#include <utility>

namespace Pourwell
{
SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Make(std::string name, SceneObject* parent, Scene* scene)
{
    if (parent && !parent->IsAlive())
        ThrowDeadRef();
    // Link calls shared_from_this, so a shared pointer must own the object already. Afterwards the
    // sibling list keeps it alive for the returned reference.
    const std::shared_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->Link(parent, scene);
    object->RefreshActive();
    if (parent)
        parent->NotifyChildrenChanged();
    return *object;
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent)
{
    // The scene counts only when the parent is null; Link drops it otherwise.
    return Make(std::move(name), parent.Get(), &SceneWorld::Get().HomeOfNewRoots());
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    return Make(std::move(name), this, nullptr);
}

SceneObject& SceneObject::Build(std::string name, Ref<SceneObject> parent, const Builder& builder)
{
    SceneObject& root = Create(std::move(name), std::move(parent));
    // Holds the whole subtree inactive, so components that the builder adds get OnAttach but no
    // OnCreate or OnEnable until everything is in place.
    root._building = true;
    root.RefreshActive();

    // If the builder throws, this removes the unfinished tree and the exception travels on.
    ScopeExit discardHalfBuilt([&] { root.DestroyNow(); });
    builder(root);
    discardHalfBuilt.Dismiss();

    root._building = false;
    root.RefreshActive();
    if (root._parent)
        root._parent->NotifyChildrenChanged();
    return root;
}

SceneObject& SceneObject::CopyVisuals(Ref<SceneObject> parent) const
{
    return Build(_name, std::move(parent), [this](SceneObject& copy) { CopyInto(copy); });
}

void SceneObject::CopyInto(SceneObject& copy) const
{
    copy.SetLocalPosition(LocalPosition());
    copy.SetLocalRotation(LocalRotation());
    copy.SetLocalScale(LocalScale());
    copy.SetLocalDepth(LocalDepth());
    copy.SetLayer(_layer);
    for (const auto& component : _components)
    {
        // Asks for the component's own switch, not whether it is running, so an inactive object
        // can be copied too.
        if (component->IsEnabled())
            component->CopyTo(copy);
    }
    for (const SceneObject* child : Children())
    {
        // The copy may be growing inside the original.
        if (child->_activeSelf && !child->_building)
            child->CopyInto(copy.CreateChild(child->_name));
    }
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) == active)
        return;
    RefreshActive();
    if (_parent)
        _parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActive()
{
    // The flags of the whole subtree are settled before the first callback runs, so no callback
    // sees a half-updated tree.
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected)
        component->Refresh();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected)
{
    // A root takes its scene's place in this test: it is inactive while the scene is being built.
    const bool activeAbove = _parent ? _parent->_activeInHierarchy : _scene && !_scene->_building;
    const bool active = activeAbove && _activeSelf && !_building && !_dying;
    // What lies below depends on this flag and its own switches, so an unchanged flag ends the
    // walk.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    // Children first, so that a screen finds its widgets ready.
    for (const auto& child : _children)
        child->UpdateActiveFlags(affected);
    for (const auto& component : _components)
        affected.push_back(component.get());
}

void SceneObject::Destroy()
{
    // The flag lets repeated calls queue the object only once.
    if (IsAlive() && !std::exchange(_destroyPending, true))
        SceneWorld::Get().DestroyLater(*this);
}

void SceneObject::DestroyChildren()
{
    for (const auto& child : _children)
        child->Destroy();
}

void SceneObject::DestroyNow()
{
    if (IsAlive())
        SceneWorld::Get().Destroy(*this);
}

Ref<Scene> SceneObject::GetScene() const
{
    return _parent ? _parent->GetScene() : Ref<Scene>(_scene);
}

void SceneObject::KeepAcrossScenes()
{
    // Makes it a root of its present scene first, with its place in the world kept; the move to
    // the persistent scene follows.
    SetParent(nullptr, Keep::World);
    // The callbacks of SetParent may have destroyed the object.
    if (!IsAlive() || _dying)
        return;
    Link(nullptr, &SceneWorld::Get().Persistent());
    RefreshActive();
}

SceneObject& SceneObject::Root()
{
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep)
{
    if (!IsAlive() || _dying || parent.Get() == _parent)
        return;
    // IsWithin also holds for the object itself, so this rules out every cycle.
    if (parent && parent->IsWithin(*this))
        throw ArgumentError(Format("'{0}' cannot be placed inside itself.", Path()));

    // World values must be read before Link, which changes the transform they are derived from.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    SceneObject* formerParent = _parent;
    Link(parent.Get(), GetScene().Get());
    NotifyParentChanged();
    if (keep == Keep::World)
    {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. Under a zero scale no
        // local value would do, so the old one stays.
        const Vec2 scaleAbove = parent ? parent->WorldScale() : Vec2{1.0f, 1.0f};
        if (scaleAbove.x != 0.0f && scaleAbove.y != 0.0f)
            SetLocalScale(scale / scaleAbove);
    }

    RefreshActive();
    if (formerParent)
        formerParent->NotifyChildrenChanged();
    if (parent)
        parent->NotifyChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw RangeError(Format("'{0}' has no child {1}.", Path(), index));
    return *_children[index];
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const
{
    if (!IsAlive())
        return 0;
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!IsAlive())
        return;
    List& siblings = Siblings();
    // The target is the index after removal: moving A to 2 in A, B, C leaves B, C and then gives
    // B, C, A.
    const int target = Clamp(index, 0, CountOf(siblings) - 1);
    if (target == SiblingIndex())
        return;
    const std::shared_ptr<SceneObject> self = shared_from_this();
    std::erase(siblings, self);
    siblings.insert(siblings.begin() + target, self);
    if (_parent)
        _parent->NotifyChildrenChanged();
}

void SceneObject::Attach(Component* component)
{
    // Takes ownership first, so the component is freed even if the next check throws.
    const std::shared_ptr<Component> owned(component);
    if (!IsAlive())
        ThrowDeadRef();
    component->_object = shared_from_this();
    _components.push_back(owned);
    // OnAttach comes before Refresh, which may run OnCreate and OnEnable at once.
    component->Call(&Component::OnAttach);
    component->Refresh();
}

SceneObject::List& SceneObject::Siblings() const
{
    return _parent ? _parent->_children : _scene->_roots;
}

void SceneObject::Link(SceneObject* parent, Scene* scene)
{
    // Unlink may drop the last other owner, so this pointer keeps the object alive until it is
    // listed again.
    const std::shared_ptr<SceneObject> self = shared_from_this();
    Unlink();
    _parent = parent;
    _scene = parent ? nullptr : scene;
    SetParentTransform(parent);
    // Siblings picks the list by _parent and _scene, so both must be set by now.
    Siblings().push_back(self);
}

void SceneObject::Unlink()
{
    // A new object has neither, and so no list to be erased from.
    if (_parent || _scene)
        std::erase(Siblings(), shared_from_this());
    _parent = nullptr;
    _scene = nullptr;
    SetParentTransform(nullptr);
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& objects)
{
    // Parents come before their children in the result.
    objects.push_back(this);
    for (const auto& child : _children)
        child->CollectSubtree(objects);
}

void SceneObject::MarkChildrenWorldStale()
{
    for (const auto& child : _children)
        child->MarkWorldStale();
}

void SceneObject::NotifyChildrenChanged()
{
    // Goes by index and reads the size each time, because a callback may add components and move
    // the vector's storage.
    for (std::size_t index = 0; index < _components.size(); ++index)
        _components[index]->Call(&Component::OnChildrenChanged);
}

void SceneObject::NotifyParentChanged()
{
    for (std::size_t index = 0; index < _components.size(); ++index)
        _components[index]->Call(&Component::OnParentChanged);
    // Children returns a list of its own, so callbacks can rearrange the real one during the loop.
    for (SceneObject* child : Children())
        child->NotifyParentChanged();
}
} // namespace Pourwell
