/*
 * Picks the first kind in ClearBannerPrecedence whose flag is true, and None when no flag is set
 * or the run is an arena run. Pick matches flags to kinds by position, PickVisible by key.
 */
#include "game_scene/ui/clear_banner.h"

namespace Pourwell::Game
{
ClearBannerKind ClearBannerPriority::Pick(bool otterRace, bool coralGarden, bool ruruzuzaZirur, bool isArenaRun)
{
    // The flags come in the order of precedence.
    const std::array visible{otterRace, coralGarden, ruruzuzaZirur};
    // Checks the count but not the order: a change to the order of ClearBannerPrecedence needs the
    // same change in the array above.
    static_assert(visible.size() == ClearBannerPrecedence.size());
    if (isArenaRun)
        return ClearBannerKind::None;
    for (std::size_t place = 0; place < visible.size(); ++place)
    {
        if (visible[place])
            return ClearBannerPrecedence[place];
    }
    return ClearBannerKind::None;
}

ClearBannerKind ClearBannerPriority::PickVisible(const std::map<ClearBannerKind, bool>& visible, bool isArenaRun)
{
    if (isArenaRun)
        return ClearBannerKind::None;
    for (const ClearBannerKind kind : ClearBannerPrecedence)
    {
        const auto found = visible.find(kind);
        if (found != visible.end() && found->second)
            return kind;
    }
    return ClearBannerKind::None;
}
} // namespace Pourwell::Game
