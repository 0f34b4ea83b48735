#pragma once

#include "engine/tasks/task.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Pourwell::Team
{
namespace TeamTasks
{
/// Starts a screen's operation and lets it run: a cancellation, as when its screen goes, ends it quietly, and any
/// other failure is logged under the owner's tag.
void Forget(Task<> task, std::string_view owner);
} // namespace TeamTasks

/// One request at a time: a button tapped again while the first request waits for its answer sends no second, whose
/// refusal would pass for the answer to the first.
class TeamRequestGate
{
public:
    /// Starts the request, and lets it run as TeamTasks::Forget does, unless one of this gate is still running.
    void Start(const std::function<Task<>()>& request, std::string_view owner);
    bool IsRunning() const { return *_running; }

private:
    /// Shared with the running request, which may outlive the gate.
    std::shared_ptr<bool> _running = std::make_shared<bool>(false);
};
} // namespace Pourwell::Team
