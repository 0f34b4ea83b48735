/*
 * Brings layouts up to date in the frame's layout phase. Controllers join a shared list when
 * enabled and leave it when disabled; Flush looks through it for those that need layout and
 * rebuilds each from the highest object that depends on it. A rebuild walks the tree twice, all
 * widths before all heights, and asks Measure what the components of an object want. The vertical
 * walk ends by clearing the dirty marks, which lets Flush stop.
 */
#include "engine/canvas/ui_layout.h"

#include "engine/canvas/layout_groups.h"
#include "engine/scene/frame_loop.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
/// A layout can resize a rectangle that another one hangs on; chains longer than this finish in the next frame.
constexpr int MaxPassesPerFlush = 8;

struct LayoutState : Tracked
{
    LayoutState() { FrameLoop::On(FramePhase::Layout).Add(this, &UiLayout::Flush); }

    std::vector<Ref<LayoutController>> controllers;
};

template <typename Action>
void ForEachController(const SceneObject& object, Action action)
{
    for (const std::shared_ptr<Component>& component : object.Components())
    {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (controller && controller->IsEnabled())
            action(*controller);
    }
}

/// The highest object whose layout depends on this one's.
SceneObject& LayoutRootOf(SceneObject& object)
{
    // Climbs only while the parent has an enabled group in which this object takes part; otherwise
    // the parent's layout does not depend on it.
    const Ref<SceneObject> parent = object.Parent();
    const Ref<LayoutGroup> group = parent ? parent->Get<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() && LayoutGroup::TakesPart(object) ? LayoutRootOf(*parent) : object;
}
} // namespace

void UiLayout::Rebuild(SceneObject& root)
{
    // Widths must be settled first, because a height can depend on them, as with wrapped text.
    LayoutController::ArrangeTree(root, Axis::Horizontal);
    LayoutController::ArrangeTree(root, Axis::Vertical);
}

void UiLayout::Flush()
{
    // A copy, since a rebuild may enable or disable controllers and so alter the list. One added
    // meanwhile waits for the next flush.
    const std::vector<Ref<LayoutController>> controllers = EngineState<LayoutState>().controllers;
    bool changed = true;
    // Usually one pass rebuilds and the next finds nothing to do, which ends the loop.
    for (int pass = 0; changed && pass < MaxPassesPerFlush; ++pass)
    {
        changed = false;
        for (const Ref<LayoutController>& controller : controllers)
        {
            if (!controller || !controller->NeedsLayout())
                continue;
            // This also clears the marks of the other controllers it arranges, so they are not
            // rebuilt again in turn.
            Rebuild(LayoutRootOf(controller->Object()));
            changed = true;
        }
    }
}

void UiLayout::MarkDirty(const SceneObject& object)
{
    const auto mark = [](LayoutController& controller) { controller.MarkDirty(); };
    ForEachController(object, mark);
    // Marking one level up is enough, as Flush finds the higher groups through LayoutRootOf.
    if (const Ref<SceneObject> parent = object.Parent())
        ForEachController(*parent, mark);
}

LayoutSize UiLayout::Measure(const SceneObject& object, Axis axis)
{
    LayoutSize size;
    const LayoutElement* element = nullptr;
    for (const std::shared_ptr<Component>& component : object.Components())
    {
        if (!component->IsEnabled())
            continue;
        if (const auto* source = dynamic_cast<const ILayoutSource*>(component.get()))
        {
            const LayoutSize wish = source->MeasureLayout(axis);
            // The largest wish wins in each field: minimum 10 with preferred 50, and minimum 20
            // with preferred 30, give 20 and 50.
            size = {std::max(size.min, wish.min), std::max(size.preferred, wish.preferred),
                    std::max(size.flexible, wish.flexible)};
        }
        else if (!element)
        {
            element = dynamic_cast<const LayoutElement*>(component.get());
        }
    }
    // Applied after the loop, so the first enabled LayoutElement overrides the sources wherever it
    // stands among the components.
    if (element)
        size = element->Override(size, axis);
    // A preferred size of 30 with a minimum of 40 becomes 40.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

Vec2 UiLayout::PreferredSize(const SceneObject& object)
{
    return {Measure(object, Axis::Horizontal).preferred, Measure(object, Axis::Vertical).preferred};
}

void LayoutController::FitToContent(const SceneObject& object, Axis axis)
{
    ForEachController(object, [axis](LayoutController& controller) {
        if (controller.SizesItself())
            controller.Arrange(axis);
    });
}

void LayoutController::OnEnable()
{
    EngineState<LayoutState>().controllers.push_back(this);
    UiLayout::MarkDirty(Object());
}

void LayoutController::OnDisable()
{
    // Also drops references whose controllers no longer exist.
    std::erase_if(EngineState<LayoutState>().controllers,
                  [this](const Ref<LayoutController>& other) { return !other || other.Get() == this; });
    UiLayout::MarkDirty(Object());
}

void LayoutController::ArrangeTree(const SceneObject& object, Axis axis)
{
    // The object takes its own size first, so that the other controllers arrange its children
    // within the final size. The children follow after that, since their parent may have resized
    // them.
    FitToContent(object, axis);
    ForEachController(object, [axis](LayoutController& controller) {
        if (!controller.SizesItself())
            controller.Arrange(axis);
    });
    for (int index = 0; index < object.ChildCount(); ++index)
    {
        if (object.Child(index).IsActiveSelf())
            ArrangeTree(object.Child(index), axis);
    }
    // After the horizontal walk the layout is only half done, so the marks stay until the vertical
    // one. They are cleared after the children, which also removes marks set on this object during
    // the walk.
    if (axis != Axis::Vertical)
        return;
    ForEachController(object, [](LayoutController& controller) {
        controller._dirty = false;
        controller._arrangedSize = controller.GetRect().Size();
    });
}

LayoutElement::LayoutElement(Vec2 preferredSize)
{
    _horizontal.preferred = preferredSize.x;
    _vertical.preferred = preferredSize.y;
}

LayoutElement& LayoutElement::SetIgnoreLayout(bool ignore)
{
    // Setting the same value again causes no new layout.
    if (std::exchange(_ignoresLayout, ignore) != ignore)
        UiLayout::MarkDirty(Object());
    return *this;
}

LayoutSize LayoutElement::Override(LayoutSize size, Axis axis) const
{
    const Overrides& overrides = axis == Axis::Horizontal ? _horizontal : _vertical;
    // Only unset fields let the measured size through; a field set to 0 still overrides.
    return {overrides.min.value_or(size.min), overrides.preferred.value_or(size.preferred),
            overrides.flexible.value_or(size.flexible)};
}

LayoutElement& LayoutElement::Change(std::optional<float>& field, std::optional<float> value)
{
    if (std::exchange(field, value) != value)
        UiLayout::MarkDirty(Object());
    return *this;
}

void SizeFitter::Arrange(Axis axis)
{
    // Fit::Width matches only the horizontal axis, and a fit that is neither Width nor Both
    // matches only the vertical one.
    if (_fit == Fit::Both || (_fit == Fit::Width) == (axis == Axis::Horizontal))
        GetRect().SetSizeAlong(axis, UiLayout::Measure(Object(), axis).preferred);
}
} // namespace Pourwell
