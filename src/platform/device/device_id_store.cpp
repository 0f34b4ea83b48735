/*
 * Stores the device's ids in the preferences and prepares them for two uses: shortened for
 * display, and normalized as keys for the campaign lookup. LabelledIds picks the platform's ids,
 * and its order is the order of the lookup, with the game's own id last.
 */
#include "platform/device/device_id_store.h"

#include "base/strings.h"
#include "base/uuid.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"

namespace Pourwell::Platform
{
std::string DeviceIdStore::Get(std::string_view key)
{
    return Preferences::GetString(key);
}

void DeviceIdStore::Set(std::string_view key, std::string_view value)
{
    Preferences::SetString(key, value);
    Preferences::Save();
}

std::string DeviceIdStore::OwnDeviceId()
{
    if (Get(OwnDeviceIdKey).empty())
        Set(OwnDeviceIdKey, NewCompactUuid());
    return Get(OwnDeviceIdKey);
}

bool DeviceIdStore::IsEmptyId(std::string_view id)
{
    // An empty id passes as well, because nothing in it differs from zeros and dashes.
    return id.find_first_not_of("0-") == std::string_view::npos;
}

std::string DeviceIdStore::Short(std::string_view id)
{
    constexpr int ShownLength = 10;
    if (id.empty())
        return "-";
    // Twelve characters become ten and an ellipsis; exactly ten stay as they are.
    return TruncateUtf16(id, ShownLength) + (Utf16Length(id) > ShownLength ? "…" : "");
}

std::vector<std::pair<std::string, std::string>> DeviceIdStore::LabelledIds()
{
    if (Device::Facts().platform == "iOS")
        return {{"idfv", Idfv()}, {"idfa", Idfa()}, {"own_id", OwnDeviceId()}};
    return {{"gaid", Gaid()}, {"asid", Asid()}, {"own_id", OwnDeviceId()}};
}

std::vector<std::string> DeviceIdStore::LookupCandidates()
{
    std::vector<std::string> candidates;
    for (const auto& [label, id] : LabelledIds())
    {
        const std::string key = ToLower(Trim(id));
        // Compared after trimming and lowering, so ids that differ only in case are looked up
        // once.
        if (!IsEmptyId(key) && std::ranges::count(candidates, key) == 0)
            candidates.push_back(key);
    }
    return candidates;
}
} // namespace Pourwell::Platform
