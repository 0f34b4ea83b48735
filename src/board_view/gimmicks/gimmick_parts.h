#pragma once

#include "board_view/board_layers.h"
#include "engine/render/world_sprite.h"
#include "levels/model/cell_pos.h"

namespace Pourwell
{
class SpriteMask;
class WorldText;
struct TextStyle;
enum class AudioLibrarySounds;
} // namespace Pourwell

/// What the views of the board's gimmicks are put together from. Lengths are cells.
namespace Pourwell::View::GimmickParts
{
/// A drawing of assets/art/board/gimmicks, at 128 pixels a cell.
SpritePtr Find(std::string_view name);

/// A child that shows a drawing at its own size, among the things that stand on the floor.
WorldSprite& Add(SceneObject& parent, std::string name, std::string_view drawing, int order, Vec2 position = {});
/// Scales its object so that the sprite spans the size.
WorldSprite& Stretch(WorldSprite& piece, Vec2 size);
/// A bold white number that shrinks to fit its box.
WorldText& AddCount(SceneObject& parent, Sorting sorting, Vec2 box, float fontSize, const TextStyle& style);
/// A rectangle that cuts the masked drawables of its sorting group.
SpriteMask& AddMask(SceneObject& parent, std::string name, Vec2 size);

/// The area that the cells span in the world.
Rect AreaOf(std::span<const Core::CellPos> cells);
/// For a sound that several gimmicks would make at the same fill.
void PlayOncePerFrame(AudioLibrarySounds sound);
} // namespace Pourwell::View::GimmickParts
