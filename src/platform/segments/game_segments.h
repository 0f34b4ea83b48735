#pragma once

#include "base/json.h"
#include "platform/ads/policy/ads_policy_node.h"
#include "server/api/server_keys.h"

namespace Pourwell::Platform
{
/// What the game makes of the segments that the server has put the player in. Each value is read anew, and a category
/// that the remote configuration has switched off reads as "default" without data.
class GameSegments
{
public:
    static constexpr int MaxTier = 5;
    static constexpr int MaxNoAdsTier = 4;
    static constexpr const char* AbPropertyPrefix = "segment_ab_";

    static void SetSwitches(bool ads, bool noAdsPopup, bool iap);
    static void SetLadderSwitch(bool enabled);
    static bool IsEnabled(Server::SegmentCategory category);

    static std::string Name(Server::SegmentCategory category);
    /// An object, or null.
    static Json Data(Server::SegmentCategory category);
    /// The data's label, or else the name.
    static std::string Get(Server::SegmentCategory category);

    /// 0 is no tier.
    static int IapTier();
    static bool IapTierProvisional();
    static int NoAdsTier();
    static bool NoAdsAutoPopupBlocked();
    static std::string LadderSegment();
    static std::optional<std::string> ServerCampaign();
    static std::optional<NodeSource> AdsPolicySource();
    /// Property names with their variants.
    static std::vector<std::pair<std::string, std::string>> AbVariants();
    static std::string Describe();
};
} // namespace Pourwell::Platform
