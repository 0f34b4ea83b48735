/*
 * Walks the enabled canvases to draw them, to find the graphic under a screen point and to list
 * what can be seen. Layers picks the canvases that sort by themselves and puts them back to front;
 * a LayerWalker then descends the object tree of each, parents before children. What comes from
 * above is passed down by value, so siblings cannot affect each other. With a draw list the walker
 * also pushes clips and masks; without one it only narrows a clip rectangle. All three passes
 * share this one order, which keeps hits in step with the drawing.
 */
#include "engine/canvas/canvas_walk.h"

#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sorting.h"

#include <typeinfo>
#include <unordered_map>

namespace Pourwell
{
namespace
{
// Compared with the groups' alpha times the graphic's own: 0.2 and 0.2 give 0.04, which counts as
// faded out.
constexpr float FaintestSeenAlpha = 0.05f;

/// What a graphic inherits from the objects above it.
struct Inherited
{
    Affine toScreen;
    // In screen pixels. It starts as the whole screen and only shrinks on the way down.
    Rect clip;
    float alpha = 1.0f;
    bool groupsAllowHits = true;
    bool canvasReceivesInput = true;
};

/// The part that a component can play in a walk. Each type plays at most one, since these classes are final or, for a
/// graphic, unrelated to the others.
enum class Role : uint8_t
{
    None,
    Canvas,
    Graphic,
    Group,
    Clip,
    Mask,
};

/// The same for every component of one type, so it is worked out with casts once for each type and looked up from then
/// on: a cast that fails walks the whole class tree each time, and a walk meets every component of every frame.
Role RoleOf(const Component& component)
{
    // Keyed by the address of the type's identity, which is the cheapest to hash; should one type have two, it only
    // takes two entries.
    thread_local std::unordered_map<const std::type_info*, Role> known;
    const std::type_info* type = &typeid(component);
    if (const auto found = known.find(type); found != known.end())
        return found->second;
    Role role = Role::None;
    if (dynamic_cast<const Canvas*>(&component))
        role = Role::Canvas;
    else if (dynamic_cast<const Graphic*>(&component))
        role = Role::Graphic;
    else if (dynamic_cast<const GroupAlpha*>(&component))
        role = Role::Group;
    else if (dynamic_cast<const RectClip*>(&component))
        role = Role::Clip;
    else if (dynamic_cast<const ShapeMask*>(&component))
        role = Role::Mask;
    return known.emplace(type, role).first->second;
}

/// The components of one object that matter to a walk: the first of each role, and of all but the canvas only an
/// enabled one.
struct Parts
{
    explicit Parts(const SceneObject& object)
    {
        for (const std::shared_ptr<Component>& owned : object.Components())
        {
            Component* component = owned.get();
            const Role role = RoleOf(*component);
            if (role == Role::None)
                continue;
            if (role == Role::Canvas)
            {
                // Taken even when disabled, since Visit must see it to stop there. Passed over,
                // its graphics would be drawn as part of the canvas above.
                Take(component, canvas);
                continue;
            }
            if (!component->IsEnabled())
                continue;
            if (role == Role::Graphic)
                Take(component, graphic);
            else if (role == Role::Group)
                Take(component, group);
            else if (role == Role::Clip)
                Take(component, clip);
            else
                Take(component, mask);
        }
    }

