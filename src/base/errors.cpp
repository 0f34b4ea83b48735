#include "base/errors.h"

namespace Pourwell
{
std::string MessageOf(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& thrown)
    {
        return thrown.what();
    }
    catch (...)
    {
        return "Unknown error.";
    }
}
} // namespace Pourwell
