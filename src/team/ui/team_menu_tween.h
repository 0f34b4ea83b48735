#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"

#include <functional>

namespace Pourwell::Team
{
/// How a member's menu opens and closes: it grows in from a little smaller and fades, on unscaled time.
namespace TeamMenuTween
{
inline constexpr float InTime = 0.18f;
inline constexpr float OutTime = 0.1f;
inline constexpr float FromScale = 0.85f;

/// The menu's group, added when it has none, taking hits.
GroupAlpha& Group(UiRect& menu);
void In(UiRect* menu);
/// onDone runs at once for a menu that is absent or hidden.
void Out(UiRect* menu, std::function<void()> onDone);
} // namespace TeamMenuTween
} // namespace Pourwell::Team
