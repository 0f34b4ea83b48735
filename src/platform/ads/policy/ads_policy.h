#pragma once

#include "platform/ads/policy/ads_policy_node.h"

namespace Pourwell::Platform
{
/// The layers of the policy, the one that wins first.
using AdPolicySources = std::vector<NodeSource>;

/// Knows which layers are in force. Nothing is cached: a change applies to the next query.
class AdsPolicyStore
{
public:
    static constexpr const char* DevOverrideTag = "dev:inject";

    /// The top layer, for this process only.
    static const std::optional<NodeSource>& DevOverride();
    static void SetDevOverride(std::optional<NodeSource> source);

    /// The developer's override, the ads segment's policy, and the local defaults.
    static AdPolicySources BuildSources();
    static bool IsRealCampaign(std::string_view name);
};

/// Answers each setting from the first layer that has it.
namespace AdsPolicyResolver
{
int BannerMinLevel(const AdPolicySources& sources);
int InterstitialMinLevel(const AdPolicySources& sources, InterstitialKind kind);
bool InterstitialNoShow(const AdPolicySources& sources, InterstitialKind kind);
float InterstitialCooldownSec(const AdPolicySources& sources, InterstitialKind kind, int stageForLookup);
int InterstitialInstallGraceHours(const AdPolicySources& sources);
int InterstitialAfterLaunchSec(const AdPolicySources& sources);
int InterstitialAfterRewardSec(const AdPolicySources& sources);
int RewardMinLevel(const AdPolicySources& sources, RewardAdKind kind);
bool NoRewardContinue(const AdPolicySources& sources);
bool ItemGoldPurchaseEnabled(const AdPolicySources& sources);
bool ItemAdPurchaseEnabled(const AdPolicySources& sources);
bool RewardDailyEnabled(const AdPolicySources& sources);
float TimeMultiplier(const AdPolicySources& sources);
int TimeMinLevel(const AdPolicySources& sources);

/// The layer that decides an ad's gate, as analytics name it.
std::string RewardPolicySource(const AdPolicySources& sources, RewardAdKind kind);
std::string InterstitialPolicySource(const AdPolicySources& sources, InterstitialKind kind);
/// Every value in force, with its layer.
std::string GetDebugText(const AdPolicySources& sources);
} // namespace AdsPolicyResolver

namespace StageTimeScale
{
/// A stage's time limit under the policy's multiplier, which applies from minLevel on.
int Scaled(int timeLimit, int playedLevel, float multiplier, int minLevel);
} // namespace StageTimeScale
} // namespace Pourwell::Platform
