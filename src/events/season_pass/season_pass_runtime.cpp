/*
 * Builds the pass's service on first use and feeds it the player's level, the clock check and the
 * remote table. Ordinary clears are queued in the record and then counted by a sync, while arena
 * clears go straight to the service. Key and settlement events are sent to analytics from here.
 * RecordClear and RecordArenaClear do nothing until the server's time is validated.
 */
#include "events/season_pass/season_pass_runtime.h"

#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/resources.h"
#include "events/common/lazy_runtime.h"
#include "events/season_pass/season_pass_rules.h"
#include "server/session/online_play_runtime.h"
#include "server/session/session_expiry_runtime.h"
#include "server/time/server_time.h"

namespace Pourwell::SeasonPass
{
namespace
{
using Core::StageDifficulty;
using Server::ServerTime;

// Held apart from the lazily built parts, so that it can be set before they exist and outlives
// their reset.
struct RemoteSeasonTable
{
    std::optional<SeasonPassConfig> table;
};

void ReportSettlement(const SeasonPassSettlement& settlement)
{
    Analytics::AnalyticsEvents::PassSettle(settlement.SeasonId, settlement.FinalTier, settlement.BonusCoins,
                                           settlement.Unclaimed);
}

void ReportKeys(const SeasonPassSnapshot& pass, StageDifficulty difficulty, int level, std::string_view source)
{
    // A snapshot without a usable season has an empty id, and there is nothing to report.
    if (pass.SeasonId.empty())
        return;
    // Lower-casing the enum's name would not put in the underscore.
    const std::string name = difficulty == StageDifficulty::VeryHard ? "very_hard" : ToLower(EnumName(difficulty));
    const auto send = [&] {
        Analytics::AnalyticsEvents::PassKeyEarn(pass.SeasonId, SeasonRules::KeysFor(difficulty), pass.TotalKeys,
                                                std::max(0, level), name, source);
    };
    Guarded("[SeasonPass] Key earn analytics skipped", send, LogLevel::Warning);
}

struct SeasonPassParts
{
    // Must stay declared above service: members are initialised in this order, and the service's
    // initialiser reads it.
    SeasonPassConfig builtIn = SeasonPassRuntime::LoadBuiltInConfig();
    SeasonPassService service{
        EngineState<RemoteSeasonTable>().table.value_or(builtIn), builtIn, {}, SeasonPassRuntime::IsTimeValidated};
};

using Runtime = LazyRuntime<SeasonPassParts>;
} // namespace

SeasonPassService& SeasonPassRuntime::Service()
{
    // Asked before Get, which builds the parts.
    const bool isNew = !Runtime::IfBuilt();
    SeasonPassService& service = Runtime::Get().service;
    if (isNew)
    {
        // The listener is added before the first sync, so that a season settled by that very sync
        // is reported too.
        service.SeasonSettled.Add(ReportSettlement);
        service.Sync(PlayerData::ClearLevel());
    }
    return service;
}

SeasonPassConfig SeasonPassRuntime::LoadBuiltInConfig()
{
    SeasonPassConfig config = SeasonPassConfig::Default();
    // Without the resource the default table stands, and it is validated just the same.
    if (const std::optional<std::string> text = Resources::TryReadText(ConfigResourcePath))
        ReadJson(Json::Parse(*text)["config"], config);
    if (!config.Validate().empty())
        throw InvalidOperationError("Invalid Season Pass config.");
    return config;
}

SeasonPassSnapshot SeasonPassRuntime::Refresh()
{
    return Service().Sync(PlayerData::ClearLevel());
}

bool SeasonPassRuntime::HasActivePremium()
{
    return PlayerData::IsInitialized() &&
           PlayerData::Feature<SeasonPass::SeasonPassSaveData>().HasActivePremium(ServerTime::NowUnix());
}

bool SeasonPassRuntime::HasActiveSeason()
{
    return PlayerData::IsInitialized() &&
           PlayerData::Feature<SeasonPass::SeasonPassSaveData>().HasActiveSeason(ServerTime::NowUnix());
}

bool SeasonPassRuntime::IsTimeValidated()
{
    // The service gets this function as its clock check, so a blocked gate or an expired session
    // also stops syncs, claims and purchases.
    return ServerTime::IsSynced() && !Server::OnlinePlayRuntime::Gate().IsBlocked() &&
           !Server::SessionExpiryRuntime::IsExpired();
}

void SeasonPassRuntime::SetRemoteConfig(const SeasonPassConfig& table)
{
    if (!table.Validate().empty())
        throw ArgumentError("Invalid remote season config.");
    // Stored even when the service is not built yet; its construction then starts from this table.
    // A season that already has its own table keeps it.
    EngineState<RemoteSeasonTable>().table = table;
    if (SeasonPassParts* parts = Runtime::IfBuilt())
        parts->service.SetNextSeasonConfig(table);
}

void SeasonPassRuntime::RecordClear(int completedLevel, int highestBefore, StageDifficulty difficulty)
{
    if (!IsTimeValidated())
        return;
    // Synced with the level from before this clear, so that the checks below and the queued entry
    // see the pass as it stood then.
    const SeasonPassSnapshot before = Service().Sync(highestBefore);
    SeasonPassSaveData& record = PlayerData::Feature<SeasonPass::SeasonPassSaveData>();
    // Replays, early clears and clears already counted end here. With UnlockClearLevel 10,
    // clearing level 10 after 9 earns nothing; level 11 after 10 is the first to count.
    if (highestBefore >= completedLevel || highestBefore < Config().UnlockClearLevel ||
        record.highestRecordedClear >= completedLevel)
        return;

    // A level waits in the queue at most once, so reporting the same clear again does not double
    // its keys.
    if (std::ranges::count(record.pendingClears, completedLevel, &SeasonPassPendingClear::completedLevel) == 0)
    {
        record.pendingClears.push_back(
            {completedLevel, SeasonRules::KeysFor(difficulty), before.SeasonId, ServerTime::NowUnix(),
             before.IsUnlocked ? std::nullopt : std::optional(Service().NextSeasonConfig())});
        // Asks for a save of the queued clear whatever comes of the sync below.
        SaveController::MarkAsSaveIsRequired();
    }
    const SeasonPassSnapshot after = Service().Sync(highestBefore);
    // Reported only if the record now shows the clear as counted, so an entry that is still
    // waiting sends no event.
    if (after.IsUnlocked && record.highestRecordedClear >= completedLevel)
        ReportKeys(after, difficulty, completedLevel, "main");
}

void SeasonPassRuntime::RecordArenaClear(StageDifficulty difficulty, int arenaLevel)
{
    if (!IsTimeValidated())
        return;
    // Arena clears have no queue: if the change is not saved, only the warning remains. The
    // refresh comes after it, so that the reported total includes the new keys.
    if (Service().TryRecordArenaClear(difficulty))
        ReportKeys(Refresh(), difficulty, arenaLevel, "arena");
    else
        Log::Warning("[SeasonPass] Arena clear keys were not recorded (no active season or save failed).");
}

std::string SeasonPassRuntime::RewardsValue(const SeasonPassReward& reward)
{
    // The names are those that analytics receives, and some differ from the fields, such as hammer
    // for Split. The order is fixed and amounts of zero are left out, so an empty reward gives an
    // empty string.
    const std::pair<const char*, int> amounts[] = {
        {"gold", reward.Gold},          {"heart_min", reward.UnlimitedHeartMinutes},
        {"freeze", reward.FreezeTimer}, {"hammer", reward.Split},
        {"magnet", reward.FocusedFill}, {"vacuum", reward.Vacuum}};
    std::vector<std::string> pieces;
    for (const auto& [name, amount] : amounts)
    {
        if (amount > 0)
            pieces.push_back(Format("{0}:{1}", name, amount));
    }
    return Join(pieces, ",");
}

void SeasonPassRuntime::ResetForDataReset()
{
    // Drops the service with its listeners and the highest level it has seen; the next Service
    // call sets up a new one from the player's data.
    Runtime::Reset();
}
} // namespace Pourwell::SeasonPass
