#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scenes.h"

#include <typeinfo>
#include <unordered_map>

namespace Pourwell
{
namespace
{
struct Group;

/// A drawable, or a sorting group with all that is in it.
struct Entry
{
    Sorting sorting;
    float depth = 0.0f;
    Drawable* drawable = nullptr;
    std::unique_ptr<Group> group;
};

struct Group
{
    std::vector<Entry> entries;
    std::vector<SpriteMask*> masks;
};

using Masks = std::vector<SpriteMask*>;

/// What the drawing looks for in a component. It is the same for every component of one type, so it is worked out
/// with casts once for each type and looked up from then on: a cast that fails walks the whole class tree each time.
struct Roles
{
    bool drawable = false;
    bool mask = false;
    bool sortingGroup = false;
};

const Roles& RolesOf(const Component& component)
{
    // Keyed by the address of the type's identity, which is the cheapest to hash; should one type have two, it only
    // takes two entries.
    thread_local std::unordered_map<const std::type_info*, Roles> known;
    const std::type_info* type = &typeid(component);
    if (const auto found = known.find(type); found != known.end())
        return found->second;
    const Roles roles{.drawable = dynamic_cast<const Drawable*>(&component) != nullptr,
                      .mask = dynamic_cast<const SpriteMask*>(&component) != nullptr,
                      .sortingGroup = dynamic_cast<const SortingGroup*>(&component) != nullptr};
    return known.emplace(type, roles).first->second;
}

template <typename T>
T* AsRunning(const std::shared_ptr<Component>& component, bool Roles::* role)
{
    if (!component->IsActiveAndEnabled() || !(RolesOf(*component).*role))
        return nullptr;
    return static_cast<T*>(component.get());
}

Group& GroupFor(const SceneObject& object, float depth, Group& outer)
{
    for (const std::shared_ptr<Component>& component : object.Components())
    {
        if (const auto* sortingGroup = AsRunning<SortingGroup>(component, &Roles::sortingGroup))
        {
            outer.entries.push_back({sortingGroup->GetSorting(), depth, nullptr, std::make_unique<Group>()});
            return *outer.entries.back().group;
        }
    }
    return outer;
}

void Collect(const SceneObject& object, float parentDepth, Group& outer)
{
    if (!object.IsActiveInHierarchy())
        return;
    const float depth = parentDepth + object.LocalDepth();
    Group& group = GroupFor(object, depth, outer);
    for (const std::shared_ptr<Component>& component : object.Components())
    {
        if (auto* drawable = AsRunning<Drawable>(component, &Roles::drawable))
            group.entries.push_back({drawable->GetSorting(), depth, drawable, nullptr});
        else if (auto* mask = AsRunning<SpriteMask>(component, &Roles::mask))
            group.masks.push_back(mask);
    }
    for (int index = 0; index < object.ChildCount(); ++index)
        Collect(object.Child(index), depth, group);
}

/// Draws groups in order, and keeps a mask open for as long as the drawables that follow need the same one.
class GroupPainter
{
public:
    GroupPainter(DrawList& list, const Affine& worldToScreen) : _list(list), _worldToScreen(worldToScreen) {}

    void Paint(Group& group, const Masks& outerMasks)
    {
        std::ranges::stable_sort(group.entries, [](const Entry& left, const Entry& right) {
            return left.sorting != right.sorting ? left.sorting < right.sorting : left.depth > right.depth;
        });
        for (const Entry& entry : group.entries)
        {
            if (entry.group)
            {
                Paint(*entry.group, MasksAt(entry.sorting, group, outerMasks));
                continue;
            }
            const std::optional<MaskSide> side = entry.drawable->Masking();
            SwitchMask(side, side ? MasksAt(entry.sorting, group, outerMasks) : Masks());
            Guarded("[World] Drawing failed", [&] { entry.drawable->Draw(_list, _worldToScreen); });
        }
    }

    void SwitchMask(std::optional<MaskSide> side, Masks masks)
    {
        if (side == _side && masks == _masks)
            return;
        if (_side)
            _list.PopMask();
        _side = side;
        _masks = std::move(masks);
        if (!_side)
            return;
        std::vector<MaskShape> shapes;
        for (const SpriteMask* mask : _masks)
            shapes.push_back(mask->Shape(_worldToScreen));
        _list.PushMask(shapes, *_side);
    }

private:
    static Masks MasksAt(Sorting sorting, const Group& group, Masks masks)
    {
        std::ranges::copy_if(group.masks, std::back_inserter(masks),
                             [sorting](const SpriteMask* mask) { return mask->ActsOn(sorting); });
        return masks;
    }

    DrawList& _list;
    Affine _worldToScreen;
    std::optional<MaskSide> _side;
    Masks _masks;
};
} // namespace

void World::Draw(DrawList& list)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    list.SetBackground(camera->Background());

    Group everything;
    for (const SceneObject* root : Scenes::Roots())
        Collect(*root, 0.0f, everything);
    GroupPainter painter(list, camera->WorldToScreenMatrix());
    painter.Paint(everything, {});
    painter.SwitchMask(std::nullopt, {});
}
} // namespace Pourwell
