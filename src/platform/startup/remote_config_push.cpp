/*
 * Hands the remote configuration to the parts of the game that use it, and supplies the defaults
 * for its keys. Apply reads the values in a fixed order and passes them to their targets. Feature
 * keys from the registry go in two passes, one before the segment switches and one after, and the
 * version check closes the run. Apply has no handler of its own, so an exception in one push ends
 * those that follow.
 */
#include "platform/startup/remote_config_push.h"

#include "account/shell/version_update.h"
#include "app/feature/feature_registry.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "events/daily/daily_reward_auto_open.h"
#include "freecash/free_cash_runtime.h"
#include "levels/sources/stage_ab_session.h"
#include "platform/segments/ab_experiments.h"
#include "platform/segments/game_segments.h"
#include "store/offers/black_friday_runtime.h"
#include "store/offers/permanent_offers.h"
#include "store/offers/season_gift_remote_config.h"
#include "store/offers/season_gift_runtime.h"
#include "team/team_runtime.h"

#include <algorithm>
#include <array>

namespace Pourwell::Platform::RemoteConfigPush
{
namespace
{
/// The features' keys that the defaults list ahead of the segments' switches, and that are pushed ahead of them.
constexpr std::array<std::string_view, 1> KeysBeforeSwitches{"diru_pass_config"};

void PushStageAb(const IRemoteConfig& config)
{
    constexpr const char* Key = Core::StageAbAssignment::RemoteConfigKey;
    Core::StageAbSession& session = Core::StageAbSession::Shared();
    const bool isGroupB = config.GetBool(Key);
    // The value is captured together with its source and fetch status. The snapshot is taken
    // afterwards, so the log shows the variant in effect next to the remote one.
    session.CaptureRemote(isGroupB, EnumName(config.SourceOf(Key)), EnumName(config.LastFetchStatus()));
    Log::Info("[StageAB] remote={0}, source={1}, fetch={2}, effective={3}", isGroupB, config.SourceOf(Key),
              config.LastFetchStatus(), session.Snapshot().EffectiveVariant);
}

void PushFeatureKeys(const IRemoteConfig& config, bool beforeSwitches)
{
    for (const RemoteConfigEntry& entry : FeatureRegistry::RemoteConfigs())
    {
        // Each entry passes in exactly one of the two calls: diru_pass_config is in the list, so
        // it goes through with true and is skipped with false, and a key outside the list the
        // other way round.
        if ((std::ranges::count(KeysBeforeSwitches, entry.key) > 0) != beforeSwitches)
            continue;
        // A blank text is not applied, so the feature keeps the value it had.
        if (const std::string text = config.GetString(entry.key); !IsBlank(text))
            entry.apply(text);
    }
}

void PushVersionGate(const IRemoteConfig& config)
{
    const std::string local = Application::Version();
    // Both versions are read, and the policy picks by the device's platform the one that the local
    // version is evaluated against.
    const std::string remote = Account::VersionUpdatePolicy::SelectRemoteVersion(
        Device::Facts().platform, config.GetString("IOS_Version"), config.GetString("AOS_Version"));
    const bool force = config.GetBool("ForceUpdate");
    const bool lobbyNotice = config.GetBool("ShowUpdateBubble");
    // Evaluate comes before the log, because the logged mode is read back from the runtime.
    Account::VersionUpdateRuntime::Evaluate(local, remote, force, lobbyNotice);
    Log::Info("[VersionUpdate] local={0}, remote={1}, force={2}, lobbyNotice={3}({4}), mode={5}", local, remote, force,
              lobbyNotice, config.SourceOf("ShowUpdateBubble"), Account::VersionUpdateRuntime::Current().Mode);
}
} // namespace

Json Defaults()
{
    // The type of a default has to suit the getter that reads the key: ForceUpdate is a bool for
    // GetBool, and ab_experiment_keys is a text for GetString.
    return Json::Object({
        {Core::StageAbAssignment::RemoteConfigKey, false},
        {"diru_pass_config", ""},
        {"segment_ads_enabled", true},
        {"segment_noads_popup_enabled", true},
        {"segment_iap_enabled", true},
        {"segment_ladder_enabled", true},
        {"starter_bundle_t1_enabled", false},
        {"ab_experiment_keys", ""},
        {"noads_popup_interstitial_interval", 3},
        {"noads_popup_max_per_launch", 2},
        {"daily_reward_ad_popup_recent_days", 7},
        {"big_catch_config", ""},
        {"black_friday_config", ""},
        {"season_gift_config", ""},
        {"freecash_config", ""},
        {Team::TeamServerConfig::RemoteConfigKey, ""},
        {"IOS_Version", ""},
        {"AOS_Version", ""},
        {"ForceUpdate", false},
        {"ShowUpdateBubble", false},
    });
}

// The keys are pushed in the order of the defaults.
void Apply(const IRemoteConfig& config)
{
    PushStageAb(config);
    // Takes the listed keys ahead of the switches; the remaining ones follow in the second call
    // below.
    PushFeatureKeys(config, true);
    GameSegments::SetSwitches(config.GetBool("segment_ads_enabled"), config.GetBool("segment_noads_popup_enabled"),
                              config.GetBool("segment_iap_enabled"));
    GameSegments::SetLadderSwitch(config.GetBool("segment_ladder_enabled"));
    Store::StarterOffer::SetT1Switch(config.GetBool(Store::StarterOffer::T1SwitchKey));
    AbExperiments::SetRemote(config.GetString("ab_experiment_keys"));
    Store::NoAdsAutoPopupRuntime::SetRemote(config.GetLong(Store::NoAdsAutoPopupRuntime::IntervalKey),
                                            config.GetLong(Store::NoAdsAutoPopupRuntime::MaxPerLaunchKey));
    Daily::DailyRewardAutoOpenPolicy::SetRemoteRecentAdDays(
        config.GetLong(Daily::DailyRewardAutoOpenPolicy::RecentAdDaysKey));
    PushFeatureKeys(config, false);
    // These three targets receive the text even if it is blank, unlike the registry's entries and
    // the team configuration below, where a blank one is left out.
    Store::BlackFridayRuntime::SetRemoteConfigJson(config.GetString(Store::BlackFridayRemoteConfig::RemoteConfigKey));
    Store::SeasonGiftRuntime::SetRemoteConfigJson(config.GetString(Store::SeasonGiftRemoteConfig::RemoteConfigKey));
    FreeCash::FreeCashRuntime::SetRemoteConfigJson(config.GetString(FreeCash::FreeCashRemoteConfig::RemoteConfigKey));
    if (const std::string teams = config.GetString(Team::TeamServerConfig::RemoteConfigKey); !IsBlank(teams))
        Team::TeamRuntime::SetRemoteConfigJson(teams);
    PushVersionGate(config);
}
} // namespace Pourwell::Platform::RemoteConfigPush
