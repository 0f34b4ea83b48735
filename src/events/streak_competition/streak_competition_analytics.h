/*
 * Declares the competition's analytics calls, free functions without shared state that take all
 * they report as arguments, and the kinds of expiry they tell apart.
 */
#pragma once

#include "analytics/analytics_types.h"

namespace Pourwell::StreakCompetition
{
using Analytics::StreakCompetitionEntryPoint;

// The numbers are written out because Expire sends them as they are; renumbering would change the
// meaning of reports already collected.
POURWELL_ENUM(StreakCompetitionExpirationKind, Offer = 1, Attempt = 2, Cycle = 3);

/// The competition's reports. None throws. A cycle is named by its date, "yyyyMMdd".
namespace StreakCompetitionAnalytics
{
void Reveal();
void Start(const std::string& cycleId, int attempt, bool doubled, StreakCompetitionEntryPoint entryPoint);
void Step(const std::string& cycleId, int step, int level, int survivorCount);
void Fail(const std::string& cycleId, int step, int level);
void Cooldown(int minutes);
void Expire(StreakCompetitionExpirationKind kind);
void Complete(const std::string& cycleId, int survivorCount, int totalPlays, int totalAttempts);
void Reward(const std::string& cycleId, int multiplier, int amount, int survivorCount);
void DoubleEntryGoldSpent(int cost, int balanceAfter);
} // namespace StreakCompetitionAnalytics
} // namespace Pourwell::StreakCompetition
