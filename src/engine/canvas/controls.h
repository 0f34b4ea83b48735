#pragma once

#include "base/color.h"
#include "base/event.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"

namespace Pourwell
{
class Graphic;

/// What a control multiplies its target graphic's colour with.
struct ControlTints
{
    Color pressed{0.86f, 0.86f, 0.86f};
    Color disabled{0.66f, 0.66f, 0.66f};

    /// No visual transition.
    static constexpr ControlTints None() { return {Color::White(), Color::White()}; }
};

/// Something that the player works. It needs a graphic that takes hits, on its object or below it.
class Control : public UiComponent, public IPressHandler
{
public:
    /// For press effects and disabled looks of one's own.
    Event<bool> PressedChanged;
    Event<bool> InteractableChanged;

    /// Its own flag. A control that is not interactable still takes the press, and does nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Enabled and interactable, as every GroupAlpha above it is.
    bool AcceptsInput() const;
    bool IsPressed() const { return _pressed; }

    /// The graphic that is tinted: the object's own, unless set.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic);
    void SetTints(const ControlTints& tints);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    explicit Control(const ControlTints& tints = {}) : _tints(tints) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPressed(bool pressed);
    void ApplyTint();

    Ref<Graphic> _targetGraphic;
    ControlTints _tints;
    bool _interactable = true;
    bool _pressed = false;
};

class Button : public Control, public IClickHandler
{
public:
    explicit Button(const ControlTints& tints = {}) : Control(tints) {}

    Event<> Clicked;

    /// Raises Clicked if the button accepts input.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

/// A switch that a click flips.
class Toggle : public Control, public IClickHandler
{
public:
    Event<bool> Changed;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);
    /// An object that is shown only while the toggle is on.
    void SetCheckMark(Ref<SceneObject> checkMark);

    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<SceneObject> _checkMark;
    bool _on = false;
};

/// A value in a range, shown by a fill and a handle. One that is not interactable is a gauge.
class Slider : public Control, public IDragHandler
{
public:
    /// It grows to the right or upwards.
    explicit Slider(Axis axis = Axis::Horizontal) : Control(ControlTints::None()), _axis(axis) {}

    Event<float> Changed;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    /// From 0 to 1 at first.
    Slider& SetRange(float min, float max, bool wholeNumbers = false);

    /// A filled Image gets its fill amount; any other rectangle is anchored over that share of its parent.
    Ref<UiRect> Fill() const { return _fill; }
    Slider& SetFill(Ref<UiRect> fill);
    /// It is anchored at that share of its parent.
    Ref<UiRect> Handle() const { return _handle; }
    Slider& SetHandle(Ref<UiRect> handle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDragPossible(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(const PointerEvent& event) override;

private:
    void ShowValue();

    Axis _axis;
    Ref<UiRect> _fill;
    Ref<UiRect> _handle;
    float _value = 0.0f;
    float _min = 0.0f;
    float _max = 1.0f;
    bool _wholeNumbers = false;
};
} // namespace Pourwell
