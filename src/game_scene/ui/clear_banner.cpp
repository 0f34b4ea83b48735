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
} // namespace Pourwell::Game
