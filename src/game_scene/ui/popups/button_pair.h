#pragma once

#include "ui/widgets/ui_button.h"

namespace Pourwell::Game
{
/// Shows or hides two buttons of a standard footer: side by side, or the one that is left in the middle.
inline void ShowButtonPair(UI_Button& left, bool leftShown, UI_Button& right, bool rightShown)
{
    constexpr float PairedX = 205.0f;
    const float x = leftShown && rightShown ? PairedX : 0.0f;
    left.SetActive(leftShown);
    right.SetActive(rightShown);
    left.GetRect().SetAnchoredX(-x);
    right.GetRect().SetAnchoredX(x);
}
} // namespace Pourwell::Game
