/*
 * Ties the rewards-app link to the running game: it builds the manager and the service on first
 * use, feeds them game data and starts the package once. Start launches two background tasks, one
 * that waits for the device ids and initializes the package, and one that credits grants left over
 * from an earlier run. A grant travels from the manager's event to the service; if its save fails,
 * its id is kept in the preferences and retried. Remote config text is held in the shared state
 * and laid over the build's settings when the config is built.
 */
#include "freecash/free_cash_runtime.h"

#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"
#include "engine/tasks/wait.h"
#include "events/common/feature_config.h"
#include "platform/campaign/campaign_server_props.h"
#include "platform/device/device_id_store.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/sdk.h"
#include "platform/segments/game_segments.h"
#include "platform/startup/platform_startup.h"
#include "server/game_server.h"
#include "server/time/server_time.h"

namespace Pourwell::FreeCash
{
using namespace Platform;

namespace
{
constexpr std::string_view AdRoasCampaignType = "adroas";

/// For a device without the package: it never starts.
class MissingLinkClient final : public IFreeCashLinkClient
{
public:
    FreeCashLinkStatus CurrentStatus() const override { return FreeCashLinkStatus::NotInitialized; }
    bool CanShowOffer() const override { return false; }
    bool CanShowRewardHub() const override { return false; }
    // StartAsync catches this and logs it, so on a device without the package the game carries on
    // with the status at NotInitialized.
    void Initialize(const FreeCashLinkConfig&) override { throw InvalidOperationError("The package is missing."); }
    void StartLinking(FreeCashLinkPlacement) override {}
    void ShowRewardHub() override {}
    void ShowOffer() override {}
};

struct FreeCashState
{
    // Declared before manager, which may hold a reference to it, so it is destroyed after the
    // manager.
    MissingLinkClient missingClient;
    std::unique_ptr<FreeCashManager> manager;
    std::unique_ptr<FreeCashService> service;
    // Has a default, so the manager can call it before the boot sets a probe.
    std::function<bool()> isGameUiOpen = [] { return false; };
    std::string remoteJson;
    bool started = false;
    bool retryingGrants = false;
};

FreeCashState& State()
{
    return EngineState<FreeCashState>();
}

bool IsAdRoas()
{
    return CampaignServerProps::CurrentType() == AdRoasCampaignType;
}

std::string CountryCode()
{
    const IMediationSdk* mediation = Sdk<IMediationSdk>::IfStarted();
    return mediation ? mediation->CountryCode() : "";
}

FreeCashInputs GameInputs()
{
    // The lambdas look things up at each call, so the service follows changes, and building it
    // does not build the manager. A provisional tier reads as 0, which IsQuietTier never matches.
    return {.status = [] { return FreeCashRuntime::Manager().Status(); },
            .displayStatus = [] { return FreeCashRuntime::Manager().DisplayStatus(); },
            .clearLevel = PlayerData::ClearLevel,
            .countryCode = CountryCode,
            .isNonPayerTier = [] { return !PlayerData::IsPayingUser() || IsAdRoas(); },
            .isAdRoas = IsAdRoas,
            .payTier = [] { return GameSegments::IapTierProvisional() ? 0 : GameSegments::IapTier(); }};
}

/// False when the grant could not be saved.
bool TryCredit(const std::string& grantId)
{
    FreeCashService& service = FreeCashRuntime::Service();
    const EarnGrantAccrual accrual = service.AccrueEarnGrant(grantId);
    if (accrual == EarnGrantAccrual::SaveFailed)
    {
        Log::Warning("[FreeCash] Earn grant not saved; it is kept for a retry. id={0}", grantId);
        return false;
    }
    // A duplicate is a success too: the grant is in the save already, so the caller need not keep
    // it.
    const bool isDuplicate = accrual == EarnGrantAccrual::AlreadyCredited;
    Log::Info("[FreeCash] Earn grant {0} id={1}", isDuplicate ? "already credited" : "accrued", grantId);
    Analytics::AnalyticsEvents::FreeCashEarnGrant(isDuplicate, service.PendingEarnGrants());
    return true;
}

std::vector<std::string> UnsavedGrants()
{
    const Json stored = Json::TryParse(Preferences::GetString(FreeCashRuntime::UnsavedGrantsPrefsKey)).value_or(Json());
    return stored.IsArray() ? FromJson<std::vector<std::string>>(stored) : std::vector<std::string>();
}

void StoreUnsavedGrants(const std::vector<std::string>& grantIds)
{
    Preferences::SetString(FreeCashRuntime::UnsavedGrantsPrefsKey, ToJsonText(grantIds));
    Preferences::Save();
}

void CreditUnsavedGrants()
{
    std::vector<std::string> grantIds = UnsavedGrants();
    // TryCredit credits each id as the predicate, and the ids it accepts leave the list. If the
    // game stops before the shorter list is stored, the next round finds those ids already
    // credited and does not count them twice.
    if (std::erase_if(grantIds, TryCredit) > 0)
        StoreUnsavedGrants(grantIds);
}

Task<> RetryGrantsAsync(double firstDelaySeconds)
{
    // A second call ends here, as the running loop reads the list afresh each round and picks up
    // new ids. From Start the waits are 0, 30, 30 seconds and so on; after a failed save the first
    // one is 30 too.
    if (std::exchange(State().retryingGrants, true))
        co_return;
    for (double delay = firstDelaySeconds; !UnsavedGrants().empty(); delay = FreeCashRuntime::GrantRetrySeconds)
    {
        co_await Wait::UnscaledSeconds(delay);
        Guarded("[FreeCash] Earn grant accrual failed", CreditUnsavedGrants);
    }
    State().retryingGrants = false;
}

void AccrueEarnGrant(const std::string& grantId)
{
    if (TryCredit(grantId))
        return;
    std::vector<std::string> grantIds = UnsavedGrants();
    grantIds.push_back(grantId);
    // Stored before the loop is started, because the loop ends at once on an empty list.
    StoreUnsavedGrants(grantIds);
    RetryGrantsAsync(FreeCashRuntime::GrantRetrySeconds);
}

void TrackLinked()
{
    Analytics::AnalyticsEvents::FreeCashLinked(std::max(1, PlayerData::ClearLevel()));
}

FreeCashLinkConfig CreateLinkConfig()
{
    const auto valid = [](const std::string& id) {
        return DeviceIdStore::IsEmptyId(id) ? std::nullopt : std::optional(id);
    };
    const std::string account = Server::GameServer::UserId();
    return {.AccountId = account.empty() ? std::nullopt : std::optional(account),
            .Gaid = valid(DeviceIdStore::Gaid()),
            .Asid = valid(DeviceIdStore::Asid()),
            .Idfa = valid(DeviceIdStore::Idfa()),
            .Idfv = valid(DeviceIdStore::Idfv())};
}

Task<> StartAsync()
{
    try
    {
        // The config reads the device ids, so it is built only after they have been collected.
        co_await AdsBootstrap::DeviceIdsCollected();
        FreeCashRuntime::Manager().Initialize(CreateLinkConfig());
    }
    catch (const std::exception& error)
    {
        Log::Warning("[FreeCash] SDK initialize failed — skipping: {0}", error);
    }
}
} // namespace

void FreeCashRuntime::Start()
{
    // The flag stays set even when the start fails, so later calls do not try again.
    if (std::exchange(State().started, true))
        return;
    StartAsync();
    RetryGrantsAsync(0.0);
}

FreeCashManager& FreeCashRuntime::Manager()
{
    FreeCashState& state = State();
    if (!state.manager)
    {
        // The client is looked up once and kept, so the host must install it before the first
        // call. The probe is read from the state each time and may be set later.
        IFreeCashLinkClient* installed = Sdk<IFreeCashLinkClient>::Find();
        state.manager = std::make_unique<FreeCashManager>(installed ? *installed : state.missingClient,
                                                          [] { return State().isGameUiOpen(); });
        state.manager->EarnGrantReceived.Add(&AccrueEarnGrant);
        state.manager->Linked.Add(&TrackLinked);
    }
    return *state.manager;
}

FreeCashService& FreeCashRuntime::Service()
{
    PlayerData::Initialized();
    if (!State().service)
        State().service = std::make_unique<FreeCashService>(BuildConfig(), GameInputs());
    return *State().service;
}

FreeCashConfig FreeCashRuntime::BuildConfig()
{
    const FreeCashConfig fallback =
        RequireSettings<FreeCashConfigSO>("Free cash", FreeCashConfigSO::ResourcePath).Build();
    // The build's settings are checked even when there is a remote value, since that is laid over
    // them and they are used whole if it is refused.
    RequireValidConfig("free cash", fallback.Validate());
    if (!HasRemoteConfig())
        return fallback;

    std::string error;
    const std::optional<FreeCashConfig> overlaid = FreeCashRemoteConfig::TryApply(State().remoteJson, fallback, error);
    if (!overlaid)
        Log::Warning("[FreeCash] {0}", error);
    return overlaid.value_or(fallback);
}

void FreeCashRuntime::SetRemoteConfigJson(const std::string& json)
{
    // Stored first, because BuildConfig reads it from the state. With no service yet there is
    // nothing to update: Service() will build its config from this text.
    State().remoteJson = json;
    Log::Info("[FreeCash] Remote config: {0}", HasRemoteConfig() ? json : "(empty — build values)");
    if (State().service)
        Guarded(
            "[FreeCash] Remote config not applied", [] { Service().ApplyConfig(BuildConfig()); }, LogLevel::Warning);
}

bool FreeCashRuntime::HasRemoteConfig()
{
    return !IsBlank(State().remoteJson);
}

void FreeCashRuntime::SetGameUiProbe(std::function<bool()> isOpen)
{
    State().isGameUiOpen = std::move(isOpen);
}

bool FreeCashRuntime::IsSdkScreenPresented()
{
    return State().manager && State().manager->IsSdkScreenPresented();
}

bool FreeCashRuntime::IsInterstitialSuppressed()
{
    // Reads the save directly, since Service() can throw. The end time itself is already outside
    // the ad-free span.
    return PlayerData::IsInitialized() &&
           Server::ServerTime::NowUnix() < PlayerData::Feature<FreeCash::FreeCashSaveData>().noAdsUntilUnix;
}
} // namespace Pourwell::FreeCash