    /// Only for a component whose role is T's.
    template <typename T>
    static void Take(Component* component, T*& slot)
    {
        // The first one wins. The static cast is enough because RoleOf has already settled the
        // type.
        if (!slot)
            slot = static_cast<T*>(component);
    }

    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    GroupAlpha* group = nullptr;
    RectClip* clip = nullptr;
    ShapeMask* mask = nullptr;
};

// A nested world canvas that overrides sorting does not count: it is walked in place, as part of
// its root.
bool SortsByItself(const Canvas& canvas)
{
    return canvas.IsRoot() || (canvas.OverridesSorting() && canvas.IsOverlay());
}

// Climbs from canvas to canvas, starting at the parent so that it does not find itself. A nested
// canvas with its own layer needs this check, since its walk starts at its own object and does not
// pass the disabled canvas above.
bool IsBelowDisabledCanvas(const Canvas& canvas)
{
    const Ref<SceneObject> parent = canvas.Object().Parent();
    const Ref<Canvas> above = parent ? parent->GetInParent<Canvas>() : nullptr;
    return above && (!above->IsEnabled() || IsBelowDisabledCanvas(*above));
}

// Sibling indexes from the root down. Vectors compare element by element and a prefix comes first,
// so a parent {0, 2} precedes its child {0, 2, 0}, and that precedes {0, 3}: the order of a
// depth-first walk.
std::vector<int> TreePlaceOf(const SceneObject& object)
{
    std::vector<int> place = object.Parent() ? TreePlaceOf(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
}

/// Visits the graphics of one layer in drawing order. With a list, it also opens and closes the clips on it.
class LayerWalker
{
public:
    using Visitor = std::function<void(Graphic& graphic, const Inherited& inherited)>;

    explicit LayerWalker(Visitor visitor, DrawList* list = nullptr) : _visitor(std::move(visitor)), _list(list) {}

    void Walk(const Canvas& layer, const Affine& worldToScreen)
    {
        // The start state is the parent's, as Visit applies the layer object's own matrix and
        // group. The matrix and groups above a nested layer still count, but the clip is the whole
        // screen again, which is how it escapes the clipping above it.
        const Ref<SceneObject> parent = layer.Object().Parent();
        _layer = &layer;
        Visit(layer.Object(), {.toScreen = parent ? worldToScreen * parent->WorldMatrix() : worldToScreen,
                               .clip = Rect::FromMinMax({}, Screen::Size()),
                               .alpha = GroupAlpha::AlphaAt(parent),
                               .groupsAllowHits = GroupAlpha::AllowsHits(parent)});
    }

private:
    void Visit(const SceneObject& object, Inherited inherited)
    {
        const Parts parts(object);
        if (const Canvas* canvas = parts.canvas)
        {
            // The layer being walked is let through. Another canvas that sorts by itself gets its
            // own Walk, so going into it here would visit its graphics twice.
            if (!canvas->IsEnabled() || (canvas != _layer && SortsByItself(*canvas)))
                return;
            // Replaced, not combined with the value from above, so that the nearest canvas
            // decides.
            inherited.canvasReceivesInput = canvas->ReceivesInput();
        }
        if (parts.group)
        {
            inherited.alpha *= parts.group->Alpha();
            inherited.groupsAllowHits = inherited.groupsAllowHits && parts.group->BlocksHits();
        }
        // Only drawing may stop here: the graphics of a group with alpha 0 still have to be found
        // by a hit test.
        if (_list && inherited.alpha <= 0.0f)
            return;
        inherited.toScreen = inherited.toScreen * object.LocalMatrix();

        // Such a graphic only lends its shape to the mask when drawing. Without a list it is still
        // visited, so it can take hits.
        const bool onlyMasks = _list && parts.mask && !parts.mask->ShowsGraphic();
        if (parts.graphic && !onlyMasks)
            _visitor(*parts.graphic, inherited);
        if (parts.clip || parts.mask)
            VisitClipped(object, parts, inherited);
        else
            VisitChildren(object, inherited);
    }

    // Narrows the clip for the children only; the object's own graphic has been visited before,
    // with the clip from above.
    void VisitClipped(const SceneObject& object, const Parts& parts, Inherited inherited)
    {
        inherited.clip = inherited.clip.Intersection(inherited.toScreen.MapRect(UiRect::TryOf(object)->LocalRect()));
        // Leaves before anything is pushed, so pushes and pops stay paired.
        if (inherited.clip.IsEmpty())
            return;
        const bool clips = _list && parts.clip;
        // Without an enabled graphic there is no shape to push, and the mask then only narrows the
        // inherited rectangle.
        const bool masks = _list && parts.mask && parts.graphic;
        if (clips)
            _list->PushClip(inherited.clip);
        if (masks)
        {
            Mesh shape;
            parts.graphic->FillMesh(shape);
            // The mesh is a local of this block, so the pointer is good only during the call.
            _list->PushMask({.mesh = &shape, .toScreen = inherited.toScreen, .texture = parts.graphic->MainTexture()});
        }
        VisitChildren(object, inherited);
        // Popped in the reverse order of the pushes.
        if (masks)
            _list->PopMask();
        if (clips)
            _list->PopClip();
    }

    void VisitChildren(const SceneObject& object, const Inherited& inherited)
    {
        for (int index = 0; index < object.ChildCount(); ++index)
        {
            // Its own flag is enough, since the walk does not descend into an inactive parent.
            if (object.Child(index).IsActiveSelf())
                Visit(object.Child(index), inherited);
        }
    }

    Visitor _visitor;
    DrawList* _list;
    const Canvas* _layer = nullptr;
};
} // namespace

void CanvasWalk::DrawOverlays(DrawList& list)
{
    for (const Canvas* layer : Layers())
    {
        if (layer->IsOverlay())
            DrawCanvas(*layer, list, Affine{});
    }
}

void CanvasWalk::DrawCanvas(const Canvas& canvas, DrawList& list, const Affine& worldToScreen)
{
    const auto draw = [&list](Graphic& graphic, const Inherited& inherited) {
        // A tint alpha of 0.5 below groups of 0.4 gives 0.2. The alpha of the graphic's own colour
        // is not in it; FillMesh puts that into the vertices.
        const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * inherited.alpha);
        Guarded("[Canvas] A graphic failed to draw", [&] { graphic.Draw(list, inherited.toScreen, tint); });
    };
    LayerWalker(draw, &list).Walk(canvas, worldToScreen);
}

Graphic* CanvasWalk::GraphicAt(Vec2 screenPoint)
{
    // Each later hit overwrites the earlier one, as a layer is walked back to front. The layers
    // themselves are tried from the front, and the first with a hit ends the search.
    Graphic* topmost = nullptr;
    LayerWalker walker([&](Graphic& graphic, const Inherited& inherited) {
        const bool takesHits = graphic.IsHitTarget() && inherited.groupsAllowHits && inherited.canvasReceivesInput;
        // A matrix with determinant zero, as from a scale of 0, has no inverse, so this is tested
        // before Inverse.
        if (takesHits && inherited.clip.Contains(screenPoint) && inherited.toScreen.Determinant() != 0.0f &&
            graphic.IsHitAt(inherited.toScreen.Inverse().MapPoint(screenPoint)))
            topmost = &graphic;
    });
    const std::vector<const Canvas*> layers = Layers();
    for (auto layer = layers.rbegin(); layer != layers.rend() && !topmost; ++layer)
        walker.Walk(**layer, (*layer)->WorldToScreen());
    return topmost;
}

std::vector<VisibleGraphic> CanvasWalk::VisibleGraphics()
{
    std::vector<VisibleGraphic> visible;
    LayerWalker walker([&visible](Graphic& graphic, const Inherited& inherited) {
        const Rect shown = inherited.clip.Intersection(inherited.toScreen.MapRect(graphic.GetRect().LocalRect()));
        if (!shown.IsEmpty() && inherited.alpha * graphic.Alpha() >= FaintestSeenAlpha)
            visible.push_back({graphic, shown});
    });
    for (const Canvas* layer : Layers())
        walker.Walk(*layer, layer->WorldToScreen());
    return visible;
}

std::vector<const Canvas*> CanvasWalk::Layers()
{
    std::vector<const Canvas*> layers;
    for (const Ref<Canvas>& canvas : Canvas::Enabled())
    {
        if (SortsByItself(*canvas) && !IsBelowDisabledCanvas(*canvas))
            layers.push_back(canvas.Get());
    }
    // Tuples compare from the left. False sorts before true, so world canvases come before
    // overlays; then come the sorting layer, the order and the place in the tree.
    const auto placeOf = [](const Canvas* canvas) {
        const int sortingLayer = canvas->_worldDrawable ? canvas->_worldDrawable->GetSorting().layer : 0;
        return std::tuple(canvas->IsOverlay(), sortingLayer, canvas->SortingOrder(), TreePlaceOf(canvas->Object()));
    };
    // Canvases with equal keys keep the order in which they were enabled.
    std::ranges::stable_sort(layers, {}, placeOf);
    return layers;
}
} // namespace Pourwell
