/*
 * Sends the competition's events to two places: GameEventTracker, through Track, and the typed
 * AnalyticsEvents, through Report. Where an event goes to both, each send has its own Report, so
 * that a failure in one does not keep the other from going out. Complete also passes the win on to
 * the achievements.
 */
#include "events/streak_competition/streak_competition_analytics.h"

#include "analytics/analytics_event_context.h"
#include "analytics/analytics_events.h"
#include "analytics/game_event_tracker.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "events/achievements/achievement_runtime.h"

namespace Pourwell::StreakCompetition::StreakCompetitionAnalytics
{
namespace
{
namespace Events = Analytics::AnalyticsEvents;

// The common way out for both kinds of event. A failed send is logged at Info level under one
// label.
void Report(const std::function<void()>& send)
{
    Guarded("[StreakCompetition] Analytics failed", send, LogLevel::Info);
}

// The lambda holds its arguments by reference, so it has to run before Track returns and must not
// be stored.
void Track(const std::string& eventName, const Analytics::GameEventTracker::Parameters& parameters = {})
{
    Report([&] { Analytics::GameEventTracker::StreakCompetition(eventName, parameters); });
}
} // namespace

void Reveal()
{
    Track("te_streak_competition_reveal");
}

void Start(const std::string& cycleId, int attempt, bool doubled, StreakCompetitionEntryPoint entryPoint)
{
    // The entry is reported as a factor, 2 for a doubled one and 1 for a free one, while the typed
    // event takes the flag itself.
    Track("te_streak_competition_start", {{"multiplier", doubled ? 2 : 1}});
    Report([&] { Events::VadiruVidizStart(cycleId, attempt, doubled, entryPoint); });
}

void Step(const std::string& cycleId, int step, int level, int survivorCount)
{
    Track("te_streak_competition_step", {{"step", step}, {"survivors", survivorCount}});
    Report([&] { Events::VadiruVidizStepReached(cycleId, step, level, survivorCount); });
}

void Fail(const std::string& cycleId, int step, int level)
{
    Track("te_streak_competition_fail", {{"step", step}});
    Report([&] { Events::VadiruVidizStreakBreak(cycleId, step, level); });
}

void Cooldown(int minutes)
{
    Track("te_streak_competition_cooldown", {{"cooldown_minutes", minutes}});
}

void Expire(StreakCompetitionExpirationKind kind)
{
    // The enum's number is what gets sent, so an expired attempt goes out as 2.
    Track("te_streak_competition_expire", {{"expire_type", static_cast<int>(kind)}});
}

void Complete(const std::string& cycleId, int survivorCount, int totalPlays, int totalAttempts)
{
    Track("te_streak_competition_complete", {{"survivors", survivorCount}});
    Report([&] { Events::VadiruVidizWin(cycleId, survivorCount, totalPlays, totalAttempts); });
    // More than a report: dropping this line would cost the player progress in the achievements.
    Achievements::AchievementRuntime::Record([](auto& achievements) { achievements.RecordVadiruVidizWon(); });
}

void Reward(const std::string& cycleId, int multiplier, int amount, int survivorCount)
{
    Track("te_streak_competition_reward", {{"multiplier", multiplier}, {"amount", amount}});
    Report([&] { Events::VadiruVidizRewardClaim(cycleId, amount, survivorCount); });
}

void DoubleEntryGoldSpent(int cost, int balanceAfter)
{
    // A missing level reads as 0, and anything below 1 gives way to the level after the last one
    // cleared: with 29 cleared, 30 is reported.
    const int known = Analytics::AnalyticsEventContext::TryGetCurrentLevel().value_or(0);
    const int level = known >= 1 ? known : PlayerData::ClearLevel() + 1;
    // A balance below zero is reported as 0.
    Report([&] { Events::GoldSpent(level, Analytics::GoldSink::VadiruVidizDouble, cost, std::max(balanceAfter, 0)); });
}
} // namespace Pourwell::StreakCompetition::StreakCompetitionAnalytics
