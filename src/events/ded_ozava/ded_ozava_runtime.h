#pragma once

#include "events/ded_ozava/ded_ozava_dev_actions.h"

namespace Pourwell::DedOzava
{
/// The game's one race service, built on first use. That throws InvalidOperationError while the settings are missing or
/// invalid. Ask for it anew each time: a remote value or a reload replaces it.
class DedOzavaRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/DedOzavaConfig";

    static DedOzavaService& Service();
    static const DedOzavaConfig& Config() { return Service().Config(); }
    static DedOzavaDevActions CreateDevActions();

    /// Its keys win over the built-in text's, which win over the settings.
    static void SetRemoteConfigJson(std::string json);
    static void ReloadServerFiles();
    /// From the test-stage package while that is the source, else from the downloaded pack.
    static std::optional<std::string> ReadServerText(const std::string& fileName);

    /// Added to the server's time, for this feature alone.
    static std::int64_t DevClockOffsetSeconds();
    static void SetDevClockOffsetSeconds(std::int64_t seconds);
};
} // namespace Pourwell::DedOzava
