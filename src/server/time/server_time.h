#pragma once

#include <cstdint>

namespace Pourwell::Server
{
/// The clock of every timed feature: the device's clock, corrected by the offset that the player record keeps and by
/// the developer shift.
class ServerTime
{
public:
    static std::int64_t NowUnix();
    static std::int64_t DeviceUnix();
    /// The stored offset, once the player record is loaded, plus the developer shift.
    static std::int64_t OffsetSeconds();
    /// Whether the clock was measured against the server in this run.
    static bool IsSynced();
    /// Stores a measurement. False, with nothing changed, while the player record is not loaded.
    static bool Apply(std::int64_t serverEpochMs);
    static void ResetStatics();
};

/// Lets testers move the game's clock. The shift survives restarts.
class DevTimeShift
{
public:
    static constexpr const char* PrefsKey = "DEV_TIME_SHIFT_SECONDS";

    static std::int64_t Seconds();
    static bool IsActive() { return Seconds() != 0; }
    static void Set(std::int64_t seconds);
    static void Add(std::int64_t seconds);
    /// Shifts so that ServerTime::NowUnix gives this time.
    static void SetNow(std::int64_t targetUnix);
    static void Reset() { Set(0); }
    static void ResetStatics();
};
} // namespace Pourwell::Server
