/*
 * Names the stage difficulties in the spelling that level documents use.
 */
#pragma once

#include "base/enum.h"

namespace Pourwell::Core
{
POURWELL_ENUM(StageDifficulty, Normal, Hard, VeryHard);
} // namespace Pourwell::Core
