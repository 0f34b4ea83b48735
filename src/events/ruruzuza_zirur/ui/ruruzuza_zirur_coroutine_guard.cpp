/*
 * Awaits the given routine and sorts its outcome: a normal end and a cancellation finish quietly,
 * and a standard exception goes to the handler.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_coroutine_guard.h"

#include "base/errors.h"

namespace Pourwell::RuruzuzaZirur
{
Task<> RuruzuzaZirurCoroutineGuard::Run(Task<> body, std::function<void(const std::exception&)> onError)
{
    try
    {
        co_await body;
    }
    catch (const CancelledError&)
    {
        // Cancellation has its own handler ahead of the general one, so that a stop is not
        // reported to onError.
        co_return;
    }
    catch (const std::exception& error)
    {
        if (onError)
            onError(error);
    }
}
} // namespace Pourwell::RuruzuzaZirur
