#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell
{
class Component;
class Scene;

/// Whether a search also looks at inactive objects.
enum class Search
{
    ActiveOnly,
    IncludeInactive
};

/// What stays the same when an object gets another parent.
enum class Keep
{
    Local,
    World
};

/// A named node of a scene: a placement, children and components. The scene owns it. A plain pointer or reference to
/// an object or component is good until the end of the frame; to keep one longer, hold a Ref.
class SceneObject final : public Transform, public Tracked, public std::enable_shared_from_this<SceneObject>
{
public:
    using Builder = std::function<void(SceneObject& root)>;

    /// Without a parent it becomes a root of the active scene.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    /// Creates an object and lets the builder fill it. The create and enable callbacks of the whole tree wait until
    /// the builder has returned, so they find all fields wired.
    static SceneObject& Build(std::string name, Ref<SceneObject> parent, const Builder& builder);
    SceneObject& CreateChild(std::string name);
    /// A lifeless picture of this subtree: its active objects, their placements, and the components that are seen.
    SceneObject& CopyVisuals(Ref<SceneObject> parent) const;

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/This".
    std::string Path() const;
    /// A number from 0 to 31 for filters.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// The create, enable and disable callbacks run inside this call.
    void SetActive(bool active);

    bool IsAlive() const { return !HasLifetimeEnded(); }
    /// Takes effect, for the whole subtree, at the end of the frame. Until then the object is present as before.
    void Destroy();
    void DestroyChildren();
    /// Takes effect inside this call.
    void DestroyNow();
    bool IsDestroyPending() const { return _destroyPending; }

    Ref<Scene> GetScene() const;
    /// Makes this a root that no scene change destroys.
    void KeepAcrossScenes();

    /// Null for a root.
    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    /// The object becomes the last child. An empty parent makes it a root of its scene.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::Local);
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    /// A snapshot: the loop over it may change the tree.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(MaxInt); }

    /// The child at "Name" or "Name/Below", active or not. A miss is recorded in FailedLookups.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of that name, depth first from this one, active or not. A miss is recorded.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// The same for children that may well be absent: nothing is recorded.
    Ref<SceneObject> TryFind(std::string_view path) const;
    Ref<SceneObject> TryFindDescendant(std::string_view name) const;

    /// On an active object the component's OnCreate and OnEnable run inside this call.
    template <typename T, typename... Args>
    T& Add(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    /// The first component that is a T, which may be a base class or an interface.
    template <typename T>
    Ref<T> Get() const
    {
        return RefTo<T>(FirstMatch(&Is<T>));
    }

    template <typename T>
    T& GetOrAdd()
    {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <typename T>
    std::vector<Ref<T>> GetAll() const
    {
        return RefsTo<T>(Matches(&Is<T>));
    }

    /// Depth first, beginning with this object, which is searched even when inactive.
    template <typename T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const
    {
        return RefTo<T>(FirstMatchBelow(&Is<T>, search));
    }

    template <typename T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Component*> found;
        CollectBelow(&Is<T>, search, found);
        return RefsTo<T>(found);
    }

    /// Upwards, beginning with this object.
    template <typename T>
    Ref<T> GetInParent(Search search = Search::IncludeInactive) const
    {
        return RefTo<T>(FirstMatchAbove(&Is<T>, search));
    }

    /// The T of the child at a path. A missing child is recorded.
    template <typename T>
    Ref<T> Find(std::string_view path) const
    {
        const Ref<SceneObject> child = Find(path);
        return child ? child->template Get<T>() : Ref<T>();
    }

    /// The live list, for walks that change nothing.
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    friend class Component;
    friend class Scene;
    friend class SceneWorld;

    using Matcher = bool (*)(Component*);
    using List = std::vector<std::shared_ptr<SceneObject>>;

    explicit SceneObject(std::string name);
    static SceneObject& Make(std::string name, SceneObject* parent, Scene* scene);

    template <typename T>
    static bool Is(Component* component)
    {
        return dynamic_cast<T*>(component) != nullptr;
    }

    template <typename T>
    static Ref<T> RefTo(Component* component)
    {
        return component ? Ref<T>(dynamic_cast<T*>(component), LifetimeOf(*component)) : Ref<T>();
    }

    template <typename T>
    static std::vector<Ref<T>> RefsTo(const std::vector<Component*>& components)
    {
        std::vector<Ref<T>> refs;
        for (Component* component : components)
            refs.push_back(RefTo<T>(component));
        return refs;
    }

    static Lifetime LifetimeOf(const Component& component);
    Component* FirstMatch(Matcher matches) const;
    Component* FirstMatchBelow(Matcher matches, Search search) const;
    Component* FirstMatchAbove(Matcher matches, Search search) const;
    std::vector<Component*> Matches(Matcher matches) const;
    void CollectBelow(Matcher matches, Search search, std::vector<Component*>& found) const;

    void Attach(Component* component);
    void CopyInto(SceneObject& copy) const;
    List& Siblings() const;
    void Link(SceneObject* parent, Scene* scene);
    void Unlink();
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void CollectSubtree(std::vector<SceneObject*>& objects);
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    void MarkChildrenWorldStale() override;

    std::string _name;
    SceneObject* _parent = nullptr;
    /// Set on roots only.
    Scene* _scene = nullptr;
    List _children;
    std::vector<std::shared_ptr<Component>> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _building = false;
    bool _destroyPending = false;
    bool _dying = false;
};
} // namespace Pourwell
