#pragma once

#include "events/common/save_repository.h"
#include "server/time/legacy_boundary_migrations.h"

namespace Pourwell
{
/// The repository of a record whose cycles begin at midnight in a zone. Boundaries stored by older versions are moved.
template <typename Data>
SaveRepository<Data> MakeZonedRepository(std::string_view area, Data& (*live)(), std::string_view timeZoneId)
{
    return SaveRepository<Data>(area, live,
                                [migration = Core::LegacyCycleBoundaryMigration::For(timeZoneId)](Data& data) {
                                    data.MigrateCycleBoundaries(migration);
                                });
}
} // namespace Pourwell
