/*
 * Starts attempts to resolve the install campaign at app start, at a stage's end and on the return
 * to the foreground. An attempt refreshes the server's segments and, when they name no campaign,
 * may look up the device's ids in the database. The preferences carry the number and times of the
 * attempts across runs, and the phase and gap checks decide from them whether another is due. A
 * found campaign passes through Apply into AttributionCache and on to the game server. The stage
 * and foreground triggers do nothing until OnAppStart has run.
 */
#include "platform/campaign/campaign_resolver.h"

#include "analytics/analytics_events.h"
#include "app/application_event_system.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/tasks/wait.h"
#include "platform/ads/policy/ads_policy.h"
#include "platform/campaign/attribution_cache.h"
#include "platform/campaign/campaign_server_props.h"
#include "platform/device/device_id_store.h"
#include "platform/platform_support.h"
#include "platform/sdk/cloud_services_sdk.h"
#include "platform/sdk_settings.h"
#include "platform/segments/game_segments.h"
#include "server/game_server.h"

namespace Pourwell::Platform
{
namespace
{
constexpr std::string_view AttemptsKey = "CAMPAIGN_ATTR_FIRST_ATTEMPTS";
constexpr std::string_view FirstDoneKey = "CAMPAIGN_ATTR_FIRST_DONE";
constexpr std::string_view FirstTryKey = "CAMPAIGN_ATTR_FIRST_TRY_MS";
constexpr std::string_view LastTryKey = "CAMPAIGN_ATTR_LAST_TRY_MS";
constexpr std::string_view UnresolvedSentKey = "CAMPAIGN_ATTR_UNRESOLVED_SENT";

constexpr const char* NodeName = "campaign_attribution";
constexpr const char* TriggerBoot = "boot";
constexpr const char* TriggerStageEnd = "stage_end";
constexpr const char* TriggerResume = "resume";
constexpr const char* TriggerDaily = "daily";
constexpr const char* None = "none";

struct ResolverState
{
    bool started = false;
    bool bootScheduled = false;
    bool attempting = false;
    std::string lastResult = "(none)";
};

// Source and Reason both go to analytics, so the one that does not apply stays "none".
struct Outcome
{
    bool Found = false;
    std::string Source = None;
    std::string Reason = None;
};

ResolverState& State()
{
    return EngineState<ResolverState>();
}

void SetResult(std::string result)
{
    State().lastResult = std::move(result);
    CampaignResolver::OnDebugChanged.RaiseGuarded();
}

void WarnOf(const std::string& failure, const std::exception& error)
{
    Log::Warning("[CampaignResolver] {0}: {1}", failure, DescribeError(error));
}

Outcome Miss(const std::string& reason)
{
    SetResult("fail:" + reason);
    return {.Reason = reason};
}

/// A real campaign is never replaced by an organic answer.
Outcome Apply(const std::string& campaign, const std::string& source)
{
    // With nothing stored the cache reads as organic, so a first organic answer is still written
    // and makes the installation resolved.
    if (AdsPolicyStore::IsRealCampaign(campaign) || AttributionCache::IsOrganic())
    {
        AttributionCache::Set(campaign);
        CampaignServerProps::Push(true);
        SetResult(Format("success:{0}({1})", campaign, source));
    }
    else
    {
        Log::Info("[CampaignResolver] organic-downgrade blocked (keep {0}, {1})", AttributionCache::Campaign(), source);
        SetResult(Format("kept:{0}(organic-blocked,{1})", AttributionCache::Campaign(), source));
    }
    // A blocked organic answer counts as found too, so the caller still marks the first resolution
    // as done.
    return {.Found = true, .Source = source};
}

/// Empty when the database knows none for this id.
Task<std::string> ReadCampaign(std::shared_ptr<IDatabaseNode> node, std::string deviceId)
{
    const Task<Json> read = node->ReadChild(deviceId);
    // The error thrown on a timeout is caught for each key in TryResolveFromDatabase, so a slow
    // answer costs one id and not the whole attempt.
    if (!co_await Wait::AtMost(read, CampaignResolver::NodeTimeout))
        throw Error("The database did not answer in time.");
    const Json campaign = read.Result()["campaign"];
    // A campaign that is not a string falls back to its JSON text, so the number 12 becomes "12".
    co_return campaign.IsNull() ? "" : campaign.StringOr(campaign.Dump());
}

Task<Outcome> TryResolveFromDatabase()
{
    const std::vector<std::string> keys = DeviceIdStore::LookupCandidates();
    if (keys.empty())
        co_return Miss("no_local_id");

    std::shared_ptr<IDatabaseNode> node;
    try
    {
        // The node serves every lookup below, so a failure here ends the attempt, while a failed
        // query only moves on to the next id.
        node = Sdk<ICloudServicesSdk>::Get().OpenDatabaseNode(SdkSettings::Load().campaignDatabaseUrl, NodeName);
    }
    catch (const std::exception& error)
    {
        WarnOf("DB init failed", error);
        co_return Miss("db_init");
    }

    // The ids are asked one after another and the first campaign wins. Three ids that all time out
    // take 3 × 5 = 15 seconds.
    for (const std::string& key : keys)
    {
        try
        {
            if (const std::string campaign = co_await ReadCampaign(node, key); !campaign.empty())
                co_return Apply(campaign, "rtdb");
        }
        catch (const std::exception& error)
        {
            WarnOf(Format("query failed (key={0})", DeviceIdStore::Short(key)), error);
        }
    }
    co_return Miss("rtdb_miss");
}

Task<Outcome> TryResolve(bool allowRtdb)
{
    try
    {
        co_await Server::GameServer::RefreshSegmentsAsync();
    }
    catch (const std::exception& error)
    {
        WarnOf("segment refresh failed", error);
    }
    // Asked even after a failed refresh, as the segments may already name a campaign.
    if (const std::optional<std::string> campaign = GameSegments::ServerCampaign())
        co_return Apply(*campaign, "server");
    if (!allowRtdb)
        co_return Miss("server_miss");
    co_return co_await TryResolveFromDatabase();
}

/// Answers the attempt's number.
int RecordAttemptStart()
{
    // The count and the times are saved before anything is awaited, so an attempt cut short by the
    // app's end still counts towards the gap and the daily phase.
    const int tryIndex = CheckedAdd(Preferences::GetInt(AttemptsKey), 1);
    Preferences::SetInt(AttemptsKey, tryIndex);
    // Written once, since the first day of frequent tries is measured from it.
    if (StoredLong(FirstTryKey) < 1)
        StoreLong(FirstTryKey, WallClock::UnixMilliseconds());
    StoreLong(LastTryKey, WallClock::UnixMilliseconds());
    Preferences::Save();
    return tryIndex;
}

bool IsMarked(std::string_view key)
{
    return Preferences::GetInt(key) == 1;
}

void Mark(std::string_view key)
{
    Preferences::SetInt(key, 1);
    Preferences::Save();
}

void NotifyUnresolvedOnce()
{
    if (IsMarked(UnresolvedSentKey))
        return;
    // RecordAttemptStart has already raised the count, so HasAttempted holds and Push sends the
    // unresolved type.
    Mark(UnresolvedSentKey);
    CampaignServerProps::Push(true);
}

Task<> Attempt(std::string trigger, bool allowRtdb)
{
    // Triggers can overlap while an attempt awaits its answers. The later one leaves here without
    // being counted.
    if (std::exchange(State().attempting, true))
        co_return;
    try
    {
        const int tryIndex = RecordAttemptStart();
        const Outcome outcome = co_await TryResolve(allowRtdb);
        // From here on the daily phase applies, even within the first day.
        if (outcome.Found)
            Mark(FirstDoneKey);
        else if (!AttributionCache::IsResolved())
            NotifyUnresolvedOnce();
        Analytics::AnalyticsEvents::CampaignResolve(outcome.Found, outcome.Source, tryIndex,
                                                    TruncateToInt(Time::RealNow()), trigger, outcome.Reason);
    }
    catch (const std::exception& error)
    {
        // The triggers start this task without awaiting it, so errors are logged here. Execution
        // then reaches the reset of the flag, without which no later attempt could start in this
        // run.
        WarnOf(Format("attempt failed ({0})", trigger), error);
    }
    State().attempting = false;
    CampaignResolver::OnDebugChanged.RaiseGuarded();
}

Task<> ScheduleBootAttempt()
{
    co_await Wait::RealSeconds(CampaignResolver::FirstAttemptDelay, Application::ExitToken());
    // A stage's end or a return to the foreground may have resolved the campaign during the five
    // minutes.
    if (!AttributionCache::IsResolved())
        co_await Attempt(TriggerBoot, true);
}
} // namespace

void CampaignResolver::OnAppStart()
{
    State().started = true;
    ApplicationEventSystem::OnAppStateForeground.Add(&CampaignResolver::OnForeground);
    if (IsDailyPhaseNow())
    {
        const std::int64_t lastTry = StoredLong(LastTryKey);
        // Unlike the retries, the daily check does not ask whether a campaign is stored, so a real
        // one can still replace an organic one.
        if (lastTry < 1 || WallClock::UnixMilliseconds() - lastTry >= ThrottleMs)
            Attempt(TriggerDaily, true);
    }
    else if (!std::exchange(State().bootScheduled, true))
    {
        SetResult("scheduled(5min)");
        ScheduleBootAttempt();
    }
}

void CampaignResolver::OnStageEnded()
{
    if (!ShouldRetryNow())
        return;
    const int minLevel =
        AdsPolicyResolver::InterstitialMinLevel(AdsPolicyStore::BuildSources(), InterstitialKind::Clear);
    // Passes false to keep this attempt to the game server, without the database.
    if (ShouldCheckAtStageEnd(ClearLevelOrZero(), minLevel))
        Attempt(TriggerStageEnd, false);
}

void CampaignResolver::OnForeground()
{
    if (ShouldRetryNow())
        Attempt(TriggerResume, true);
}

bool CampaignResolver::HasAttempted()
{
    return Preferences::GetInt(AttemptsKey) >= 1 || IsMarked(FirstDoneKey);
}

std::string CampaignResolver::LastResult()
{
    return State().lastResult;
}

std::string CampaignResolver::GetDebugText()
{
    std::string text = "--- Attribution ---\n";
    text += Format("campaign = {0}\n", AttributionCache::Campaign());
    text += Format("server_campaign = {0}\n", GameSegments::ServerCampaign().value_or("(none)"));
    text +=
        Format("phase = {0} tries={1}\n", IsDailyPhaseNow() ? "daily(24h)" : "retry", Preferences::GetInt(AttemptsKey));
    text += Format("last_result = {0}\n", LastResult());
    for (const auto& [label, id] : DeviceIdStore::LabelledIds())
        text += Format("{0} = {1}\n", label, DeviceIdStore::Short(id));
    return text;
}

bool CampaignResolver::IsDailyPhase(bool firstDone, std::int64_t firstTryMs, std::int64_t nowMs)
{
    // A first try at 1,000,000 ms opens the daily phase at 87,400,000 ms, found or not. A time of
    // 0 means that no try was recorded.
    return firstDone || (firstTryMs > 0 && nowMs - firstTryMs >= ThrottleMs);
}

bool CampaignResolver::IsGapElapsed(std::int64_t lastTryMs, std::int64_t nowMs)
{
    // After a try at 1,000,000 ms the next may come at 1,060,000 ms. A clock set back behind the
    // last try counts as elapsed, or retries could stall until it caught up.
    return lastTryMs < 1 || nowMs < lastTryMs || nowMs - lastTryMs >= MinGapMs;
}

bool CampaignResolver::ShouldCheckAtStageEnd(int clearLevel, int interstitialMinLevel)
{
    // With interstitials from level 10 the check begins at clear level 9, one level ahead of them.
    return clearLevel >= interstitialMinLevel - 1;
}

bool CampaignResolver::IsDailyPhaseNow()
{
    return IsDailyPhase(IsMarked(FirstDoneKey), StoredLong(FirstTryKey), WallClock::UnixMilliseconds());
}

bool CampaignResolver::ShouldRetryNow()
{
    if (!State().started || State().attempting || AttributionCache::IsResolved() || IsDailyPhaseNow())
        return false;
    return IsGapElapsed(StoredLong(LastTryKey), WallClock::UnixMilliseconds());
}
} // namespace Pourwell::Platform
