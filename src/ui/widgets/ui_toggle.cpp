/*
 * Keeps an on/off state and shows it through a background and a handle. A click flips the state by
 * way of SetIsOn, which updates the picture before it calls the listener, so the listener finds
 * IsOn already changed.
 */
#include "ui/widgets/ui_toggle.h"

#include "app/settings/setting.h"
#include "engine/canvas/ui_tween.h"

namespace Pourwell
{
void UI_Toggle::SetIsOn(bool isOn, bool notify)
{
    // Initialization shows the state without animation. If it came after this call, it would cut
    // the slide started below short.
    EnsureInitialized();
    _isOn = isOn;
    ShowState(notify);
    if (notify && _onToggled)
        _onToggled(isOn);
}

UI_Toggle& UI_Toggle::SetEvent(std::function<void(bool isOn)> onToggled)
{
    _onToggled = std::move(onToggled);
    return *this;
}

void UI_Toggle::OnPointerClick(const PointerEvent&)
{
    if (_parts.playClickSound)
        Setting::PlaySFX(AudioLibrarySounds::Button);
    if (_parts.playHaptic)
        Setting::HapticSoft();
    SetIsOn(!_isOn, true);
}

void UI_Toggle::ShowState(bool animate)
{
    // Without this, a quick second tap would leave the older slide pulling the handle the other
    // way.
    for (Tween& running : std::exchange(_transitions, {}))
        running.Kill();

    const Look& look = _isOn ? _parts.on : _parts.off;
    if (_parts.background && look.sprite)
        _parts.background->SetSprite(look.sprite);
    // With the color transition off, both tints stay as they are, and the sprite and the handle's
    // place tell the states apart.
    if (_parts.background && _parts.useColorTransition)
        _transitions.push_back(UiTween::TintTo(*_parts.background, look.backgroundColor, SlideDuration));
    if (_parts.handle && _parts.useColorTransition)
        _transitions.push_back(UiTween::TintTo(*_parts.handle, look.handleColor, SlideDuration));
    if (_parts.handle)
        _transitions.push_back(UiTween::MoveX(_parts.handle->GetRect(), look.handleX, SlideDuration));

    // Both ways use the same tweens, so a change without animation ends at the same values as an
    // animated one.
    for (Tween& transition : _transitions)
    {
        transition.Unscaled();
        if (!animate)
            transition.Complete();
    }
}
} // namespace Pourwell
