/*
 * Holds the install campaign twice: in the engine state for reading, and in the preferences to
 * outlive the run. Campaign answers the organic default until Load or a write fills the state.
 */
#include "platform/campaign/attribution_cache.h"

#include "base/strings.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"

namespace Pourwell::Platform
{
namespace
{
struct CampaignState
{
    std::string campaign = AttributionCache::Organic;
};

void Keep(const std::string& campaign)
{
    EngineState<CampaignState>().campaign = campaign;
    Preferences::SetString(AttributionCache::CampaignKey, campaign);
    Preferences::Save();
}
} // namespace

void AttributionCache::Load()
{
    EngineState<CampaignState>().campaign = Preferences::GetString(CampaignKey, Organic);
}

std::string AttributionCache::Campaign()
{
    return EngineState<CampaignState>().campaign;
}

// Asks whether a campaign is stored, not which one, so a stored organic answer counts as resolved.
bool AttributionCache::IsResolved()
{
    return Preferences::HasKey(CampaignKey);
}

void AttributionCache::Set(const std::string& campaign)
{
    Preferences::DeleteKey(DevBackupKey);
    Keep(campaign.empty() ? Organic : campaign);
}

void AttributionCache::DevSetCampaign(const std::string& campaign)
{
    const bool hasBackup = Preferences::HasKey(DevBackupKey);
    if (IsBlank(campaign))
    {
        if (hasBackup)
            Set(Preferences::GetString(DevBackupKey));
        return;
    }
    // Only the first override makes a backup; a second would otherwise save the first override as
    // the real campaign.
    if (!hasBackup)
        Preferences::SetString(DevBackupKey, Campaign());
    Keep(Trim(campaign));
}
} // namespace Pourwell::Platform
