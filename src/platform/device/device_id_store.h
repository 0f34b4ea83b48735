#pragma once

#include <string>
#include <vector>

namespace Pourwell::Platform
{
/// The device's identifiers, kept in the preferences so that reading them needs no call to the platform.
class DeviceIdStore
{
public:
    static constexpr std::string_view GaidKey = "DEVICE_ID_GAID";
    static constexpr std::string_view AsidKey = "DEVICE_ID_ASID";
    static constexpr std::string_view IdfvKey = "DEVICE_ID_IDFV";
    static constexpr std::string_view IdfaKey = "DEVICE_ID_IDFA";
    static constexpr std::string_view OwnDeviceIdKey = "DEVICE_ID_SDID";

    static std::string Get(std::string_view key);
    static void Set(std::string_view key, std::string_view value);

    /// The advertising id and the app-set id, and their counterparts on iOS.
    static std::string Gaid() { return Get(GaidKey); }
    static std::string Asid() { return Get(AsidKey); }
    static std::string Idfv() { return Get(IdfvKey); }
    static std::string Idfa() { return Get(IdfaKey); }
    /// The game's own random id, made on first use.
    static std::string OwnDeviceId();

    /// Nothing but zeros and dashes.
    static bool IsEmptyId(std::string_view id);
    /// As much of an id as a log may show.
    static std::string Short(std::string_view id);
    /// The ids of this platform, each after its name.
    static std::vector<std::pair<std::string, std::string>> LabelledIds();
    /// Those that are not empty, each once, in lower case.
    static std::vector<std::string> LookupCandidates();
};
} // namespace Pourwell::Platform
