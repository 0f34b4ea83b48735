/*
 * Answers questions about the player's segments from the names and JSON data that GameServer
 * holds, after applying local switches. For ads, noads_popup and iap, a switch that is off makes
 * Name give the default segment and Data give null, and the methods built on those two follow. The
 * ladder has its own switch, and noads has none. A usable value in the data generally goes before
 * the segment's name.
 */
#include "platform/segments/game_segments.h"

#include "base/format.h"
#include "base/strings.h"
#include "engine/system/engine_state.h"
#include "server/game_server.h"

namespace Pourwell::Platform
{
using Server::GameServer;
using Server::SegmentCategory;

namespace
{
constexpr const char* LadderCategory = "ladder";
constexpr const char* NoAdsCategory = "noads";
constexpr SegmentCategory SwitchedCategories[] = {SegmentCategory::ads, SegmentCategory::noads_popup,
                                                  SegmentCategory::iap};
// Searched in this order; the first category with a campaign wins.
constexpr const char* CampaignCategories[] = {"ads", "noads_popup", "iap", LadderCategory, NoAdsCategory};

constexpr const char* AdsOnPolicy = R"({"no_reward_continue":false,"item_ad_purchase_enabled":true})";
constexpr const char* AdsOffPolicy = R"({"no_reward_continue":true,"item_ad_purchase_enabled":false})";

struct SegmentSwitches
{
    bool ads = true;
    bool noAdsPopup = true;
    bool iap = true;
    bool ladder = true;
};

SegmentSwitches& Switches()
{
    return EngineState<SegmentSwitches>();
}

std::optional<std::string> StringOf(const Json& data, std::string_view key)
{
    const std::string text = data[key].StringOr();
    // An empty text counts as missing, so that a caller's value_or falls back to the segment's
    // name.
    return text.empty() ? std::nullopt : std::optional(text);
}

/// The data's tier, or else that of a name such as "t3".
int TierOf(const Json& data, const std::string& name, char namePrefix, int maxTier)
{
    // An integer tier settles the matter even when out of range: with a maximum of 5, a tier of 7
    // gives 0 and the name is not tried.
    if (const Json& tier = data["tier"]; tier.IsInteger())
        return tier.AsLong() >= 1 && tier.AsLong() <= maxTier ? tier.AsInt() : 0;
    for (int tier = 1; tier <= maxTier; ++tier)
    {
        if (name == namePrefix + ToString(tier))
            return tier;
    }
    return 0;
}

/// Empty when there is none.
std::string AbVariantOf(const Json& data)
{
    const Json& variant = data["_ab"];
    // Numbers and booleans become their JSON text, so 2 gives "2". Texts are trimmed, so blanks
    // alone count as no variant.
    return variant.IsNumber() || variant.IsBool() ? variant.Dump() : Trim(variant.StringOr());
}
} // namespace

void GameSegments::SetSwitches(bool ads, bool noAdsPopup, bool iap)
{
    // Carries the ladder's switch over, since the whole struct is replaced.
    Switches() = {ads, noAdsPopup, iap, Switches().ladder};
}

void GameSegments::SetLadderSwitch(bool enabled)
{
    Switches().ladder = enabled;
}

bool GameSegments::IsEnabled(SegmentCategory category)
{
    switch (category)
    {
    case SegmentCategory::ads:
        return Switches().ads;
    case SegmentCategory::noads_popup:
        return Switches().noAdsPopup;
    case SegmentCategory::iap:
        return Switches().iap;
    default:
        return true;
    }
}

std::string GameSegments::Name(SegmentCategory category)
{
    return IsEnabled(category) ? GameServer::GetSegment(category) : GameServer::DefaultSegment;
}

Json GameSegments::Data(SegmentCategory category)
{
    return IsEnabled(category) ? GameServer::GetSegmentData(category) : Json();
}

std::string GameSegments::Get(SegmentCategory category)
{
    return StringOf(Data(category), "label").value_or(Name(category));
}

int GameSegments::IapTier()
{
    return TierOf(Data(SegmentCategory::iap), Name(SegmentCategory::iap), 't', MaxTier);
}

bool GameSegments::IapTierProvisional()
{
    const Json data = Data(SegmentCategory::iap);
    // Without data, which includes a switched-off category, the tier counts as provisional.
    return data.IsNull() || data["provisional"].BoolOr(false);
}

int GameSegments::NoAdsTier()
{
    return TierOf(GameServer::GetSegmentData(NoAdsCategory), GameServer::GetSegment(NoAdsCategory), 'n', MaxNoAdsTier);
}

bool GameSegments::NoAdsAutoPopupBlocked()
{
    // An explicit auto_popup decides: true gives false here, and false gives true. Without it,
    // only a segment named "off" blocks the popup.
    return !Data(SegmentCategory::noads_popup)["auto_popup"].BoolOr(Name(SegmentCategory::noads_popup) != "off");
}

std::string GameSegments::LadderSegment()
{
    if (!Switches().ladder)
        return GameServer::DefaultSegment;
    const Json data = GameServer::GetSegmentData(LadderCategory);
    return StringOf(data, "ladder").value_or(GameServer::GetSegment(LadderCategory));
}

std::optional<std::string> GameSegments::ServerCampaign()
{
    for (const char* category : CampaignCategories)
    {
        // Reads the server's data directly, so a campaign is found even in a category that is
        // switched off.
        if (std::string campaign = Trim(GameServer::GetSegmentData(category)["campaign"].StringOr()); !campaign.empty())
            return campaign;
    }
    return std::nullopt;
}

std::optional<NodeSource> GameSegments::AdsPolicySource()
{
    const std::string tag = "seg:ads:" + Get(SegmentCategory::ads);
    // Data goes first, and its tag ends in ":data", as in "seg:ads:on:data". Without data, the
    // names "on" and "off" select a built-in policy, and another name gives no source.
    if (const Json data = Data(SegmentCategory::ads); !data.IsNull())
        return NodeSource(AdsPolicyNode::FromJson(data.Dump()), tag + ":data");
    const std::string name = Name(SegmentCategory::ads);
    if (name != "on" && name != "off")
        return std::nullopt;
    return NodeSource(AdsPolicyNode::FromJson(name == "on" ? AdsOnPolicy : AdsOffPolicy), tag);
}

std::vector<std::pair<std::string, std::string>> GameSegments::AbVariants()
{
    std::vector<std::pair<std::string, std::string>> variants;
    const auto add = [&variants](const std::string& category, const Json& data) {
        if (const std::string variant = AbVariantOf(data); !variant.empty())
            variants.emplace_back(AbPropertyPrefix + category, variant);
    };
    for (const SegmentCategory category : SwitchedCategories)
        add(EnumName(category), Data(category));
    // Data returns null for a switched-off category, so its variant drops out above; the ladder is
    // read directly and needs its own test.
    if (Switches().ladder)
        add(LadderCategory, GameServer::GetSegmentData(LadderCategory));
    add(NoAdsCategory, GameServer::GetSegmentData(NoAdsCategory));
    return variants;
}

std::string GameSegments::Describe()
{
    std::vector<std::string> entries;
    for (const SegmentCategory category : SwitchedCategories)
    {
        // Bypasses the switches to show what the server assigned, with a mark when the switch is
        // off.
        const Json data = GameServer::GetSegmentData(category);
        const std::string label = StringOf(data, "label").value_or(GameServer::GetSegment(category));
        entries.push_back(Format("{0}={1}{2}{3}", category, label, IsEnabled(category) ? "" : "(스위치 꺼짐)",
                                 data.IsNull() ? "" : "+data"));
    }
    return Join(entries, ", ");
}
} // namespace Pourwell::Platform
