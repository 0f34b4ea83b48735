#pragma once

#include "levels/model/invalid_level_exception.h"

namespace Pourwell::Core
{
/// The message of the level fault that the action throws; empty when it throws none.
template <typename Action>
std::string FaultOf(Action action)
{
    try
    {
        action();
        return {};
    }
    catch (const InvalidLevelException& fault)
    {
        return fault.what();
    }
}
} // namespace Pourwell::Core
