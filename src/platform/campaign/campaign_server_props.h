#pragma once

#include <string>

namespace Pourwell::Platform
{
/// Reports the install campaign and its type to the game server.
class CampaignServerProps
{
public:
    static constexpr const char* PropCampaign = "campaign";
    static constexpr const char* PropCampaignType = "campaign_type";
    static constexpr const char* Unresolved = "unresolved";
    static constexpr int MaxValueLength = 100;

    static void Hook();
    static void OnSynced() { Push(false); }
    static void OnCampaignChanged() { Push(true); }
    /// Queues nothing before the first attempt to resolve the campaign.
    static void Push(bool flush);

    /// "organic", "hybrid", "adroas", "iap", "install" or "unknown".
    static std::string ClassifyType(std::string_view campaign);
    static std::string CurrentType();
};
} // namespace Pourwell::Platform
