/*
 * Describes the pace table to the test-stage code with the server config's own name check,
 * installed name and row check, so both apply the same rules.
 */
#include "events/ded_ozava/ded_ozava_test_stage_table.h"

#include "events/ded_ozava/ded_ozava_server_config.h"

namespace Pourwell::DedOzava
{
Core::TestStageTable DedOzavaTestStageTable()
{
    return {.description = "pace table",
            .isTable = DedOzavaServerConfig::IsP50FileName,
            .installedName = DedOzavaServerConfig::P50FileName,
            .requiresInstalledName = true,
            .problems = DedOzavaServerConfig::P50Errors};
}
} // namespace Pourwell::DedOzava
