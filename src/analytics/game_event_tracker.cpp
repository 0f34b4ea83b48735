/*
 * Passes level milestones, item purchases, watched interstitials and live event steps on to
 * several outside services. The level methods drop values below 1 and then call each service with
 * the name and fields it takes. The live event methods share one sender, which checks the name
 * against the feature's family and gathers the parameters before anything goes out. The only state
 * kept is the interstitial count, which lives in the preferences.
 */
#include "analytics/game_event_tracker.h"

#include "analytics/analytics_event_validation.h"
#include "analytics/analytics_events.h"
#include "analytics/attribution_analytics_bridge.h"
#include "analytics/events/wire_text.h"
#include "analytics/mediation_event_tracker.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/system/preferences.h"
#include "platform/startup/cloud_services_initializer.h"

namespace Pourwell::Analytics
{
using Platform::CloudServicesInitializer;
using Platform::Sdk;

namespace
{
/// Up to a level, every step-th clear is a milestone.
struct MilestoneBand
{
    // Inclusive: level 50 still belongs to the band with step 1, and level 51 to the next one.
    int lastLevel;
    int step;
};

// Must stay sorted by lastLevel, because the lookup takes the first band that reaches the level.
// The last band has to end at MaxInt, so that a band is found for every int.
constexpr MilestoneBand ClearMilestones[] = {{50, 1}, {200, 10}, {1000, 50}, {MaxInt, 100}};

/// The events of one feature: each name is the prefix and one of the endings.
struct EventFamily
{
    std::string_view prefix;
    std::vector<std::string_view> endings;
    // When false, the event still goes to the outside services but is not handed to
    // AnalyticsEvents::Track.
    bool reachesTelemetry = true;

