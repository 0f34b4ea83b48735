/*
 * Resolves each advertising and stage time setting from an ordered list of policy layers.
 * AdsPolicyStore builds that list, and the resolver's functions walk it through Pick, which takes
 * the first layer where the wanted field is set. Layers therefore mix field by field: one may give
 * a minimum level and another the cooldown for the same ad. Each found value carries the tag of
 * its layer, which the policy sources for analytics and the debug text use. The search relies on
 * the local defaults standing last, as a setting that no layer has ends in an exception.
 */
#include "platform/ads/policy/ads_policy.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/system/engine_state.h"
#include "platform/segments/game_segments.h"

namespace Pourwell::Platform
{
namespace
{
using Node = AdsPolicyNode;
using Fields = AdsPolicyNode::InterstitialFields;

constexpr const char* LocalReportName = "local";

// A setting's value with the tag of the layer that gave it.
template <typename T>
struct Picked
{
    T value;
    std::string tag;
};

// Reached only with a list in which no layer sets the knob, such as one put together without the
// local defaults.
InvalidOperationError MissingLocalDefault(const std::string& knob)
{
    return InvalidOperationError("[AdsPolicy] source chain invariant violated: no value for " + knob);
}

/// The selector gives a node's optional value.
template <typename Selector>
auto Pick(const AdPolicySources& sources, Selector selector, const std::string& knob)
{
    for (const NodeSource& source : sources)
    {
        // Tests whether the field is set, not whether its value is true. With a banner level of 0
        // in the first layer and 5 in the second, the answer is 0; a false flag stops the search
        // in the same way.
        if (auto value = std::invoke(selector, source.Node))
            return Picked<typename decltype(value)::value_type>{*value, source.Tag};
    }
    throw MissingLocalDefault(knob);
}

// The field is a member pointer into the block of the given kind, so one function serves the
// minimum level, the no-show flag and the cooldown. The knob's name appears only in the error
// text.
template <typename T>
Picked<T> PickInterstitial(const AdPolicySources& sources, InterstitialKind kind, std::optional<T> Fields::* field,
                           std::string_view knob)
{
    const auto selector = [=](const Node& node) { return node.Interstitial(kind).*field; };
    return Pick(sources, selector, Format("interstitial_{0}.{1}", LabelOf(kind), knob));
}

// Only for the kinds with a level gate; the node refuses the others.
Picked<int> PickRewardMinLevel(const AdPolicySources& sources, RewardAdKind kind)
{
    const auto selector = [kind](const Node& node) { return node.RewardMinLevel(kind); };
    return Pick(sources, selector, "reward_" + LabelOf(kind) + "_min_level");
}

/// A setting that does not depend on a kind of ad.
template <typename T>
struct Knob
{
    // Goes to Pick as the selector itself, since std::invoke reads a data member through such a
    // pointer.
    std::optional<T> Node::* field;
    const char* name;

