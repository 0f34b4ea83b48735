#pragma once

#include "events/otter_race/otter_race_dev_actions.h"

namespace Pourwell::OtterRace
{
/// The game's one race, built on first use. Missing or invalid settings throw InvalidOperationError.
class OtterRaceRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/OtterRaceConfig";

    static OtterRaceService& Service();
    static const OtterRaceConfig& Config() { return Service().Config(); }
    static OtterRaceDevActions CreateDevActions() { return {Service(), DevClockOffsetSeconds()}; }
    /// Added to the server's time for the race alone. It is 0 at every launch.
    static std::int64_t& DevClockOffsetSeconds();
};
} // namespace Pourwell::OtterRace
