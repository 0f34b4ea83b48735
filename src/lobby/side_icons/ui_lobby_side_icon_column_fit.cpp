/*
 * Scales a column of icons evenly so that its preferred height fits its own rect, working on the
 * vertical axis alone.
 */
#include "lobby/side_icons/ui_lobby_side_icon_column_fit.h"

namespace Pourwell::Lobby
{
float LobbySideIconColumnScale::Fit(float contentHeight, float availableHeight, float minScale, float maxScale)
{
    const float largest = std::max(maxScale, minScale);
    if (contentHeight <= 0.0f || availableHeight <= 0.0f)
        return largest;
    // Content of 1000 in a height of 800 gives 0.8; content of 2000 would give 0.4 and stays at
    // the minimum of 0.6.
    return Clamp(availableHeight / contentHeight, minScale, largest);
}

void UI_LobbySideIconColumnFit::Arrange(Axis axis)
{
    if (axis != Axis::Vertical)
        return;
    const float content = UiLayout::Measure(Object(), axis).preferred;
    Object().SetLocalScale(LobbySideIconColumnScale::Fit(content, GetRect().Height(), MinScale, MaxScale));
}
} // namespace Pourwell::Lobby