    Picked<T> In(const AdPolicySources& sources) const { return Pick(sources, field, name); }
};

// The names repeat the JSON keys that the node is read from, so that an error points at the right
// key. Each type must match that of the node's field.
constexpr Knob<int> BannerLevel{&Node::BannerMinLevel, "banner_min_level"};
constexpr Knob<int> InstallGrace{&Node::InterstitialInstallGraceHours, "interstitial_install_grace_hours"};
constexpr Knob<int> AfterLaunch{&Node::InterstitialAfterLaunchSec, "interstitial_after_launch_sec"};
constexpr Knob<int> AfterReward{&Node::InterstitialAfterRewardSec, "interstitial_after_reward_sec"};
constexpr Knob<bool> NoContinue{&Node::NoRewardContinue, "no_reward_continue"};
constexpr Knob<bool> ItemForGold{&Node::ItemGoldPurchaseEnabled, "item_gold_purchase_enabled"};
constexpr Knob<bool> ItemForAd{&Node::ItemAdPurchaseEnabled, "item_ad_purchase_enabled"};
constexpr Knob<bool> DailyAd{&Node::RewardDailyEnabled, "reward_daily_enabled"};
constexpr Knob<float> TimeFactor{&Node::TimeMultiplier, "time_multiplier"};
constexpr Knob<int> TimeLevel{&Node::TimeMinLevel, "time_min_level"};

std::string ReportName(const std::string& tag)
{
    return tag == LocalDefaultSource::LocalTag ? LocalReportName : tag;
}
} // namespace

const std::optional<NodeSource>& AdsPolicyStore::DevOverride()
{
    return EngineState<std::optional<NodeSource>>();
}

// Passing nullopt takes the layer off again, because BuildSources adds it only when it is set.
void AdsPolicyStore::SetDevOverride(std::optional<NodeSource> source)
{
    EngineState<std::optional<NodeSource>>() = std::move(source);
}

// The order of the pushes is the precedence. With an override that sets only the banner level, the
// banner level comes from it and the rest from the segment or the defaults.
AdPolicySources AdsPolicyStore::BuildSources()
{
    AdPolicySources sources;
    if (DevOverride())
        sources.push_back(*DevOverride());
    if (std::optional<NodeSource> segment = GameSegments::AdsPolicySource())
        sources.push_back(std::move(*segment));
    // Added without a condition. Its node sets each field that the resolver reads, so a new
    // setting needs a local default too, or Pick throws when no higher layer has it.
    sources.push_back(LocalDefaultSource());
    return sources;
}

bool AdsPolicyStore::IsRealCampaign(std::string_view name)
{
    // Case and surrounding blanks do not matter for the two excluded names: " Organic " is not a
    // real campaign.
    const std::string plain = ToLower(Trim(name));
    return !name.empty() && plain != "organic" && plain != "unattributed";
}

int AdsPolicyResolver::BannerMinLevel(const AdPolicySources& sources)
{
    return BannerLevel.In(sources).value;
}

int AdsPolicyResolver::InterstitialMinLevel(const AdPolicySources& sources, InterstitialKind kind)
{
    return PickInterstitial(sources, kind, &Fields::MinLevel, "min_level").value;
}

bool AdsPolicyResolver::InterstitialNoShow(const AdPolicySources& sources, InterstitialKind kind)
{
    return PickInterstitial(sources, kind, &Fields::NoShow, "no_show").value;
}

float AdsPolicyResolver::InterstitialCooldownSec(const AdPolicySources& sources, InterstitialKind kind,
                                                 int stageForLookup)
{
    // The first layer with a table supplies all of it. Tables of lower layers are not merged in,
    // even for levels that this one does not list.
    return PickInterstitial(sources, kind, &Fields::Cooldown, "cooldown").value.Lookup(stageForLookup);
}

int AdsPolicyResolver::InterstitialInstallGraceHours(const AdPolicySources& sources)
{
    return InstallGrace.In(sources).value;
}

int AdsPolicyResolver::InterstitialAfterLaunchSec(const AdPolicySources& sources)
{
    return AfterLaunch.In(sources).value;
}

int AdsPolicyResolver::InterstitialAfterRewardSec(const AdPolicySources& sources)
{
    return AfterReward.In(sources).value;
}

int AdsPolicyResolver::RewardMinLevel(const AdPolicySources& sources, RewardAdKind kind)
{
    return PickRewardMinLevel(sources, kind).value;
}

bool AdsPolicyResolver::NoRewardContinue(const AdPolicySources& sources)
{
    return NoContinue.In(sources).value;
}

bool AdsPolicyResolver::ItemGoldPurchaseEnabled(const AdPolicySources& sources)
{
    return ItemForGold.In(sources).value;
}

bool AdsPolicyResolver::ItemAdPurchaseEnabled(const AdPolicySources& sources)
{
    return ItemForAd.In(sources).value;
}

bool AdsPolicyResolver::RewardDailyEnabled(const AdPolicySources& sources)
{
    return DailyAd.In(sources).value;
}

float AdsPolicyResolver::TimeMultiplier(const AdPolicySources& sources)
{
    return TimeFactor.In(sources).value;
}

int AdsPolicyResolver::TimeMinLevel(const AdPolicySources& sources)
{
    return TimeLevel.In(sources).value;
}

std::string AdsPolicyResolver::RewardPolicySource(const AdPolicySources& sources, RewardAdKind kind)
{
    // For the level-gated kinds, Continue and Item, the tag is taken from the same setting that
    // AdsManager::CanShowReward tests. Keep the two switches in step.
    switch (kind)
    {
    case RewardAdKind::StageClear:
    case RewardAdKind::LivesRefill:
        return ReportName(PickRewardMinLevel(sources, kind).tag);
    case RewardAdKind::Continue:
        return ReportName(NoContinue.In(sources).tag);
    case RewardAdKind::Item:
        return ReportName(ItemForAd.In(sources).tag);
    case RewardAdKind::DailyReward:
        return LocalReportName;
    }
    RefuseAdKind(kind);
}

// Names the first layer that sets anything for this kind, which need not be the one whose value
// closed or opened the gate. If the first layer sets only interstitial_after_launch_sec and the
// second a minimum level, the first is reported, and for each kind, because the three window
// settings are shared.
std::string AdsPolicyResolver::InterstitialPolicySource(const AdPolicySources& sources, InterstitialKind kind)
{
    for (const auto& [node, tag] : sources)
    {
        const Fields& own = node.Interstitial(kind);
        const bool hasWindow =
            node.InterstitialInstallGraceHours || node.InterstitialAfterLaunchSec || node.InterstitialAfterRewardSec;
        // Presence counts, not the value: a no_show of false or a window of 0 makes the layer the
        // source.
        if (own.NoShow || own.MinLevel || own.Cooldown || hasWindow)
            return ReportName(tag);
    }
    throw MissingLocalDefault("interstitial_" + LabelOf(kind));
}

std::string AdsPolicyResolver::GetDebugText(const AdPolicySources& sources)
{
    std::string text = "--- Effective ---\n";
    // Generic over the picked type, so that numbers, flags and the cooldown's text share one
    // format.
    const auto line = [&text](const std::string& label, const auto& picked) {
        text += Format("{0} = {1} <{2}>\n", label, picked.value, picked.tag);
    };
    line("bannerLv", BannerLevel.In(sources));
    line("rewardClearLv", PickRewardMinLevel(sources, RewardAdKind::StageClear));
    line("rewardLivesLv", PickRewardMinLevel(sources, RewardAdKind::LivesRefill));
    line("noRewardContinue", NoContinue.In(sources));
    line("itemGoldPurchase", ItemForGold.In(sources));
    line("itemAdPurchase", ItemForAd.In(sources));
    line("interstitialInstallGraceH", InstallGrace.In(sources));
    line("interstitialAfterLaunchSec", AfterLaunch.In(sources));
    line("interstitialAfterRewardSec", AfterReward.In(sources));
    line("rewardDailyEnabled", DailyAd.In(sources));
    line("timeMultiplier", TimeFactor.In(sources));
    line("timeMinLevel", TimeLevel.In(sources));
    for (const InterstitialKind kind : EnumValues<InterstitialKind>())
    {
        const std::string prefix = "interstitial_" + LabelOf(kind);
        const Picked<CooldownTable> cooldown = PickInterstitial(sources, kind, &Fields::Cooldown, "cooldown");
        line(prefix + ".minLevel", PickInterstitial(sources, kind, &Fields::MinLevel, "min_level"));
        line(prefix + ".noShow", PickInterstitial(sources, kind, &Fields::NoShow, "no_show"));
        // The table is turned into text first and keeps its layer's tag.
        line(prefix + ".cooldown", Picked<std::string>{cooldown.value.DescribeRanges(), cooldown.tag});
    }
    return text;
}

int StageTimeScale::Scaled(int timeLimit, int playedLevel, float multiplier, int minLevel)
{
    // A NaN fails both comparisons and so leaves the limit unchanged.
    const bool inRange = multiplier >= Node::MinTimeMultiplier && multiplier <= Node::MaxTimeMultiplier;
    if (!inRange || timeLimit < 1 || playedLevel < minLevel)
        return timeLimit;
    constexpr double FourDecimals = 10000.0;
    // Rounding to four decimals removes the float's error before it can tip a half. If 1.3 is in
    // range, its float lies just below 1.3: here it becomes 13000, a limit of 45 gives 58.5, and
    // the result is 59. The plain product would fall short of 58.5 and give 58.
    const double tenThousandths = RoundHalfToEven(multiplier * FourDecimals);
    // The floor of 1 keeps a small multiplier from turning a short limit into 0.
    return std::max(1, RoundHalfAwayToInt(tenThousandths * timeLimit / FourDecimals));
}
} // namespace Pourwell::Platform
