#pragma once

#include "local_server/store/database.h"

namespace Pourwell::LocalServer
{
/// Gives a new database its tables, and a few teams so that a lone player finds some.
void PrepareDatabase(Database& db, std::int64_t nowMs);
} // namespace Pourwell::LocalServer
