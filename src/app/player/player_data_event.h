#pragma once

#include "app/static_event.h"

namespace Pourwell
{
/// The changes of the player record that counters and screens listen to.
class PlayerDataEvent
{
public:
    static inline StaticEvent<> LevelValueChange;
    static inline StaticEvent<> HeartValueChange;
    static inline StaticEvent<> UnlimitedHeartChange;
    static inline StaticEvent<> GoldValueChange;
    static inline StaticEvent<> ProfileValueChange;
    static inline StaticEvent<> ProfileStatsValueChange;

    static void InvokeLevel() { LevelValueChange.Raise(); }
    static void InvokeHeart() { HeartValueChange.Raise(); }
    static void InvokeUnlimitedHeart() { UnlimitedHeartChange.Raise(); }
    static void InvokeGold() { GoldValueChange.Raise(); }
    static void InvokeProfile() { ProfileValueChange.Raise(); }
    static void InvokeProfileStats() { ProfileStatsValueChange.Raise(); }

    /// For a change that is on the disk already, which a listener's error must not disturb: it is only logged.
    static void NotifyMailboxEconomyCommitted(bool goldChanged, bool heartChanged);
    static void NotifyDailyRewardEconomyCommitted(bool goldChanged, bool heartChanged);
};
} // namespace Pourwell
