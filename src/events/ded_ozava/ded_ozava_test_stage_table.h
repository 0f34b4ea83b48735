#pragma once

#include "levels/sources/test_stage_tables.h"

namespace Pourwell::DedOzava
{
/// The pace table in a package of test stages, which must carry its own name and hold no faulty row.
Core::TestStageTable DedOzavaTestStageTable();
} // namespace Pourwell::DedOzava
