#pragma once

#include "engine/render/sprite.h"
#include "levels/model/stage_difficulty.h"

/// The drawings of assets/art/board/ground: floors, shadows, walls, frames and pipes. Each gives null for a missing
/// one.
namespace Pourwell::View::BoardArt
{
SpritePtr Find(std::string_view name);
/// A "Wall_" or "InnerWall_" piece in the skin of a difficulty, or in the normal one where that has none.
SpritePtr WallPiece(std::string_view pieceName, Core::StageDifficulty difficulty);
} // namespace Pourwell::View::BoardArt
