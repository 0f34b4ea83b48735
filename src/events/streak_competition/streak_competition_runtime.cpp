/*
 * Builds the competition's service from its settings, the game's item catalog and the player's
 * level, and hands out that one instance until a data reset drops it.
 */
#include "events/streak_competition/streak_competition_runtime.h"

#include "app/player/player_data.h"
#include "events/common/feature_config.h"
#include "events/common/lazy_runtime.h"

namespace Pourwell::StreakCompetition
{
namespace
{
StreakCompetitionConfig LoadConfig()
{
    auto config =
        RequireSettings<StreakCompetitionConfig>("Didude zevedavudur", StreakCompetitionRuntime::ConfigResourcePath);
    RequireValidConfig("streak competition", config.Validate());
    return config;
}

struct StreakCompetitionParts
{
    // ClearLevel is passed as a function and not as a number, so the service reads the current
    // level at each start of an attempt.
    StreakCompetitionService service{
        LoadConfig(), {}, StreakCompetitionProfileCatalog::FromProfile(), PlayerData::ClearLevel};
};
} // namespace

StreakCompetitionService& StreakCompetitionRuntime::Service()
{
    return LazyRuntime<StreakCompetitionParts>::Get().service;
}

void StreakCompetitionRuntime::ResetForDataReset()
{
    LazyRuntime<StreakCompetitionParts>::Reset();
}
} // namespace Pourwell::StreakCompetition
