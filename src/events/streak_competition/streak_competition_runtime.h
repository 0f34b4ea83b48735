#pragma once

#include "events/streak_competition/streak_competition_dev_actions.h"

namespace Pourwell::StreakCompetition
{
/// The game's one competition service, built on first use. That throws while its settings are missing or invalid.
class StreakCompetitionRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/StreakCompetitionConfig";

    static StreakCompetitionService& Service();
    static const StreakCompetitionConfig& Config() { return Service().Config(); }
    static StreakCompetitionDevActions CreateDevActions() { return StreakCompetitionDevActions(Service()); }
    static void ResetForDataReset();
};
} // namespace Pourwell::StreakCompetition
