#include "game_scene/ui/clear_banner.h"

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

ClearBannerKind ClearBannerPriority::PickVisible(const std::map<ClearBannerKind, bool>& visible, bool isArenaRun)
{
    const auto isVisible = [&](ClearBannerKind kind) {
        const auto found = visible.find(kind);
        return found != visible.end() && found->second;
    };
    return Pick(isVisible(ClearBannerKind::OtterRace), isVisible(ClearBannerKind::CoralGarden),
                isVisible(ClearBannerKind::RuruzuzaZirur), isArenaRun);
}
} // namespace Pourwell::Game
