#pragma once

#include "events/arena/arena_results.h"

#include <functional>

// The road of one arena stage, from the lobby into the game scene and back.
namespace Pourwell::Arena
{
/// While it is active, the game scene plays the stage that the arena assigns.
class ArenaRun
{
public:
    static bool IsActive();
    static void Begin();
    static void End();
};

/// The medals of the last clear, until the lobby has shown them flying to the arena's icon.
class ArenaLobbyEntry
{
public:
    static void SetPendingMedalFly(int medals);
    static bool HasPendingMedalFly();
    static std::optional<int> TryConsumeMedalFly();
};

/// A loaded stage, or the reason why the run cannot go on.
struct ArenaLoadOutcome
{
    ArenaStageResult Stage = ArenaStageResult::Fail(ArenaFailureReason::Unavailable);
    std::optional<Core::LevelData> Level;
    std::string Reason;

    bool Exit() const { return !Level; }
};

namespace ArenaSessionPolicy
{
inline constexpr int MinArenaTimeLimitSeconds = 60;

struct LoadSteps
{
    std::function<ArenaStageResult()> assign;
    std::function<ArenaCommandResult(int levelIndex)> skip;
    std::function<Core::LevelData(const ArenaStageResult& stage)> load;
    std::function<void(const std::string& message)> warn;
};

/// Skips each stage whose load throws InvalidLevelException. It tries at least once.
ArenaLoadOutcome LoadWithSkip(const LoadSteps& steps, int maxAttempts);
/// Gives the level the stage's difficulty and its share of the time.
void ApplyStage(Core::LevelData& level, const ArenaStageResult& stage);
/// In steps of five seconds, never above the level's own limit, and otherwise at least a minute.
int ScaledTimeLimit(int original, double ratio);
} // namespace ArenaSessionPolicy
} // namespace Pourwell::Arena
