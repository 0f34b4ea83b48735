#pragma once

#include "engine/tasks/task.h"
#include "server/api/api_exception.h"

namespace Pourwell::Server
{
/// The call, with an ApiException turned into a feature's own error of code, status and seconds to wait.
template <typename FeatureError, typename T>
Task<T> RethrowAs(Task<T> call)
{
    try
    {
        co_return co_await call;
    }
    catch (const ApiException& error)
    {
        throw FeatureError(error.RawCode(), error.StatusCode(), error.RetryAfterSec());
    }
}
} // namespace Pourwell::Server
