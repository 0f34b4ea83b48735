#pragma once

#include "local_server/store/database.h"

namespace Pourwell::LocalServer
{
/// Gives a new database its tables, and a few teams so that a lone player finds some. One of an earlier version gains
/// what that version lacks.
void PrepareDatabase(Database& db, std::int64_t nowMs);
} // namespace Pourwell::LocalServer
