/*
 * Chooses the stored production level from the player's progress and answers questions about the
 * current one. The availability service and the difficulty probe are built on first use and then
 * kept.
 */
#include "lobby/lobby_stage_selection.h"

#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/stage_progression_policy.h"
#include "engine/system/preferences.h"
#include "levels/sources/level_text_source.h"

namespace Pourwell::Lobby
{
namespace
{
StageProgressionPolicy::IsAvailable AvailabilityTest(const Core::StageAvailabilityService& stages)
{
    return [&stages](int level) { return stages.IsAvailable(level); };
}
} // namespace

void LobbyStageSelection::SyncPendingStage()
{
    using namespace StageProgressionPolicy;
    // The test level is never replaced, and without player data there is no progress to choose
    // from.
    if (IsTestSource() || !PlayerData::IsInitialized())
        return;

    const int storedLevel = _stageSourceState->ProductionLevel();
    // The missing key asks the policy once to restore the highest cleared level; it is written
    // below, so later calls pass false.
    const bool restoreHighestCleared = !Preferences::HasKey(RestoreHighestClearedPrefKey);
    const int nextLevel = SelectForSession(storedLevel, PlayerData::ClearLevel(), AvailabilityTest(Availability()),
                                           std::nullopt, restoreHighestCleared, Availability().CandidateIndices());
    if (restoreHighestCleared)
        Preferences::SetInt(RestoreHighestClearedPrefKey, 1);
    if (nextLevel != storedLevel)
    {
        Preferences::SetInt(LevelPrefKey, nextLevel);
        // The state is rebuilt so that CurrentLevel reads the level just stored.
        _stageSourceState.emplace();
    }
    Preferences::Save();
}

bool LobbyStageSelection::IsTestSource() const
{
    return _stageSourceState->Source() == Core::StageSourceKind::Test;
}

int LobbyStageSelection::CurrentLevel() const
{
    return IsTestSource() ? _stageSourceState->TestLevel() : _stageSourceState->ProductionLevel();
}

bool LobbyStageSelection::IsLastStage(int clearedLevel)
{
    // The saved progress may lag behind: 12 cleared with 10 saved counts as 12.
    const int highestCleared = std::max(clearedLevel, PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0);
    // The policy giving back the same level means that none follows.
    return StageProgressionPolicy::SelectAfterClear(clearedLevel, highestCleared, AvailabilityTest(Availability()),
                                                    Availability().CandidateIndices()) == clearedLevel;
}

const Core::StageAvailabilityService& LobbyStageSelection::Availability()
{
    if (!_stageAvailability)
        _stageAvailability.emplace(
            Core::StageAvailabilityService::ForSource(Core::LevelTextSource(), FeatureRegistry::MainStageCap()));
    return *_stageAvailability;
}

const Core::StageDifficultyProbe& LobbyStageSelection::Probe()
{
    if (!_difficultyProbe)
        _difficultyProbe.emplace(Core::LevelTextSource().Reader());
    return *_difficultyProbe;
}
} // namespace Pourwell::Lobby
