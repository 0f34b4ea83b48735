/*
 * Turns the stored campaign into two properties of the game server, the name and a type derived
 * from it. After an attempt without an answer only the type is sent, as unresolved. Push sets the
 * properties, and asks for them to be flushed when its caller wants that.
 */
#include "platform/campaign/campaign_server_props.h"

#include "base/strings.h"
#include "engine/system/preferences.h"
#include "platform/ads/policy/ads_policy.h"
#include "platform/campaign/attribution_cache.h"
#include "platform/campaign/campaign_resolver.h"
#include "server/game_server.h"

namespace Pourwell::Platform
{
using Server::GameServer;

namespace
{
std::string StoredCampaign()
{
    return Trim(Preferences::GetString(AttributionCache::CampaignKey));
}
} // namespace

void CampaignServerProps::Hook()
{
    GameServer::OnSynced().Add(&CampaignServerProps::OnSynced);
}

void CampaignServerProps::Push(bool flush)
{
    if (AttributionCache::IsResolved())
    {
        const std::string campaign = TruncateUtf16(StoredCampaign(), MaxValueLength);
        GameServer::SetProp(PropCampaign, campaign);
        GameServer::SetProp(PropCampaignType, ClassifyType(campaign));
    }
    else if (CampaignResolver::HasAttempted())
    {
        GameServer::SetProp(PropCampaignType, Unresolved);
    }
    else
    {
        return;
    }
    if (flush)
        GameServer::FlushPropsAsync(true);
}

std::string CampaignServerProps::ClassifyType(std::string_view campaign)
{
    if (!AdsPolicyStore::IsRealCampaign(campaign))
        return "organic";
    // The order decides when a name holds several types: "US_IAP_Install" answers "iap", since
    // that is tried before "install".
    for (const char* type : {"hybrid", "adroas", "iap", "install"})
    {
        if (ContainsIgnoreCase(campaign, type))
            return type;
    }
    return "unknown";
}

std::string CampaignServerProps::CurrentType()
{
    return AttributionCache::IsResolved() ? ClassifyType(StoredCampaign()) : Unresolved;
}
} // namespace Pourwell::Platform
