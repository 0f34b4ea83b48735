#include "ui/tutorial/diru_item_tutorial_guide.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_layout.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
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
    _showAgain = [=, this] { ShowButton(target, pointerOffset, holeScale, holeOffset); };

    UiLayout::Flush();
    const Rect bounds = target->RectIn(Object());
    const Vec2 center = bounds.Center() + holeOffset;
    _spotlight->SetCircularHole(Rect::FromCenter(center, bounds.Size()), holeScale);
    _spotlight->SetActive(true);
    ShowPointer(center + pointerOffset.value_or(PointerOffset));
}

void DiruItemTutorialGuide::ShowWorld(Ref<Camera> camera, Vec2 worldTarget)
{
    if (!camera || !_spotlight)
    {
        Hide();
        return;
    }
    _showAgain = [=, this] { ShowWorld(camera, worldTarget); };
    _spotlight->SetActive(false);
    ShowPointer(GetRect().ScreenToLocal(camera->WorldToScreen(worldTarget)) + PointerOffset);
}

void DiruItemTutorialGuide::Hide()
{
    _showAgain = {};
    _sequence.Kill();
    if (!_spotlight)
        return;
    _spotlight->SetActive(false);
    _pointer->SetActive(false);
}

void DiruItemTutorialGuide::OnLateUpdate()
{
    if (_showAgain && Screen::Size() != _shownScreenSize)
        std::exchange(_showAgain, {})();
}

void DiruItemTutorialGuide::ShowPointer(Vec2 position)
{
    _shownScreenSize = Screen::Size();
    _pointer->SetAnchoredPosition(position).SetActive(true);
    _sequence.Kill();
    SceneObject& hand = _pointer->Object();
    hand.SetLocalScale(1.0f);
    _sequence = Sequence(hand)
                    .Append(Tween::Scale(hand, PulseScale, PulseSeconds))
                    .Append(Tween::Scale(hand, 1.0f, PulseSeconds))
                    .Loops(Tween::Forever);
}
} // namespace Pourwell::View
