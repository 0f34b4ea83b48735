#pragma once

#include "app/feature/stage_participant.h"
#include "ui/live_event/clear_banner_timing.h"

#include <map>

namespace Pourwell::Game
{
/// The clear popup has room for one live event's banner.
namespace ClearBannerPriority
{
ClearBannerKind Pick(bool otterRace, bool coralGarden, bool ruruzuzaZirur, bool isArenaRun);
/// The same choice, from whether each board has something to show; a board that is absent shows nothing.
ClearBannerKind PickVisible(const std::map<ClearBannerKind, bool>& visible, bool isArenaRun);
} // namespace ClearBannerPriority
} // namespace Pourwell::Game
