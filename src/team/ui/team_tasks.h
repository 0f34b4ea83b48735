#pragma once

#include "engine/tasks/task.h"

#include <string_view>

namespace Pourwell::Team
{
namespace TeamTasks
{
/// Starts a screen's operation and lets it run: a cancellation, as when its screen goes, ends it quietly, and any
/// other failure is logged under the owner's tag.
void Forget(Task<> task, std::string_view owner);
} // namespace TeamTasks
} // namespace Pourwell::Team
