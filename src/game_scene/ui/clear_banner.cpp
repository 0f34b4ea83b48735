#include "game_scene/ui/clear_banner.h"

#include "base/numbers.h"

namespace Pourwell::Game
{
ClearBannerKind ClearBannerPriority::Pick(bool otterRace, bool coralGarden, bool ruruzuzaZirur, bool isArenaRun)
{
    if (isArenaRun)
        return ClearBannerKind::None;
    if (otterRace)
        return ClearBannerKind::OtterRace;
    if (coralGarden)
        return ClearBannerKind::CoralGarden;
    return ruruzuzaZirur ? ClearBannerKind::RuruzuzaZirur : ClearBannerKind::None;
}

float ClearBannerTiming::CoralHesitateEase(float t)
{
    if (t <= CoralHesitatePortion)
    {
        const float creep = InverseLerp(0.0f, CoralHesitatePortion, t);
        return CoralHesitateProgress * creep * creep;
    }
    const float rest = 1.0f - InverseLerp(CoralHesitatePortion, 1.0f, t);
    return 1.0f - (1.0f - CoralHesitateProgress) * rest * rest * rest;
}

std::vector<int> ClearBannerTiming::MarkerPath(int fromIndex, int toIndex)
{
    const int step = toIndex < fromIndex ? -1 : 1;
    std::vector<int> path{fromIndex};
    while (path.back() != toIndex)
        path.push_back(path.back() + step);
    return path;
}
} // namespace Pourwell::Game
