#pragma once

#include "support/puzzle/level_builder.h"

namespace Pourwell::Core
{
/// The least that is valid: a red 2 x 2 frame above one red block.
LevelBuilder TinyLevel(int index = 1);
/// A valid 14 x 14 level that uses every board, frame and block gimmick.
LevelBuilder EveryGimmickLevel();
} // namespace Pourwell::Core
