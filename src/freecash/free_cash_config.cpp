/*
 * Assembles the feature's configuration in layers: the built-in values, the settings asset over
 * them, and the remote value on top. FreeCashConfigSO::Build yields the first two as one
 * configuration, which can serve as the fallback of FreeCashRemoteConfig::TryApply. The remote
 * layer is taken whole or not at all: each number is checked as it is read, then Validate checks
 * the combined result.
 */
#include "freecash/free_cash_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "events/common/config_findings.h"
#include "freecash/free_cash_save_data.h"
#include "store/offers/remote_value.h"

#include <span>

namespace Pourwell::FreeCash
{
namespace
{
constexpr int DayCount = FreeCashSaveData::AttendanceDayCount;

template <typename Flags>
using FlagKey = std::pair<const char*, Flags>;

constexpr FlagKey<FreeCashBannerPlacement> BannerKeys[] = {{"settings", FreeCashBannerPlacement::Settings},
                                                           {"heart", FreeCashBannerPlacement::HeartRefill},
                                                           {"shop", FreeCashBannerPlacement::CoinShop}};

constexpr FlagKey<FreeCashEntryFlags> EntryKeys[] = {
    {"unlockPopup", FreeCashEntryFlags::UnlockPopup},     {"missionPopup", FreeCashEntryFlags::MissionPopup},
    {"postLinkPopup", FreeCashEntryFlags::PostLinkPopup}, {"failChance", FreeCashEntryFlags::FailChance},
    {"heartChance", FreeCashEntryFlags::HeartChance},     {"failIcon", FreeCashEntryFlags::FailIcon},
    {"clearIcon", FreeCashEntryFlags::ClearIcon},         {"tags", FreeCashEntryFlags::Tags}};

// Clears the flag first and sets it again only if it is on, leaving the other bits alone. With
// flags 7 and flag 2, off gives 5 and on gives 7.
template <typename Flags>
Flags Toggle(Flags current, Flags flag, bool on)
{
    const int others = static_cast<int>(current) & ~static_cast<int>(flag);
    return static_cast<Flags>(on ? others | static_cast<int>(flag) : others);
}

template <typename Flags>
void ReadSwitches(const Json& switches, std::span<const FlagKey<Flags>> keys, Flags& flags)
{
    // Without an object under the key all the switches keep their values.
    if (!switches.IsObject())
        return;
    // The flag's present state is the fallback, so a key that is left out changes nothing. With
    // all banners on (7), a false for "shop" alone leaves 3: settings and heart.
    for (const auto& [key, flag] : keys)
        flags = Toggle(flags, flag, Store::ReadLeniently(switches[key], SharesFlag(flags, flag)));
}

void ReadRemote(const Json& root, FreeCashConfig& config)
{
    // Reads one number over the present value and throws if the result is below its lowest allowed
    // value, which gives up the whole remote value and not just this key.
    const auto read = [&](const char* key, int& value, int lowest) {
        value = Store::ReadLeniently(root[key], value);
        if (value < lowest)
            throw Store::RemoteValueError("ignored: value out of range.");
    };
    read("unlockLevel", config.RevealClearLevel, 0);
    read("linkGold", config.LinkReward.Gold, 0);
    read("linkGoldPayer", config.LinkGoldPayer, 0);
    // The only number here that must be at least 1: an earn grant worth nothing is refused, while
    // 0 is accepted for the others.
    read("missionGold", config.EarnMissionGold, 1);
    read("failChancePerDay", config.FailChancePerDay, 0);
    read("noAdsHours", config.NoAdsHours, 0);
    read("cashCopyVer", config.CashCopyVersion, 0);
    read("quietTier", config.QuietTier, 0);
    // The fallback is an empty text, which SetCashCopyText ignores, so a missing copy keeps the
    // one already in the configuration.
    config.SetCashCopyText(Store::ReadLeniently(root["cashCopy"], std::string()));
    ReadSwitches<FreeCashBannerPlacement>(root["banners"], BannerKeys, config.EnabledBanners);
    ReadSwitches<FreeCashEntryFlags>(root["entries"], EntryKeys, config.EnabledEntries);

    // Also covers what the remote value cannot set, such as the attendance rewards and the auto
    // popup interval. A fallback that breaks those rules therefore gets every remote value
    // refused.
    if (const std::vector<std::string> messages = config.Validate(); !messages.empty())
        throw Store::RemoteValueError("ignored: " + Join(messages, " "));
}
} // namespace

// Changes a copy, so the hearts, items and profile items go along and the original grant stays as
// it was.
FreeCashGrant FreeCashGrant::WithGold(int gold) const
{
    FreeCashGrant changed = *this;
    changed.Gold = gold;
    return changed;
}

// A grant that holds only an avatar or a frame counts as paying something, though the base reward
// is empty.
bool FreeCashGrant::IsValid() const
{
    return Gold >= 0 && UnlimitedHeartMinutes >= 0 && std::ranges::all_of(Items, &ItemGrant::IsValid) &&
           (!IsEmpty() || !ProfileItemIds.empty());
}

void FreeCashGrant::Fields(JsonFields& fields)
{
    Reward::Fields(fields);
    fields("profileItemIds", ProfileItemIds);
    // Blank ids are dropped on reading only; writing leaves the list untouched.
    if (fields.IsReading())
        std::erase_if(ProfileItemIds, IsBlank);
}

std::vector<FreeCashGrant> FreeCashConfig::DefaultAttendanceRewards()
{
    // Takes its length from the save data's day count, the same number that Validate demands. The
    // last day replaces the usual 20 gold with 200 gold and 30 minutes of unlimited hearts.
    std::vector<FreeCashGrant> rewards(DayCount, {{.Gold = 20}});
    rewards.back() = {{.Gold = 200, .UnlimitedHeartMinutes = 30}};
    return rewards;
}

void FreeCashConfig::SetCashCopyText(std::string_view text)
{
    if (!IsBlank(text))
        CashCopyText = Trim(text);
}

// Collects every broken rule instead of stopping at the first, and changes nothing. An empty list
// means that the configuration is valid.
std::vector<std::string> FreeCashConfig::Validate() const
{
    ConfigFindings findings;
    findings.Require(RevealClearLevel >= 0, "Reveal level cannot be negative.");
    findings.Require(AutoPopupIntervalLevels >= 1, "Auto popup interval must be positive.");
    findings.Require(LinkReward.IsValid(), "Link reward must contain a positive amount.");
    // The rewards are looked at one by one only when their number is right, so this check adds at
    // most one message.
    if (CountOf(AttendanceRewards) != DayCount)
        findings.messages.push_back(Format("Exactly {0} attendance rewards are required.", DayCount));
    else if (!std::ranges::all_of(AttendanceRewards, &FreeCashGrant::IsValid))
        findings.messages.emplace_back("Attendance rewards must contain a positive amount.");
    findings.Require(EarnMissionGold >= 1, "Earn mission gold must be positive.");
    findings.Require(LinkGoldPayer >= 0, "Payer link gold cannot be negative.");
    findings.Require(FailChancePerDay >= 0, "Fail chance per day cannot be negative.");
    findings.Require(NoAdsHours >= 0, "No-ads hours cannot be negative.");
    findings.Require(CashCopyVersion >= 0, "Cash copy version cannot be negative.");
    findings.Require(QuietTier >= 0, "Quiet tier cannot be negative.");
    return findings.messages;
}

FreeCashConfig FreeCashConfigSO::Build() const
{
    FreeCashConfig config = _values;
    // The asset's text is held apart from the values, so that a blank one leaves the built-in copy
    // standing.
    config.SetCashCopyText(_cashCopyText);
    std::erase_if(config.AttendanceCountryCodes, IsBlank);
    // Brings the codes to the one form that the configuration promises: " us " becomes "US".
    for (std::string& code : config.AttendanceCountryCodes)
        code = ToUpper(Trim(code));
    return config;
}

void FreeCashConfigSO::Fields(JsonFields& fields)
{
    fields("revealClearLevel", _values.RevealClearLevel);
    fields("autoPopupIntervalLevels", _values.AutoPopupIntervalLevels);
    fields("linkReward", _values.LinkReward);
    fields("linkGoldPayer", _values.LinkGoldPayer);
    fields("attendanceEnabled", _values.AttendanceEnabled);
    fields("attendanceCountryCodes", _values.AttendanceCountryCodes);
    fields("attendanceRewards", _values.AttendanceRewards);
    fields("earnMissionGold", _values.EarnMissionGold);
    fields("failChancePerDay", _values.FailChancePerDay);
    fields("noAdsHours", _values.NoAdsHours);
    fields("cashCopyVersion", _values.CashCopyVersion);
    fields("cashCopyText", _cashCopyText);
    fields("quietTier", _values.QuietTier);
}

std::optional<FreeCashConfig> FreeCashRemoteConfig::TryApply(std::string_view json, const FreeCashConfig& fallback,
                                                             std::string& error)
{
    // Works on a copy, so a value that fails half way through leaves the fallback untouched.
    FreeCashConfig config = fallback;
    error = Store::ReadRemoteValue(RemoteConfigKey, json, [&](const Json& root) { ReadRemote(root, config); });
    return error.empty() ? std::optional(config) : std::nullopt;
}
} // namespace Pourwell::FreeCash