    bool Accepts(std::string_view name) const
    {
        // The rest after the prefix has to equal a whole ending: "te_arena_join" is accepted,
        // "te_arena_joined" and "te_arena_" are not. The prefix test comes first because substr
        // throws when the name is shorter than the prefix.
        return name.starts_with(prefix) && std::ranges::count(endings, name.substr(prefix.size())) > 0;
    }
};

const EventFamily StreakCompetitionEventNames{
    .prefix = "te_streak_competition_",
    .endings = {"reveal", "start", "step", "fail", "cooldown", "expire", "complete", "reward"},
    .reachesTelemetry = false};
const EventFamily CoralGardenEventNames{"te_coral_garden_", {"step", "fail", "reward", "complete", "cycle_reset"}};
// The prefix does not resemble the feature's name; EndlessTreasure accepts only kt_ladder_ names.
const EventFamily EndlessTreasureEventNames{"kt_ladder_",
                                            {"open", "step", "locked", "offer_show", "offer_click", "reset"}};
const EventFamily OtterRaceEventNames{"te_otter_race_",
                                      {"start", "step", "stage_win", "round_lose", "reward", "cycle_reset"}};
const EventFamily RuruzuzaZirurEventNames{"te_firework_fever_",
                                          {"open", "step_reached", "streak_break", "reward", "round_reset"}};
const EventFamily LeaderboardEventNames{"te_leaderboard_", {"join", "cycle_settle", "claim"}};
const EventFamily ArenaEventNames{"te_arena_", {"join", "clear", "settle", "claim"}};

// Does nothing while the session analytics has not started; the event is not queued here for
// later.
void SendSecondAnalytics(const std::string& eventName, const Json& fields = {})
{
    if (Platform::ISessionAnalyticsSdk* sdk = Sdk<Platform::ISessionAnalyticsSdk>::IfStarted())
        sdk->DesignEvent(eventName, fields);
}

void SendCloudAnalytics(const std::string& eventName, int level)
{
    CloudServicesInitializer::LogEvent(eventName, Json::Object({{"level", level}}));
}

// Name and keys are all checked before the first send, so false means that no service got the
// event, and not that some did. True means only that the event was accepted, as a service that has
// not started is passed over.
bool SendLiveEvent(const EventFamily& family, const std::string& eventName,
                   const GameEventTracker::Parameters& parameters)
{
    if (!family.Accepts(eventName))
        return false;
    Json properties = Json::Object();
    for (const GameEventIntParameter& parameter : parameters)
    {
        // One blank key refuses the whole event, including the parameters already gathered.
        if (IsBlank(parameter.Key))
            return false;
        properties.Set(parameter.Key, parameter.Value);
    }

    if (Platform::IAttributionSdk* attribution = Sdk<Platform::IAttributionSdk>::IfStarted())
        attribution->TrackEvent(eventName, properties);
    SendSecondAnalytics(eventName, properties);
    CloudServicesInitializer::LogEvent(eventName, properties);
    if (family.reachesTelemetry)
        AnalyticsEvents::Track(eventName, properties);
    return true;
}
} // namespace

void GameEventTracker::LevelAttempt(int level)
{
    if (level < 1)
        return;
    SendCloudAnalytics("kt_attempt_All", level);
    MediationEventTracker::LevelStart(level);
}

void GameEventTracker::LevelClear(int level)
{
    if (level < 1)
        return;
    // The level is part of the name for attribution and session analytics, as in kt_levelclear_7.
    // Cloud analytics gets one name for all levels and the level as a field.
    const std::string eventName = Format("kt_levelclear_{0}", level);
    // Attribution hears only of milestones, while the calls below run for each clear.
    if (IsAttributionClearMilestone(level))
        AttributionAnalyticsBridge::Event(eventName);
    SendSecondAnalytics(eventName);
    SendCloudAnalytics("kt_levelclear_All", level);
    MediationEventTracker::LevelComplete(level);
    // Clearing the first level counts as finishing the tutorial for the mediation. A repeated
    // clear of level 1 reports it again, as nothing here remembers the first.
    if (level == 1)
        MediationEventTracker::TutorialComplete();
}

void GameEventTracker::DeepBoardClear(int level, int boardIndex, int remainingSeconds)
{
    // Boards count from 0, levels from 1.
    if (level < 1 || boardIndex < 0)
        return;
    // A negative rest of time is sent as 0, so an overrun does not drop the event.
    const Json parameters = Json::Object(
        {{"level", level}, {"board_index", boardIndex}, {"remaining_seconds", std::max(0, remainingSeconds)}});
    SendSecondAnalytics("kt_deepboard_clear", parameters);
    CloudServicesInitializer::LogEvent("kt_deepboard_clear", parameters);
}

void GameEventTracker::LevelContinue(int level)
{
    if (level >= 1)
        SendCloudAnalytics("kt_continue_All", level);
}

void GameEventTracker::ItemPurchase(int level, AnalyticsItemId item)
{
    if (level < 1)
        return;
    // Comes after the level test, so an undefined item with a level below 1 is dropped without
    // being refused.
    if (!IsDefined(item))
        AnalyticsEventValidation::RefuseArgument("The analytics item is not supported.", "item");
    // The item is part of the name: Hammer gives kt_item_purchase_hammer.
    SendCloudAnalytics("kt_item_purchase_" + WireText(item), level);
}

void GameEventTracker::InterstitialWatched()
{
    // The count carries on from earlier sessions and stays at the largest int instead of wrapping.
    // It is saved before the report, so a failure in the bridge does not lose the view.
    const int count = SaturatingAdd(Preferences::GetInt(WatchCountPrefsKey), 1);
    Preferences::SetInt(WatchCountPrefsKey, count);
    Preferences::Save();
    // Reports views 1, 10, 20, 30, 40 and 50, for example as kt_is_watch_10, and none after that.
    if (IsWatchMilestone(count))
        AttributionAnalyticsBridge::Event(Format("kt_is_watch_{0}", count));
}

// This method and the six below differ only in the family they check against, so an arena name
// passed here returns false.
bool GameEventTracker::StreakCompetition(const std::string& eventName, const Parameters& parameters)
{
    return SendLiveEvent(StreakCompetitionEventNames, eventName, parameters);
}

bool GameEventTracker::CoralGarden(const std::string& eventName, const Parameters& parameters)
{
    return SendLiveEvent(CoralGardenEventNames, eventName, parameters);
}

bool GameEventTracker::EndlessTreasure(const std::string& eventName, const Parameters& parameters)
{
    return SendLiveEvent(EndlessTreasureEventNames, eventName, parameters);
}

bool GameEventTracker::OtterRace(const std::string& eventName, const Parameters& parameters)
{
    return SendLiveEvent(OtterRaceEventNames, eventName, parameters);
}

bool GameEventTracker::RuruzuzaZirur(const std::string& eventName, const Parameters& parameters)
{
    return SendLiveEvent(RuruzuzaZirurEventNames, eventName, parameters);
}

bool GameEventTracker::Leaderboard(const std::string& eventName, const Parameters& parameters)
{
    return SendLiveEvent(LeaderboardEventNames, eventName, parameters);
}

bool GameEventTracker::Arena(const std::string& eventName, const Parameters& parameters)
{
    return SendLiveEvent(ArenaEventNames, eventName, parameters);
}

bool GameEventTracker::IsAttributionClearMilestone(int level)
{
    const auto holdsLevel = [level](const MilestoneBand& band) { return level <= band.lastLevel; };
    // Level 60 lies in the band up to 200 and is a multiple of 10, so it counts; 205 needs a
    // multiple of 50 and does not, while 250 does. The test for level >= 1 must stay, since 0 and
    // negative levels can also leave a remainder of 0.
    return level >= 1 && level % std::ranges::find_if(ClearMilestones, holdsLevel)->step == 0;
}

bool GameEventTracker::IsWatchMilestone(int count)
{
    return count == 1 || (count > 1 && count <= WatchMilestoneMax && count % WatchMilestoneStep == 0);
}
} // namespace Pourwell::Analytics
