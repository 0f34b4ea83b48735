#pragma once

#include "engine/tasks/task.h"

#include <exception>
#include <functional>

namespace Pourwell::RuruzuzaZirur
{
/// Runs a step routine of the lobby badge with every routine that it awaits, however deep, and hands an error that any
/// of them raises to onError in place of letting it out. A stop is no error: the routine only ends.
namespace RuruzuzaZirurCoroutineGuard
{
/// Without onError the error is dropped.
Task<> Run(Task<> body, std::function<void(const std::exception&)> onError = {});
} // namespace RuruzuzaZirurCoroutineGuard
} // namespace Pourwell::RuruzuzaZirur
