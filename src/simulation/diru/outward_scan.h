#pragma once

#include <algorithm>

namespace Pourwell::Core
{
/// Offers start, start - 1, start + 1, start - 2 and so on, as far as they lie in first..last, until one is accepted.
/// Returns whether one was.
template <typename Accept>
bool ScanOutward(int start, int first, int last, Accept&& accept)
{
    start = std::min(std::max(start, first), last);
    for (int distance = 0; start - distance >= first || start + distance <= last; ++distance)
    {
        if (start - distance >= first && accept(start - distance))
            return true;
        if (distance > 0 && start + distance <= last && accept(start + distance))
            return true;
    }
    return false;
}
} // namespace Pourwell::Core
