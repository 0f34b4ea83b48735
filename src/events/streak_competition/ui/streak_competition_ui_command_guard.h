#pragma once

#include <exception>
#include <functional>

namespace Pourwell::StreakCompetition
{
/// Runs a command or a read for a screen, and turns what it throws into a logged false, so that no screen breaks on a
/// failing service.
namespace StreakCompetitionUiCommandGuard
{
template <typename T>
bool TryExecute(const std::function<T()>& command, const std::function<void(const std::exception&)>& logException,
                T& result)
{
    result = T{};
    try
    {
        result = command();
        return true;
    }
    catch (const std::exception& error)
    {
        if (logException)
        {
            try
            {
                logException(error);
            }
            catch (...) // NOLINT(bugprone-empty-catch): a failing logger must not break the screen either.
            {
            }
        }
        return false;
    }
}
} // namespace StreakCompetitionUiCommandGuard
} // namespace Pourwell::StreakCompetition
