#pragma once

#include "engine/tween/tween.h"

namespace Pourwell
{
class Graphic;
class GroupAlpha;
class Image;
class UiRect;
} // namespace Pourwell

/// Tweens of what lies on a canvas. Those of a rectangle are tied to its object too, like its scale and rotation.
namespace Pourwell::UiTween
{
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(GroupAlpha& group, float alpha, float duration);
Tween TintTo(Graphic& graphic, Color color, float duration);
Tween Fill(Image& image, float amount, float duration);

/// To an anchored position.
Tween Move(UiRect& rect, Vec2 position, float duration);
Tween MoveX(UiRect& rect, float x, float duration);
Tween MoveY(UiRect& rect, float y, float duration);
/// To a size delta.
Tween Resize(UiRect& rect, Vec2 size, float duration);
} // namespace Pourwell::UiTween
