/*
 * Adds up the game's time from the device clock, the offset in the player record and a developer
 * shift. Apply refreshes the stored offset from a server measurement, and later NowUnix calls pick
 * it up. The sync flag and the cached shift live together in ClockState, but each class resets
 * only its own part.
 */
#include "server/time/server_time.h"

#include "app/player/player_data.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"

namespace Pourwell::Server
{
namespace
{
struct ClockState
{
    bool isSynced = false;
    // Empty means not yet read from the preferences, which differs from a known shift of 0.
    std::optional<std::int64_t> shiftSeconds;
};

ClockState& State()
{
    return EngineState<ClockState>();
}
} // namespace

std::int64_t ServerTime::NowUnix()
{
    return SaturatingAdd(DeviceUnix(), OffsetSeconds());
}

std::int64_t ServerTime::DeviceUnix()
{
    return WallClock::UnixSeconds();
}

std::int64_t ServerTime::OffsetSeconds()
{
    return SaturatingAdd(DevTimeShift::Seconds(), PlayerData::IsInitialized() ? PlayerData::ServerTimeOffset() : 0);
}

bool ServerTime::IsSynced()
{
    return State().isSynced;
}

bool ServerTime::Apply(std::int64_t serverEpochMs)
{
    if (!PlayerData::IsInitialized())
        return false;
    // Measured against the bare device clock, so an active developer shift does not leak into the
    // stored offset. A server time of 1700000100500 ms and a device time of 1700000000 s store
    // 100.
    PlayerData::SetServerTimeOffset(serverEpochMs / MillisecondsPerSecond - DeviceUnix());
    State().isSynced = true;
    return true;
}

void ServerTime::ResetStatics()
{
    State().isSynced = false;
}

std::int64_t DevTimeShift::Seconds()
{
    std::optional<std::int64_t>& seconds = State().shiftSeconds;
    // A shift that is absent or unparsable is cached as 0, so the preferences are read once until
    // ResetStatics.
    if (!seconds)
        seconds = ParseLong(Preferences::GetString(PrefsKey)).value_or(0);
    return *seconds;
}

void DevTimeShift::Set(std::int64_t seconds)
{
    if (seconds == Seconds())
        return;
    State().shiftSeconds = seconds;
    if (seconds == 0)
        Preferences::DeleteKey(PrefsKey);
    else
        Preferences::SetString(PrefsKey, std::to_string(seconds));
    Preferences::Save();
}

void DevTimeShift::Add(std::int64_t seconds)
{
    Set(SaturatingAdd(Seconds(), seconds));
}

void DevTimeShift::SetNow(std::int64_t targetUnix)
{
    // NowUnix already contains the current shift, so the difference is added to it. With a shift
    // of 60 and a current time of 1060, a target of 2000 adds 940 and leaves a shift of 1000.
    Add(targetUnix - ServerTime::NowUnix());
}

void DevTimeShift::ResetStatics()
{
    State().shiftSeconds.reset();
}
} // namespace Pourwell::Server
