/*
 * Turns pointer events into the state of buttons, toggles and sliders. Input is checked with
 * AcceptsInput, the state is stored, the look is worked out anew from it, and then the event is
 * raised, so a listener sees the finished state.
 */
#include "engine/canvas/controls.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace Pourwell
{
void Control::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) == interactable)
        return;
    // Ends a running press first, so PressedChanged comes before InteractableChanged. The tint is
    // applied again below because SetPressed does nothing when there was no press.
    SetPressed(false);
    ApplyTint();
    InteractableChanged.Raise(interactable);
}

bool Control::AcceptsInput() const
{
    return _interactable && IsActiveAndEnabled() && GroupAlpha::AllowsInteraction(Object());
}

Ref<Graphic> Control::TargetGraphic() const
{
    return _targetGraphic ? _targetGraphic : Object().Get<Graphic>();
}

void Control::SetTargetGraphic(Ref<Graphic> graphic)
{
    // Gives the old graphic its plain look back; otherwise it would keep the pressed or disabled
    // tint.
    if (const Ref<Graphic> previous = TargetGraphic())
        previous->SetTint(Color::White());
    _targetGraphic = std::move(graphic);
    ApplyTint();
}

void Control::SetTints(const ControlTints& tints)
{
    _tints = tints;
    ApplyTint();
}

void Control::OnPointerDown(const PointerEvent&)
{
    SetPressed(AcceptsInput());
}

void Control::OnPointerUp(const PointerEvent&)
{
    // Does not ask AcceptsInput: a press must end even if a group above was switched off
    // meanwhile.
    SetPressed(false);
}

void Control::OnEnable()
{
    ApplyTint();
}

void Control::OnDisable()
{
    SetPressed(false);
}

void Control::SetPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) == pressed)
        return;
    ApplyTint();
    PressedChanged.Raise(pressed);
}

void Control::ApplyTint()
{
    const Color whenInteractable = _pressed ? _tints.pressed : Color::White();
    // Disabled wins over pressed.
    if (const Ref<Graphic> graphic = TargetGraphic())
        graphic->SetTint(_interactable ? whenInteractable : _tints.disabled);
}

void Button::Click()
{
    if (AcceptsInput())
        Clicked.Raise();
}

void Toggle::SetOn(bool on)
{
    if (_on == on)
        return;
    SetOnWithoutNotify(on);
    Changed.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on)
{
    _on = on;
    if (_checkMark)
        _checkMark->SetActive(on);
}

void Toggle::SetCheckMark(Ref<SceneObject> checkMark)
{
    _checkMark = std::move(checkMark);
    // Brings the new object in line with the current state, without an event.
    SetOnWithoutNotify(_on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (AcceptsInput())
        SetOn(!_on);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping: with whole numbers, going from 3 to 3.4 stays at 3 and
    // raises nothing.
    if (_value != before)
        Changed.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Clamp(_wholeNumbers ? RoundHalfToEven(value) : value, _min, _max);
    ShowValue();
}

Slider& Slider::SetRange(float min, float max, bool wholeNumbers)
{
    _min = min;
    _max = max;
    _wholeNumbers = wholeNumbers;
    // Fits the old value to the new range silently: 8 becomes 5 in a range from 0 to 5.
    SetValueWithoutNotify(_value);
    return *this;
}

Slider& Slider::SetFill(Ref<UiRect> fill)
{
    _fill = std::move(fill);
    ShowValue();
    return *this;
}

Slider& Slider::SetHandle(Ref<UiRect> handle)
{
    _handle = std::move(handle);
    ShowValue();
    return *this;
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    // The value jumps to the pressed point at once, before any movement.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!AcceptsInput())
        return;
    // The track is the parent of the handle, or else of the fill, or else the slider's own
    // rectangle.
    const Ref<UiRect>& part = _handle ? _handle : _fill;
    const UiRect& track = part && part->Parent() ? *part->Parent() : GetRect();
    const Rect area = track.LocalRect();
    const float point = Along(track.ScreenToLocal(event.position), _axis);
    // On a track from -100 to 100, the point -50 is a share of 0.25, which is 2.5 in a range from
    // 0 to 10.
    SetValue(Lerp(_min, _max, InverseLerp(Along(area.Min(), _axis), Along(area.Max(), _axis), point)));
}

void Slider::ShowValue()
{
    const float share = NormalizedValue();
    // Only the anchors along the axis move; those across it stay as they were laid out.
    if (_handle)
        _handle->SetAnchors(WithAlong(_handle->AnchorMin(), _axis, share),
                            WithAlong(_handle->AnchorMax(), _axis, share));
    if (!_fill)
        return;
    const Ref<Image> image = _fill->Object().Get<Image>();
    if (image && image->Type() == ImageType::Filled)
        image->SetFillAmount(share);
    else
        _fill->SetAnchors(Anchor::BottomLeft, WithAlong(Anchor::TopRight, _axis, share));
}
} // namespace Pourwell
