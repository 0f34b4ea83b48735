/*
 * Animates the buttons of the tab bar. An open tab moves between two prepared looks whenever
 * UI_LobbyTabs selects or deselects it; a locked one answers a tap by shaking its lock. Each keeps
 * its running tween, so that a new one can replace it.
 */
#include "lobby/tabs/ui_lobby_tab_button.h"

#include "engine/canvas/ui_tween.h"

namespace Pourwell::Lobby
{
void UI_LobbyTabButton::Select(bool selected, bool animate)
{
    // Ends a resize that is still running, so that two sequences never drive the same rects.
    _sequence.Kill();
    const Look& look = selected ? _parts.selected : _parts.unselected;
    if (_parts.background)
        _parts.background->SetSprite(look.sprite);
    if (_parts.label)
        _parts.label->SetActive(selected);

    const Sequence sequence(*this);
    sequence.Append(UiTween::Resize(GetRect(), look.size, EmphasisDuration).Ease(Ease::OutCubic));
    if (_parts.icon)
    {
        // Only the width comes from the look; the icon keeps the height that it was built with.
        const Vec2 iconSize{look.iconWidth, _parts.icon->SizeDelta().y};
        sequence.Join(UiTween::Resize(*_parts.icon, iconSize, EmphasisDuration).Ease(Ease::OutCubic))
            .Join(UiTween::MoveY(*_parts.icon, look.iconY, EmphasisDuration).Ease(Ease::OutCubic));
    }
    _sequence = sequence.Unscaled();
    // Without animation the same sequence jumps to its end, so both ways arrive at the same look.
    if (!animate)
        _sequence.Complete();
}

void UI_LockedTabButton::OnEnable()
{
    _button = Object().Get<Button>();
    if (_button)
        _button->Clicked.Add(this, &UI_LockedTabButton::Shake);
}

void UI_LockedTabButton::OnDisable()
{
    if (_button)
        _button->Clicked.Remove(this);
    StopShake();
}

void UI_LockedTabButton::Shake()
{
    constexpr float Elasticity = 0.8f;
    constexpr Vec2 Swell{0.1f, 0.1f};
    if (!_lockShakeTarget)
        return;
    // A quick second tap would otherwise start its punch from a tilted and swollen lock.
    StopShake();
    _lockShake = Sequence(*this)
                     .Append(Tween::PunchRotation(*_lockShakeTarget, LockShakeAngle, LockShakeDuration, 10, Elasticity))
                     .Join(Tween::PunchScale(*_lockShakeTarget, Swell, LockShakeDuration, 8, Elasticity))
                     .Unscaled();
}

void UI_LockedTabButton::StopShake()
{
    _lockShake.Kill();
    if (!_lockShakeTarget)
        return;
    // The lock is taken to rest upright and at scale 1, whatever pose it had when it was built.
    _lockShakeTarget->SetLocalRotation(0.0f);
    _lockShakeTarget->SetLocalScale(1.0f);
}
} // namespace Pourwell::Lobby
