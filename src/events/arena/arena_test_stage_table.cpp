/*
 * Describes the arena's table to the test stage packages, recognising its file by the same name
 * rule as the downloaded tables.
 */
#include "events/arena/arena_test_stage_table.h"

#include "events/arena/arena_table_csv.h"
#include "levels/sources/test_stage_package_repository.h"

namespace Pourwell::Arena
{
Core::TestStageTable ArenaTestStageTable()
{
    return {.description = "arena table",
            .isTable = ArenaTableCsv::IsTableFileName,
            .installedName = Core::TestStagePackageRepository::ArenaTableCacheName,
            .single = true};
}
} // namespace Pourwell::Arena
