#pragma once

#include "app/feature/stage_participant.h"
#include "ui/live_event/clear_banner_timing.h"

#include <vector>

namespace Pourwell::Game
{
/// The clear popup has room for one live event's banner.
namespace ClearBannerPriority
{
ClearBannerKind Pick(bool otterRace, bool coralGarden, bool ruruzuzaZirur, bool isArenaRun);
}
} // namespace Pourwell::Game
