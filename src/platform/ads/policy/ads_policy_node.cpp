/*
 * Turns a policy document into a node of optional fields, and supplies the node with the local
 * defaults. Reading is forgiving field by field: a value that is unreadable or out of range stays
 * unset, so the resolver goes on to the next layer for it. Only a text that does not parse, or
 * whose root is not an object, gives no node at all. NodeSource then pairs a node with the tag
 * under which its values are reported.
 */
#include "platform/ads/policy/ads_policy_node.h"

#include "base/json.h"
#include "base/log.h"

namespace Pourwell::Platform
{
namespace
{
constexpr std::string_view FieldSkipped = "[AdsPolicy] node field skip";

// A missing key and an unreadable value both leave the field unset, but only the latter logs a
// warning. The guard sits around the single field, so one bad value does not cost the rest of the
// document.
template <typename T>
std::optional<T> Read(const Json& object, std::string_view key)
{
    std::optional<T> value;
    if (const Json* member = object.FindIgnoreCase(key))
        Guarded(FieldSkipped, [&] { ReadJson(*member, value, {.lenient = true}); }, LogLevel::Warning);
    return value;
}

std::optional<int> NonNeg(const Json& object, std::string_view key)
{
    const std::optional<int> value = Read<int>(object, key);
    // An empty optional compares less than any number, so it fails this test as well. A value of 0
    // is kept and -1 becomes unset.
    return value >= 0 ? value : std::nullopt;
}

std::optional<float> ReadTimeMultiplier(const Json& document)
{
    const std::optional<float> value = Read<float>(document, "time_multiplier");
    // An unset value fails the lower bound. The upper bound alone would let it pass, since empty
    // is less than the maximum.
    const bool inRange = value >= AdsPolicyNode::MinTimeMultiplier && value <= AdsPolicyNode::MaxTimeMultiplier;
    return inRange ? value : std::nullopt;
}

/// An object is keyed by level; in an array the index is the level.
std::optional<CooldownTable> ReadCooldown(const Json& cooldown)
{
    // Both forms end in the same map from level to seconds as text: {"1": 60} and [null, 60] each
    // give "1" with "60". A null in the array leaves its level without an entry.
    OrderedMap<std::string, std::string> map;
    if (cooldown.IsObject())
    {
        for (const auto& [level, seconds] : cooldown.Members())
            map.Set(level, seconds.StringOr(seconds.Dump()));
    }
    for (int level = 0; cooldown.IsArray() && level < cooldown.Size(); ++level)
    {
        if (const Json& seconds = cooldown.Items()[level]; !seconds.IsNull())
            map.Set(ToString(level), seconds.StringOr(seconds.Dump()));
    }
    return CooldownTable::FromMap(map);
}

AdsPolicyNode::InterstitialFields ReadInterstitial(const Json& document, InterstitialKind kind)
{
    const std::string key = "interstitial_" + LabelOf(kind);
    const Json& fields = document[key];
    // A null block is passed over silently, as a policy need not cover each kind.
    if (!fields.IsNull() && !fields.IsObject())
        Log::Warning("{0}: {1} is not an object.", FieldSkipped, key);
    return {NonNeg(fields, "min_level"), Read<bool>(fields, "no_show"), ReadCooldown(fields["cooldown"])};
}

AdsPolicyNode ReadNode(const Json& document)
{
    // Caught by the guard in FromJson, which then answers no node.
    if (!document.IsObject())
        throw JsonError("The document is not an object.");
    // Interstitials is indexed by the value of InterstitialKind, so its entries must stay in the
    // order of that enum, here and in LocalDefaults.
    return {
        .Version = Read<std::string>(document, "_version"),
        .BannerMinLevel = NonNeg(document, "banner_min_level"),
        .RewardClearMinLevel = NonNeg(document, "reward_clear_min_level"),
        .RewardLivesMinLevel = NonNeg(document, "reward_lives_min_level"),
        .NoRewardContinue = Read<bool>(document, "no_reward_continue"),
        .ItemGoldPurchaseEnabled = Read<bool>(document, "item_gold_purchase_enabled"),
        .ItemAdPurchaseEnabled = Read<bool>(document, "item_ad_purchase_enabled"),
        .Interstitials = {ReadInterstitial(document, InterstitialKind::Clear),
                          ReadInterstitial(document, InterstitialKind::Fail),
                          ReadInterstitial(document, InterstitialKind::Retry)},
        .InterstitialInstallGraceHours = NonNeg(document, "interstitial_install_grace_hours"),
        .InterstitialAfterLaunchSec = NonNeg(document, "interstitial_after_launch_sec"),
        .InterstitialAfterRewardSec = NonNeg(document, "interstitial_after_reward_sec"),
        .RewardDailyEnabled = Read<bool>(document, "reward_daily_enabled"),
        .TimeMultiplier = ReadTimeMultiplier(document),
        .TimeMinLevel = NonNeg(document, "time_min_level"),
    };
}

// The resolver's last resort: each field that it reads must be set here. Version may stay empty,
// as no setting is resolved from it.
AdsPolicyNode LocalDefaults()
{
    // The kinds differ only in the no-show flag, which is set for Retry, the third entry. The one
    // cooldown entry gives 0 seconds from level 1.
    const auto interstitial = [](bool noShow) -> AdsPolicyNode::InterstitialFields {
        return {LocalDefaultSource::InterstitialMinLevelDefault, noShow, CooldownTable::Of({{1, 0.0f}})};
    };
    return {
        .BannerMinLevel = LocalDefaultSource::BannerMinLevelDefault,
        .RewardClearMinLevel = LocalDefaultSource::RewardClearMinLevelDefault,
        .RewardLivesMinLevel = LocalDefaultSource::RewardLivesMinLevelDefault,
        .NoRewardContinue = true,
        .ItemGoldPurchaseEnabled = true,
        .ItemAdPurchaseEnabled = false,
        .Interstitials = {interstitial(false), interstitial(false), interstitial(true)},
        .InterstitialInstallGraceHours = 0,
        .InterstitialAfterLaunchSec = 0,
        .InterstitialAfterRewardSec = 0,
        .RewardDailyEnabled = true,
        .TimeMultiplier = 1.0f,
        .TimeMinLevel = 0,
    };
}
} // namespace

// An empty text gives no node and no warning; a text that fails to parse gives no node and a
// warning.
std::optional<AdsPolicyNode> AdsPolicyNode::FromJson(std::string_view text)
{
    std::optional<AdsPolicyNode> node;
    if (!text.empty())
        Guarded("[AdsPolicy] node parse failed", [&] { node = ReadNode(Json::Parse(text)); }, LogLevel::Warning);
    return node;
}

const AdsPolicyNode::InterstitialFields& AdsPolicyNode::Interstitial(InterstitialKind kind) const
{
    LabelOf(kind); // Refuses an unknown kind.
    return Interstitials[static_cast<std::size_t>(kind)];
}

std::optional<int> AdsPolicyNode::RewardMinLevel(RewardAdKind kind) const
{
    LabelOf(kind); // Refuses a kind without a level gate.
    // Past the check only StageClear and LivesRefill remain, so the second branch means
    // LivesRefill. A new level-gated kind needs its own case here.
    return kind == RewardAdKind::StageClear ? RewardClearMinLevel : RewardLivesMinLevel;
}

// Without a node the layer gets one with nothing set. It stays in the list under its tag but
// leaves each setting to the layers below.
NodeSource::NodeSource(std::optional<AdsPolicyNode> node, std::string tag)
    : Node(std::move(node).value_or(AdsPolicyNode())), Tag(std::move(tag))
{
}

LocalDefaultSource::LocalDefaultSource() : NodeSource(LocalDefaults(), LocalTag) {}
} // namespace Pourwell::Platform
