/*
 * Supplies an easing curve made of two pieces that meet at CoralHesitateProgress, and the list of
 * indices that lead from one marker position to another.
 */
#include "ui/live_event/clear_banner_timing.h"

#include "base/numbers.h"

namespace Pourwell::Game
{
float ClearBannerTiming::CoralHesitateEase(float t)
{
    if (t <= CoralHesitatePortion)
    {
        const float creep = InverseLerp(0.0f, CoralHesitatePortion, t);
        return CoralHesitateProgress * creep * creep;
    }
    // At t = 0.625 rest is 0.5, so the result is 1 - 0.92 * 0.125 = 0.885.
    const float rest = 1.0f - InverseLerp(CoralHesitatePortion, 1.0f, t);
    return 1.0f - (1.0f - CoralHesitateProgress) * rest * rest * rest;
}

std::vector<int> ClearBannerTiming::MarkerPath(int fromIndex, int toIndex)
{
    const int step = toIndex < fromIndex ? -1 : 1;
    // Equal indices give a path of one entry; 3 to 1 gives 3, 2, 1.
    std::vector<int> path{fromIndex};
    while (path.back() != toIndex)
        path.push_back(path.back() + step);
    return path;
}
} // namespace Pourwell::Game
