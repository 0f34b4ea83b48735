/*
 * Turns the remote JSON of the season gift into a SeasonGiftSeason. TryParse runs ReadSeason
 * inside ReadRemoteValue, so a broken rule thrown further down ends up as one error text and no
 * season. The id and the windows are required, while the tables for ladders, step-ups and rewards
 * are optional. Products are named by text and pass through SlotOfSku; entries that name no season
 * gift product are dropped without an error.
 */
#include "store/offers/season_gift_remote_config.h"

#include "base/format.h"
#include "base/strings.h"
#include "store/offers/offer_support.h"
#include "store/offers/remote_value.h"

namespace Pourwell::Store
{
namespace
{
using Config = SeasonGiftRemoteConfig;

std::string TextOf(const Json& token)
{
    return ReadLeniently(token, std::string());
}

Core::DiruItemType ItemNamed(const std::string& name)
{
    // A number is taken without a check that such an item exists; ParseReward sorts those out with
    // IsReal.
    if (const std::optional<int> number = ParseInt(name))
        return static_cast<Core::DiruItemType>(*number);
    return ParseEnum<Core::DiruItemType>(name).value_or(Core::DiruItemType::None);
}

SeasonGiftWindow ReadWindow(const Json& pair)
{
    // The size is checked first, since the two items are read only for a pair. Equal start and end
    // fail too, because such a window would contain no time.
    const bool isPair = pair.IsArray() && pair.Size() == 2;
    const std::optional<std::int64_t> start = isPair ? TryUnix(pair.Items()[0]) : std::nullopt;
    const std::optional<std::int64_t> end = isPair ? TryUnix(pair.Items()[1]) : std::nullopt;
    if (!start || !end || *start >= *end)
        throw RemoteValueError("window must be [UTC start, UTC end].");
    return {*start, *end};
}

std::vector<SeasonGiftWindow> ReadWindows(const Json& list)
{
    if (!list.IsArray() || list.Size() == 0)
        throw RemoteValueError("needs 'windows'.");
    // The save could not record a purchase in a later window, which would then be on sale without end.
    if (list.Size() > SeasonGiftOffer::MaxWindows)
        throw RemoteValueError(Format("has more than {0} windows.", SeasonGiftOffer::MaxWindows));
    std::vector<SeasonGiftWindow> windows;
    std::ranges::transform(list.Items(), std::back_inserter(windows), ReadWindow);
    // A window's place in this order is its index in the save. LatestStartedWindowIndex searches
    // by start, and SaleSlot takes the index before as the earlier window.
    std::ranges::stable_sort(windows, {}, &SeasonGiftWindow::StartUnix);
    return windows;
}

SeasonGiftTierSlots ReadTierSlots(const Json& table)
{
    SeasonGiftTierSlots slots;
    for (const std::string_view ladder : SeasonGiftOffer::LadderKeys)
    {
        if (const int slot = Config::SlotOfSku(TextOf(table[ladder])); slot > 0)
            slots.emplace(ladder, slot);
    }
    return slots;
}

SeasonGiftStepUpSlots ReadStepUpSlots(const Json& table)
{
    SeasonGiftStepUpSlots slots;
    for (const JsonMember& member : table.Members())
    {
        const int from = Config::SlotOfSku(member.key);
        const int to = Config::SlotOfSku(member.value.StringOr());
        if (from > 0 && to > 0)
            slots[from] = to;
    }
    return slots;
}

void ReadRewards(const Json& table, SeasonGiftSeason& season)
{
    for (const JsonMember& member : table.Members())
    {
        const int slot = Config::SlotOfSku(member.key);
        if (slot > 0 && member.value["paid"].IsObject())
            season.PaidRewards[slot] = Config::ParseReward(member.value["paid"]);
        if (slot > 0 && member.value["free"].IsObject())
            season.FreeRewards[slot] = Config::ParseReward(member.value["free"]);
    }
}

SeasonGiftSeason ReadSeason(const Json& root, SeasonGiftSeason season)
{
    season.Season = Trim(TextOf(root["season"]));
    if (season.Season.empty())
        throw RemoteValueError("needs 'season'.");
    season.Windows = ReadWindows(root["windows"]);
    // An object here replaces the default table as a whole: one that lists only mid leaves the
    // other ladders without a first pack. Without an object the default stays.
    if (root["tierSku"].IsObject())
        season.TierSlots = ReadTierSlots(root["tierSku"]);
    if (root["stepUpSku"].IsObject())
        season.StepUpSlots = ReadStepUpSlots(root["stepUpSku"]);
    if (root["rewards"].IsObject())
        ReadRewards(root["rewards"], season);
    season.Art = TextOf(root["art"]);
    return season;
}
} // namespace

std::optional<SeasonGiftSeason> SeasonGiftRemoteConfig::TryParse(std::string_view json,
                                                                 const SeasonGiftTierSlots& defaultTierSlots,
                                                                 const SeasonGiftStepUpSlots& defaultStepUpSlots,
                                                                 std::string& error)
{
    std::optional<SeasonGiftSeason> season;
    error = ReadRemoteValue(RemoteConfigKey, json, [&](const Json& root) {
        // The season is assigned only once ReadSeason has returned, so an exception leaves it
        // empty and no half-read season gets out.
        season = ReadSeason(root, {.TierSlots = defaultTierSlots, .StepUpSlots = defaultStepUpSlots});
    });
    return season;
}

int SeasonGiftRemoteConfig::SlotOfSku(std::string_view text)
{
    const std::optional<IAPProductID> id = ParseProductId(Trim(text));
    return id ? SeasonGiftOffer::SlotOf(*id) : 0;
}

SeasonGiftReward SeasonGiftRemoteConfig::ParseReward(const Json& object)
{
    SeasonGiftReward reward;
    // Null and negative amounts both give 0.
    reward.Gold = std::max(0, ReadLeniently(object["gold"], 0));
    reward.UnlimitedHeartMinutes = std::max(0, ReadLeniently(object["heartMinutes"], 0));
    if (!object["items"].IsObject())
        return reward;
    for (const JsonMember& member : object["items"].Members())
    {
        const Core::DiruItemType item = ItemNamed(member.key);
        // The amount of an item that is not real is never read, so a malformed number under an
        // unknown name does not make the whole season fail.
        const ItemGrant grant{item, Core::DiruItemTypes::IsReal(item) ? ReadLeniently(member.value, 0) : 0};
        if (grant.IsValid())
            reward.Items.push_back(grant);
    }
    return reward;
}
} // namespace Pourwell::Store
