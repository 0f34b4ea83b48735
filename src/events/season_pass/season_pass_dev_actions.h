#pragma once

#include "events/season_pass/season_pass_runtime.h"

namespace Pourwell::SeasonPass
{
/// A tester's control of the running season. Each answers whether it stored anything; none does during a purchase.
class SeasonPassDevActions
{
public:
    static SeasonPassSnapshot Snapshot() { return SeasonPassRuntime::Refresh(); }
    static bool AddKeys(int amount);
    static bool AddWin() { return AddKeys(1); }
    static bool FillNextLevel();
    static bool SetLevel(int level);
    static bool SetPremium(bool premium);
    static bool Reset();
    /// Moves the season a month back, so that the next synchronisation settles it.
    static bool EndSeason();
};
} // namespace Pourwell::SeasonPass
