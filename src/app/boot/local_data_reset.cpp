/*
 * Takes a device back to a new player's state in two halves, which Run joins. ResetSavedState
 * resets the records and the cloud save, then clears preferences as the scope demands: all but a
 * kept list when the account changes, or only named keys when it stays. ResetRuntimeState then has
 * the features drop what they hold in memory. It must come second, because it reads the settings
 * back from the records.
 */
#include "app/boot/local_data_reset.h"

#include "account/cloud/cloud_save_service.h"
#include "account/profile/profile_runtime.h"
#include "analytics/telemetry/telemetry_initializer.h"
#include "app/boot/player_data_dev_repository.h"
#include "app/dev/dev_level_navigator.h"
#include "app/dev/dev_menu_access.h"
#include "app/feature/feature_registry.h"
#include "app/player/setting_data.h"
#include "app/settings/setting.h"
#include "app/stage/last_stage_notice_repository.h"
#include "engine/system/preferences.h"
#include "events/achievements/achievement_runtime.h"
#include "events/achievements/game_stats_runtime.h"
#include "events/daily/daily_delivery_runtime.h"
#include "events/daily/daily_reward_runtime.h"
#include "platform/ads/ads_manager.h"
#include "server/game_server.h"
#include "store/play_rewards/play_reward_runtime.h"

namespace Pourwell
{
namespace
{
using Server::GameServer;

// With KeepAccount, only these keys and the last stage's notice are deleted, so a new progress
// preference must be added here to be reset. The other scopes delete whatever is not on their kept
// list.
constexpr std::array DevResetKeys = {
    "Pourwell.StageSource",         "Pourwell.Level",
    "Pourwell.TestLevel",           "Pourwell.StageProgression.RestoreHighestCleared.v1",
    "Pourwell.Dev.StageAbOverride", "Pourwell.StarterPromoShown",
    "Pourwell.NoAdsPromoLevel",     "Pourwell.DailyRewardLastAdUnix",
    "Pourwell.ReviewPrompted",      "kt_is_watch_count"};

/// Reads the preference now, and gives the call that writes it back.
std::function<void()> Remember(const LocalDataReset::KeptPref& pref)
{
    // The getter must match the type under which the key was written, so Kind has to be right.
    // bind_front stores copies of the key and the value, so the call still works after everything
    // is deleted.
    switch (pref.Kind)
    {
    case LocalDataReset::PrefKind::Int:
        return std::bind_front(Preferences::SetInt, pref.Key, Preferences::GetInt(pref.Key));
    case LocalDataReset::PrefKind::Float:
        return std::bind_front(Preferences::SetFloat, pref.Key, Preferences::GetFloat(pref.Key));
    case LocalDataReset::PrefKind::String:
        break;
    }
    return std::bind_front(Preferences::SetString, pref.Key, Preferences::GetString(pref.Key));
}

void DeleteProgressPreferences()
{
    for (const char* key : DevResetKeys)
        Preferences::DeleteKey(key);
    Game::LastStageNoticeRepository::Clear();
    Preferences::Save();
}
} // namespace

std::vector<LocalDataReset::KeptPref> LocalDataReset::KeepAcrossAccountDeletion()
{
    // An entry without a kind is a string, by KeptPref's default; integers must be marked.
    return {{"Pourwell.AccountDeletion.PendingUserId"},
            {"DEVICE_ID_GAID"},
            {"DEVICE_ID_ASID"},
            {"DEVICE_ID_IDFV"},
            {"DEVICE_ID_IDFA"},
            {"DEVICE_ID_SDID"},
            {"ATTR_CAMPAIGN"},
            {"CAMPAIGN_ATTR_FIRST_ATTEMPTS", PrefKind::Int},
            {"CAMPAIGN_ATTR_FIRST_DONE", PrefKind::Int},
            {"CAMPAIGN_ATTR_LAST_TRY_MS"},
            {"INSTALL_AT_MS"},
            {"LocalizeLang"},
            {"Attribution.PendingBannerRevenue"}};
}

std::vector<LocalDataReset::KeptPref> LocalDataReset::KeepAcrossAccountAdoption()
{
    // Adds the login's own keys to the deletion list, since the account being adopted has just
    // logged in and its identity must outlast the wipe.
    std::vector<KeptPref> keep = KeepAcrossAccountDeletion();
    keep.insert(
        keep.end(),
        {{GameServer::PrefGuestId}, {GameServer::PrefToken}, {GameServer::PrefUserId}, {GameServer::PrefSocialId}});
    return keep;
}

void LocalDataReset::Run(LocalResetScope scope)
{
    ResetSavedState(scope);
    ResetRuntimeState();
}

void LocalDataReset::ResetSavedState(LocalResetScope scope)
{
    // The header promises that a throw leaves everything unchanged, so no deletion may be put
    // ahead of a step that can still throw.
    PlayerDataDevRepository::ResetLocalData(scope == LocalResetScope::KeepAccount);
    Account::CloudSaveService::Instance().ResetForLocalDataReset();
    switch (scope)
    {
    case LocalResetScope::AdoptNewAccount:
        // Drops the queues but not the identity, which the adoption list then carries through the
        // wipe. ForgetAccount below uses the shorter list, so the identity's keys are wiped too.
        GameServer::DropPendingQueues();
        WipePreferences(KeepAcrossAccountAdoption());
        break;
    case LocalResetScope::ForgetAccount:
        GameServer::ForgetAccount();
        WipePreferences(KeepAcrossAccountDeletion());
        break;
    case LocalResetScope::KeepAccount:
        DeleteProgressPreferences();
        break;
    }
}

void LocalDataReset::ResetRuntimeState()
{
    Profile::ProfileRuntime::Reset();
    Daily::DailyDeliveryRuntime::ResetForDataReset();
    Daily::DailyRewardRuntime::ResetForDataReset();
    Achievements::AchievementRuntime::ResetForDataReset();
    Achievements::GameStatsRuntime::ResetForDataReset();
    Store::PlayRewardRuntime::ResetForDataReset();
    FeatureRegistry::ResetForDataReset();
    DevLevelNavigationState::Current().Set(1);
    DevMenuSharedRuntime::Current().MenuState.SelectedTab = 0;
    // The settings are read from the reset records and applied again; otherwise vibration and
    // sound would keep the former player's choices until the next change.
    Setting::SetHaptic(SettingData::Haptic());
    Setting::SetBGM(SettingData::BGM());
    Setting::SetSFX(SettingData::SFX());
    Platform::AdsManager::ApplyBanner(false);
    // The profile was reset at the top and starts again only here, after the other features have
    // let go of their state.
    Profile::ProfileRuntime::Initialize();
    Analytics::TelemetryInitializer::RefreshStaticProperties();
}

void LocalDataReset::WipePreferences(const std::vector<KeptPref>& keep)
{
    std::vector<std::function<void()>> restores;
    for (const KeptPref& pref : keep)
    {
        // A key that is absent must stay absent; without this test the restore would write the
        // getter's default. If two of the listed keys exist, two restores run.
        if (Preferences::HasKey(pref.Key))
            restores.push_back(Remember(pref));
    }
    Preferences::DeleteAll();
    for (const std::function<void()>& restore : restores)
        restore();
    // Saved once, after the restores, so that the wipe and the kept values are written together.
    Preferences::Save();
}
} // namespace Pourwell
