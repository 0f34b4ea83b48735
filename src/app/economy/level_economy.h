#pragma once

#include "app/static_event.h"

namespace Pourwell
{
/// What a finished production stage changes in the player record.
class LevelEconomy
{
public:
    static constexpr int GoldPerClear = 40;
    static constexpr int GoldPerClearRewarded = 80;
    static constexpr int GoldHeartRefill = 900;

    /// A first clear, with the new clear level, for the rewards service's stage postback.
    static inline StaticEvent<int> ClearLevelAdvanced;

    /// Raises the clear level to this one, and says whether it was below; the clear's gold is then owed until it is
    /// claimed. It does not save.
    static bool RaiseClearLevel(int levelIndex);
    /// refundHeart: a heart was spent at the start. persistsProgress: the run is not an arena run. A clear is saved at
    /// once, together with the gold that it owes until its result is claimed.
    static void OnLevelFinished(int levelIndex, bool cleared, int nextLevel, bool refundHeart, bool persistsProgress);
    /// The claim of a clear's result, which settles what the clear owes, less what a return to the title has paid of
    /// it, and saves. Says how much gold this claim paid: none of what the gold limit refuses.
    static int GrantClearGold(bool rewarded);
    /// What GrantClearGold would pay now, before a return to the title has paid any of it.
    static int ClearGoldPayable(bool rewarded);
    /// At the start: pays, and saves, what a clear owes whose result was never claimed (the game was killed first).
    static void PayOwedClearGold();
    /// The same after a return to the title, which takes the clear's result away. Its doubling ad may still answer:
    /// its grant then pays only what this has not.
    static void PayOwedClearGoldOnReturn();
};
} // namespace Pourwell
