/*
 * Fits canvases to the screen and places them in the drawing order. Enabled canvases sit in a
 * shared registry that refits them as each frame begins; an overlay root fills the screen, while a
 * world canvas is drawn through a helper drawable among the sprites. GroupAlpha's queries are
 * answered by walking from an object up through its parents.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/ui_input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
struct CanvasRegistry : Tracked
{
    CanvasRegistry() { FrameLoop::On(FramePhase::Begin).Add(this, &CanvasRegistry::FitAll); }

    void FitAll()
    {
        for (const Ref<Canvas>& canvas : enabled)
            canvas->FitToScreen();
    }

    std::vector<Ref<Canvas>> enabled;
};

/// Stands for a world canvas among the sprites.
class WorldCanvasDrawable final : public Drawable
{
public:
    void Draw(DrawList& list, const Affine& worldToScreen) override
    {
        const Ref<Canvas> canvas = Object().Get<Canvas>();
        // A nested world canvas has such a drawable too, but only the root's draws.
        if (canvas && canvas->IsRoot())
            CanvasWalk::DrawCanvas(*canvas, list, worldToScreen);
    }
};

// Collects the enabled groups from the object itself upwards, nearest first. Disabled groups have
// no effect.
std::vector<Ref<GroupAlpha>> GroupsAt(Ref<SceneObject> object)
{
    std::vector<Ref<GroupAlpha>> groups;
    for (; object; object = object->Parent())
    {
        const Ref<GroupAlpha> group = object->Get<GroupAlpha>();
        if (group && group->IsEnabled())
            groups.push_back(group);
    }
    return groups;
}
} // namespace

Canvas& Canvas::Create(std::string name, int sortingOrder, Ref<SceneObject> parent)
{
    Canvas& canvas = UiRect::Create(std::move(name), std::move(parent)).Stretch().Add<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

float Canvas::ScaleFactorFor(Vec2 referenceResolution)
{
    const Vec2 ratio = Screen::Size() / referenceResolution;
    // The smaller ratio keeps the whole reference area visible: 1920 by 1080 against 1000 by 1000
    // gives 1.92 and 1.08, so 1.08.
    return std::min(ratio.x, ratio.y);
}

Canvas& Canvas::Root() const
{
    const Ref<SceneObject> parent = Object().Parent();
    // The search starts at the parent so that the canvas does not find itself, and repeats until
    // no canvas is above.
    const Ref<Canvas> above = parent ? parent->GetInParent<Canvas>() : nullptr;
    return above ? above->Root() : const_cast<Canvas&>(*this);
}

Affine Canvas::WorldToScreen() const
{
    const Ref<Camera> camera = IsOverlay() ? nullptr : Camera::Main();
    // For an overlay, or without a main camera, world positions are taken as screen positions.
    return camera ? camera->WorldToScreenMatrix() : Affine{};
}

void Canvas::SetReferenceResolution(Vec2 resolution)
{
    // The scale factor divides by this size.
    if (resolution.x <= 0.0f || resolution.y <= 0.0f)
        throw RangeError("A reference resolution must be positive.");
    _referenceResolution = resolution;
    FitToScreen();
}

void Canvas::SetSortingOrder(int order)
{
    _sortingOrder = order;
    if (_worldDrawable)
        _worldDrawable->SetSortingOrder(order);
}

void Canvas::SetSorting(std::string_view layerName, int order)
{
    SetSortingOrder(order);
    if (_worldDrawable)
        _worldDrawable->SetSortingLayer(layerName);
}

void Canvas::FitToScreen()
{
    const bool fillsScreen = _space == CanvasSpace::Overlay && IsRoot();
    // Remembers whether the last call filled the screen, so that a canvas which stops doing so is
    // reset once. Later calls leave its layout alone.
    const bool wasFitted = std::exchange(_fitted, fillsScreen);
    if (fillsScreen)
    {
        const float scale = ScaleFactor();
        const Ref<SceneObject> parent = Object().Parent();
        // The size is in canvas units: at scale 2, a 1920 by 1080 screen gives 960 by 540, which
        // the local scale brings back to the full screen.
        GetRect().SetAnchor(Anchor::Center).SetPivot(Anchor::Center).SetSizeDelta(Screen::Size() / scale);
        // Divides out the parent's scale: for a scale of 2 under a parent at 0.5, the local scale
        // is 4.
        Object().SetLocalScale(Vec2{scale, scale} / (parent ? parent->WorldScale() : Vec2{1.0f, 1.0f}));
        Object().SetPosition(Screen::Size() * 0.5f);
    }
    else if (wasFitted)
    {
        Object().SetLocalScale(1.0f);
        GetRect().Stretch();
    }
}

void Canvas::OnAttach()
{
    UiComponent::OnAttach();
    if (_space == CanvasSpace::World)
        _worldDrawable = Object().Add<WorldCanvasDrawable>();
    FitToScreen();
}

void Canvas::OnDetach()
{
    // The drawable is a component of its own and is not removed here, so it is switched off.
    if (_worldDrawable)
        _worldDrawable->SetEnabled(false);
}

void Canvas::OnEnable()
{
    UiInput::Start();
    EngineState<CanvasRegistry>().enabled.push_back(this);
    // Fits at once instead of waiting for the next frame to begin.
    FitToScreen();
}

void Canvas::OnDisable()
{
    std::erase(EngineState<CanvasRegistry>().enabled, Ref<Canvas>(this));
}

const std::vector<Ref<Canvas>>& Canvas::Enabled()
{
    return EngineState<CanvasRegistry>().enabled;
}

float GroupAlpha::AlphaAt(Ref<SceneObject> object)
{
    float alpha = 1.0f;
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25; without a group the result is 1.
    for (const Ref<GroupAlpha>& group : GroupsAt(std::move(object)))
        alpha *= group->Alpha();
    return alpha;
}

bool GroupAlpha::AllowsInteraction(Ref<SceneObject> object)
{
    // One group that is not interactable blocks everything below it. With no groups at all, all_of
    // is true and interaction is allowed.
    return std::ranges::all_of(GroupsAt(std::move(object)), &GroupAlpha::IsInteractable);
}

bool GroupAlpha::AllowsHits(Ref<SceneObject> object)
{
    return std::ranges::all_of(GroupsAt(std::move(object)), &GroupAlpha::BlocksHits);
}
} // namespace Pourwell
