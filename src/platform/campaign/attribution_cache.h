#pragma once

#include <string>

namespace Pourwell::Platform
{
/// The advertising campaign that brought this installation, as far as it is known.
class AttributionCache
{
public:
    static constexpr std::string_view CampaignKey = "ATTR_CAMPAIGN";
    static constexpr std::string_view DevBackupKey = "ATTR_CAMPAIGN_DEV_BACKUP";
    static constexpr const char* Organic = "Organic";

    static void Load();
    static std::string Campaign();
    static bool IsOrganic() { return Campaign() == Organic; }
    static bool IsResolved();

    /// An empty campaign is the organic one.
    static void Set(const std::string& campaign);
    static void SetOrganic() { Set(Organic); }
    /// The developer's override. A blank text brings the real campaign back.
    static void DevSetCampaign(const std::string& campaign);
};
} // namespace Pourwell::Platform
