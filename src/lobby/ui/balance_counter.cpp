/*
 * Turns a counter's pill into a button whose plus sign and response to taps depend on whether the
 * host has set an action. BuildButton comes first; before it, SetClickHandler does nothing.
 */
#include "lobby/ui/balance_counter.h"

#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
void BalanceCounter::SetClickHandler(std::function<void()> onClick)
{
    if (!_button)
        return;
    // Read before onClick is moved away below.
    const bool hasAction = static_cast<bool>(onClick);
    _plus->SetActive(hasAction);
    _button->GetButton().SetInteractable(hasAction);
    _button->Rebind(std::move(onClick));
}

void BalanceCounter::BuildButton(const Kit::CounterParts& parts)
{
    // A pill 100 high gets a plus sign 62 wide.
    const float side = parts.pill.Height() * 0.62f;
    const Kit::Box corner{{side * 0.16f, -side * 0.08f}, {side, side}, Anchor::BottomRight};
    _plus = Kit::Capsule(parts.icon.GetRect(), "Plus", Kit::ToneSprite("round", Tone::Green), corner);
    Kit::Picture(_plus->GetRect(), "Icon", "common/glyph_plus", {{0.0f, side * 0.05f}, corner.size * 0.64f});

    parts.icon.SetHitTarget(true);
    _button = Kit::MakeButton(parts.pill);
    _button->GetButton().SetTints(ControlTints::None());
    // Starts without an action, so the plus sign is hidden.
    SetClickHandler({});
}
} // namespace Pourwell::Lobby
