/*
 * Answers questions about the screen from two sources: the visible graphics, for texts, and the
 * tree of active objects, for names and paths. Tap points are not guessed from a rectangle: each
 * candidate goes through the input system's own hit test, and counts only if the object that would
 * act on it belongs to the target. So a covered control yields another point or none. Nothing is
 * cached, and an answer holds only for the moment of the call.
 */
#include "tools/drive/screen_query.h"

#include "base/format.h"
#include "base/strings.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "ui/tutorial/diru_item_tutorial_guide.h"

namespace Pourwell::Drive::ScreenQuery
{
namespace
{
/// Where in a rectangle a tap is tried, in turn: its middle may be covered, as a dim's is by its popup.
constexpr Vec2 TapSpots[] = {{0.5f, 0.5f}, {0.5f, 0.9f}, {0.5f, 0.1f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.02f, 0.98f}};

std::optional<std::string> TextOf(const Ref<Graphic>& graphic)
{
    // Line breaks become spaces, so a target can be written on one line. A graphic that is no
    // label, or an empty one, has no text.
    const Ref<Label> label = graphic.As<Label>();
    if (!label || label->Text().empty())
        return std::nullopt;
    return Trim(ReplaceAll(label->PlainText(), "\n", " "));
}

bool HasPath(const SceneObject& object, const std::string& path)
{
    // The added slashes make whole names match: "CloseButton" does not match an object called
    // "Button", though it passes the first test. "Popup/CloseButton" matches
    // "Lobby/Popup/CloseButton". The first test spares most objects the building of their path.
    return path.ends_with(object.Name()) && ("/" + object.Path()).ends_with("/" + path);
}

void Collect(SceneObject& object, const std::function<bool(SceneObject&)>& matches, std::vector<SceneObject*>& found)
{
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
    // skipped.
    if (!object.IsActiveInHierarchy())
        return;
    if (matches(object))
        found.push_back(&object);
    for (SceneObject* child : object.Children())
        Collect(*child, matches, found);
}

std::vector<SceneObject*> ActiveObjects(const std::function<bool(SceneObject&)>& matches)
{
    std::vector<SceneObject*> found;
    for (SceneObject* root : Scenes::Roots())
        Collect(*root, matches, found);
    return found;
}

bool TakesTaps(const SceneObject& object)
{
    const auto isEnabledHandler = [](const std::shared_ptr<Component>& component) {
        return component->IsEnabled() &&
               (dynamic_cast<IClickHandler*>(component.get()) || dynamic_cast<IPressHandler*>(component.get()));
    };
    return std::ranges::any_of(object.Components(), isEnabledHandler);
}

/// The object that would act on a tap there.
Ref<SceneObject> ReceiverAt(Vec2 point)
{
    // The hit may be a label or an image inside a button, so the search climbs to the nearest
    // object with an enabled handler. With input switched off there is no receiver.
    Ref<SceneObject> object = UiInput::IsEnabled() ? UiInput::HitTest(point) : nullptr;
    while (object && !TakesTaps(*object))
        object = object->Parent();
    // An enabled control that refuses input leaves the tap without a receiver; it is not passed on
    // to a parent.
    const Ref<Control> control = object ? object->Get<Control>() : nullptr;
    return control && control->IsEnabled() && !control->AcceptsInput() ? nullptr : object;
}

/// A point of the area at which the receiver is the object, or lies above or below it in the tree.
std::optional<Vec2> TapPointIn(const Rect& area, const SceneObject& object)
{
    // Clipped first, so that the spots of a half-hidden area fall on its visible part.
    const Rect onScreen = area.Intersection(Rect::FromMinMax({}, Screen::Size()));
    if (onScreen.IsEmpty())
        return std::nullopt;
    for (const Vec2 spot : TapSpots)
    {
        // For an area from (100, 200) with size (200, 100), the spot (0.5, 0.9) gives (200, 290).
        const Vec2 point = onScreen.Min() + onScreen.Size() * spot;
        const Ref<SceneObject> receiver = ReceiverAt(point);
        // Either direction counts: a label's tap goes to the button around it, and a panel's may
        // go to a button inside it.
        if (receiver && (object.IsWithin(*receiver) || receiver->IsWithin(object)))
            return point;
    }
    return std::nullopt;
}

std::optional<Vec2> TapPointOn(const SceneObject& object)
{
    const UiRect* rect = UiRect::TryOf(object);
    return rect ? TapPointIn(rect->ScreenRect(), object) : std::nullopt;
}

std::string PixelOf(Vec2 point)
{
    // Screen points count y from the bottom, screenshots from the top: at height 1920, y 1900
    // becomes 20.
    return Format("{0,4} {1,4}", RoundToInt(point.x), RoundToInt(Screen::Size().y - point.y));
}
} // namespace

bool Shows(const std::string& target)
{
    // A text target may be part of a label, so "Level" is found in "Level 12". An object with that
    // path counts if a visible graphic lies within it. One without a UI rectangle has no graphics
    // to look for, and being active is enough.
    const std::vector<SceneObject*> named = ActiveObjects([&](SceneObject& object) { return HasPath(object, target); });
    const auto isInWorld = [](const SceneObject* object) { return !UiRect::TryOf(*object); };
    const auto showsTarget = [&](const VisibleGraphic& seen) {
        const auto holdsIt = [&](const SceneObject* object) { return seen.graphic->Object().IsWithin(*object); };
        return Contains(TextOf(seen.graphic).value_or(""), target) || std::ranges::any_of(named, holdsIt);
    };
    return std::ranges::any_of(named, isInWorld) || std::ranges::any_of(CanvasWalk::VisibleGraphics(), showsTarget);
}

std::optional<Vec2> TapPointOf(const std::string& target)
{
    // Labels are tried before paths. A match that is covered does not end the search, as a later
    // one may be free.
    for (const VisibleGraphic& seen : CanvasWalk::VisibleGraphics())
    {
        if (TextOf(seen.graphic) != target)
            continue;
        if (const std::optional<Vec2> point = TapPointIn(seen.screenRect, seen.graphic->Object()))
            return point;
    }
    for (const SceneObject* object : ActiveObjects([&](SceneObject& other) { return HasPath(other, target); }))
    {
        if (const std::optional<Vec2> point = TapPointOn(*object))
            return point;
    }
    return std::nullopt;
}

std::optional<Vec2> GuideTarget()
{
    for (const Ref<View::DiruItemTutorialGuide>& guide : Scenes::FindAll<View::DiruItemTutorialGuide>())
    {
        if (guide->Target())
            return guide->Target();
    }
    return std::nullopt;
}

std::vector<Vec2> AllTapPoints()
{
    std::vector<Vec2> points;
    // Nested receivers may each add a point, and two points may reach the same control.
    for (const SceneObject* object : ActiveObjects(TakesTaps))
    {
        if (const std::optional<Vec2> point = TapPointOn(*object))
            points.push_back(*point);
    }
    return points;
}

std::vector<SceneObject*> ObjectsOf(const std::string& target)
{
    // Unlike the tap queries, this asks neither for visibility nor for a free spot.
    return ActiveObjects(
        [&](SceneObject& object) { return HasPath(object, target) || TextOf(object.Get<Graphic>()) == target; });
}

std::string Describe()
{
    std::string text;
    for (const VisibleGraphic& seen : CanvasWalk::VisibleGraphics())
    {
        if (const std::optional<std::string> words = TextOf(seen.graphic))
        {
            const std::string path = seen.graphic->Object().Path();
            text += Format("text {0}  \"{1}\"  {2}\n", PixelOf(seen.screenRect.Center()), *words, path);
        }
    }
    for (const SceneObject* object : ActiveObjects(TakesTaps))
    {
        // A control that no spot reaches is left out, so a tap line means that a tap would land
        // now.
        if (const std::optional<Vec2> point = TapPointOn(*object))
            text += Format("tap  {0}  {1}\n", PixelOf(*point), object->Path());
    }
    return text;
}
} // namespace Pourwell::Drive::ScreenQuery
