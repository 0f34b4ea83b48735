#pragma once

#include "levels/model/level_data.h"

namespace Pourwell::Core
{
/// Features came to the level format in waves; this finds the lowest schema version that allows a level's content.
class LevelRequiredSchemaResolver
{
public:
    /// 0 for a level without any art or special content.
    static int MinimumFor(const LevelData& level);
    /// Drops a board mask that is all floor and declares exactly the schema needed. Returns whether anything changed.
    static bool Normalize(LevelData& level);
};
} // namespace Pourwell::Core
