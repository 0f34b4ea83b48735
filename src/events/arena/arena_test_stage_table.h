#pragma once

#include "levels/sources/test_stage_tables.h"

namespace Pourwell::Arena
{
/// The arena's stage table in a package of test stages: one file at most, installed under one name whatever its own.
Core::TestStageTable ArenaTestStageTable();
} // namespace Pourwell::Arena
