#pragma once

#include "base/enum.h"

#include <array>

namespace Pourwell::Core
{
POURWELL_ENUM(DiruItemType, None, FreezeTimer, Split, FocusedFill, Vacuum);

namespace DiruItemTypes
{
/// The real items, in the order in which rewards add and show them.
inline constexpr std::array All{DiruItemType::FreezeTimer, DiruItemType::Split, DiruItemType::FocusedFill,
                                DiruItemType::Vacuum};

constexpr bool IsReal(DiruItemType item)
{
    return item >= All.front() && item <= All.back();
}
} // namespace DiruItemTypes
} // namespace Pourwell::Core
