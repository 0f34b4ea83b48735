#pragma once

#include "platform/ads/ad_kinds.h"
#include "platform/ads/policy/cooldown_table.h"

#include <array>

namespace Pourwell::Platform
{
/// One layer of the ads policy. It has no opinion on what is absent.
struct AdsPolicyNode
{
    static constexpr float MinTimeMultiplier = 0.5f;
    static constexpr float MaxTimeMultiplier = 1.5f;

    struct InterstitialFields
    {
        std::optional<int> MinLevel;
        std::optional<bool> NoShow;
        std::optional<CooldownTable> Cooldown;
    };

    std::optional<std::string> Version;
    std::optional<int> BannerMinLevel;
    std::optional<int> RewardClearMinLevel;
    std::optional<int> RewardLivesMinLevel;
    std::optional<bool> NoRewardContinue;
    std::optional<bool> ItemGoldPurchaseEnabled;
    std::optional<bool> ItemAdPurchaseEnabled;
    /// By InterstitialKind.
    std::array<InterstitialFields, 3> Interstitials;
    std::optional<int> InterstitialInstallGraceHours;
    std::optional<int> InterstitialAfterLaunchSec;
    std::optional<int> InterstitialAfterRewardSec;
    std::optional<bool> RewardDailyEnabled;
    std::optional<float> TimeMultiplier;
    std::optional<int> TimeMinLevel;

    /// A member of the wrong type or out of its range stays absent. Nothing for an empty or unreadable text.
    static std::optional<AdsPolicyNode> FromJson(std::string_view text);

    const InterstitialFields& Interstitial(InterstitialKind kind) const;
    std::optional<int> RewardMinLevel(RewardAdKind kind) const;
};

/// A layer of the policy under the tag that reports name it by.
struct NodeSource
{
    NodeSource(std::optional<AdsPolicyNode> node, std::string tag);

    AdsPolicyNode Node;
    std::string Tag;
};

/// The last layer, which has a value for everything.
struct LocalDefaultSource : NodeSource
{
    static constexpr const char* LocalTag = "local:v1";
    static constexpr int BannerMinLevelDefault = 10;
    static constexpr int InterstitialMinLevelDefault = 10;
    static constexpr int RewardClearMinLevelDefault = 1;
    static constexpr int RewardLivesMinLevelDefault = 0;

    LocalDefaultSource();
};
} // namespace Pourwell::Platform
