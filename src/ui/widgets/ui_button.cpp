/*
 * Turns presses and clicks on a Button into feedback and actions. A click must first pass the
 * lock; then come the sound and the haptic, as the options say, and last the actions held in
 * _onClick. Pressing and releasing just scale the object. The time of the last click lives in
 * engine state and not in a button, so one click holds off the other buttons that use the lock.
 */
#include "ui/widgets/ui_button.h"

#include "app/settings/setting.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
struct ClickLock
{
    // Minus infinity lets the first click through, even when the clock still reads 0.
    float lastClickTime = -std::numeric_limits<float>::infinity();

    bool TryTake()
    {
        // After a click at 10.00 s, one at 10.15 s is refused and leaves the time as it was, so
        // one at 10.25 s passes.
        if (Time::UnscaledNow() - lastClickTime < UI_Button::ClickLockDuration)
            return false;
        lastClickTime = Time::UnscaledNow();
        return true;
    }
};
} // namespace

UI_Button& UI_Button::SetOptions(const Options& options)
{
    _options = options;
    return *this;
}

UI_Button& UI_Button::AddEvent(std::function<void()> action)
{
    _onClick.Add(std::move(action));
    return *this;
}

UI_Button& UI_Button::ClearEvents()
{
    _onClick.Clear();
    return *this;
}

UI_Button& UI_Button::SetInteractable(bool interactable)
{
    _button->SetInteractable(interactable);
    if (const Ref<GroupAlpha> group = Object().Get<GroupAlpha>())
        group->SetAlpha(interactable ? 1.0f : DisabledCanvasGroupAlpha);
    return *this;
}

void UI_Button::OnPointerDown(const PointerEvent&)
{
    if (_options.pressAnimation && IsInteractable())
        ScaleTo(PressedScale);
}

void UI_Button::OnPointerUp(const PointerEvent&)
{
    // Does not ask IsInteractable: a button that is disabled while held must still grow back.
    if (_options.pressAnimation)
        ScaleTo(1.0f);
}

void UI_Button::OnAttach()
{
    UI_Base::OnAttach();
    _button = Object().GetOrAdd<Button>();
    _button->Clicked.Add(this, &UI_Button::HandleClick);
}

void UI_Button::OnInitialize()
{
    // A button that is created while an entrance has it at scale zero must not shrink to nothing when pressed.
    if (Object().LocalScale() != Vec2{})
        _initialScale = Object().LocalScale();
}

void UI_Button::HandleClick()
{
    // A button without the lock neither waits for it nor takes it.
    if (_options.useClickLock && !EngineState<ClickLock>().TryTake())
        return;
    if (_options.playClickSound)
        Setting::PlaySFX(AudioLibrarySounds::Button);
    if (_options.playHaptic)
        Setting::HapticSelection();
    _onClick.Raise();
}

void UI_Button::ScaleTo(float factor)
{
    _pressTween.Kill();
    _pressTween = Tween::Scale(Object(), _initialScale * factor, PressTweenDuration).Unscaled();
}

void SoundButton::OnCreate()
{
    if (const Ref<Button> button = Object().Get<Button>())
        button->Clicked.Add(this, [] { Setting::PlaySFX(AudioLibrarySounds::Button); });
}

void Rebind(Button& button, std::function<void()> action)
{
    if (const Ref<UI_Button> widget = button.Object().Get<UI_Button>())
    {
        // Replaces the actions in _onClick alone. Clearing Clicked here would also remove
        // HandleClick, and with it the sound, haptic and lock.
        widget->Rebind(std::move(action));
        return;
    }
    button.Clicked.Clear();
    button.Clicked.Add(std::move(action));
}
} // namespace Pourwell
