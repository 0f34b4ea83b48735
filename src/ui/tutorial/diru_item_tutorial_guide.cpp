/*
 * Keeps a pulsing pointer, and for a button also a dim with a hole, on a target that may move.
 * ShowButton and ShowWorld each build a function that finds the target; Follow stores it, and
 * OnLateUpdate calls it to place the pointer. That stored function also marks the guide as shown:
 * once Hide has cleared it, Target returns nothing. Bind comes first, as it creates the spotlight
 * and the pointer.
 */
#include "ui/tutorial/diru_item_tutorial_guide.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_layout.h"
#include "engine/render/camera.h"
#include "ui/tutorial/tutorial_spotlight_graphic.h"

namespace Pourwell::View
{
namespace
{
constexpr Vec2 PointerSize{112.0f, 121.0f};
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.25f;
} // namespace

void DiruItemTutorialGuide::Bind(Canvas& canvas, SpritePtr pointerSprite, Color dimColor)
{
    if (!pointerSprite)
        throw ArgumentError("The guide needs a pointerSprite.");
    Object().SetParent(canvas.Object());
    GetRect().Stretch();
    // The children are made once. A later Bind changes the parent and the dim colour, but keeps
    // the first pointer sprite.
    if (!_spotlight)
    {
        _spotlight = GetRect().CreateChild("Spotlight").Stretch().Add<TutorialSpotlightGraphic>();
        _pointer = GetRect().CreateChild("Pointer").Place({}, PointerSize);
        _pointer->Add<Image>(std::move(pointerSprite)).SetPreserveAspect().SetHitTarget(false);
    }
    _spotlight->SetColor(dimColor);
    Hide();
}

void DiruItemTutorialGuide::ShowButton(Ref<UiRect> target, std::optional<Vec2> pointerOffset, float holeScale,
                                       Vec2 holeOffset)
{
    if (!target || !_spotlight)
    {
        Hide();
        return;
    }
    // The target can vanish while the guide is shown. The last point is then returned and the hole
    // stays where it was.
    const auto cutHole = [=, this] {
        if (!target)
            return _point;
        const Rect bounds = target->RectIn(Object());
        _spotlight->SetCircularHole(Rect::FromCenter(bounds.Center() + holeOffset, bounds.Size()), holeScale);
        // The hole's centre already includes holeOffset, so the offset shifts the pointer along
        // with the hole.
        return _spotlight->Hole()->Center();
    };
    // Follow measures the target at once, so pending layout is flushed before it.
    UiLayout::Flush();
    _spotlight->SetActive(true);
    Follow(cutHole, pointerOffset.value_or(PointerOffset));
}

void DiruItemTutorialGuide::ShowWorld(Ref<Camera> camera, Vec2 worldTarget)
{
    if (!camera || !_spotlight)
    {
        Hide();
        return;
    }
    _spotlight->SetActive(false);
    Follow([=, this] { return camera ? GetRect().ScreenToLocal(camera->WorldToScreen(worldTarget)) : _point; },
           PointerOffset);
}

void DiruItemTutorialGuide::Hide()
{
    _locate = {};
    _sequence.Kill();
    if (!_spotlight)
        return;
    _spotlight->SetActive(false);
    _pointer->SetActive(false);
}

void DiruItemTutorialGuide::SetBlocking(bool blocking)
{
    if (_spotlight)
        _spotlight->SetHitTarget(blocking);
}

std::optional<Vec2> DiruItemTutorialGuide::Target() const
{
    return _locate ? std::optional(GetRect().LocalToScreen(_point)) : std::nullopt;
}

void DiruItemTutorialGuide::OnLateUpdate()
{
    if (!_locate)
        return;
    _point = _locate();
    _pointer->SetAnchoredPosition(_point + _pointerOffset);
}

void DiruItemTutorialGuide::Follow(std::function<Vec2()> locate, Vec2 pointerOffset)
{
    _locate = std::move(locate);
    _pointerOffset = pointerOffset;
    // Places the pointer before it is activated, so that it does not appear at its previous spot.
    OnLateUpdate();
    _pointer->SetActive(true);
    _sequence.Kill();
    SceneObject& hand = _pointer->Object();
    // A pulse that was stopped midway may have left the hand larger than 1. The new one grows to
    // 1.2 and shrinks back, half a second per loop.
    hand.SetLocalScale(1.0f);
    _sequence = Sequence(hand)
                    .Append(Tween::Scale(hand, PulseScale, PulseSeconds))
                    .Append(Tween::Scale(hand, 1.0f, PulseSeconds))
                    .Loops(Tween::Forever);
}
} // namespace Pourwell::View
