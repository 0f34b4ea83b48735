#pragma once

#include "levels/model/stage_difficulty_probe.h"
#include "levels/sources/stage_availability_service.h"
#include "levels/sources/stage_source_mode_repository.h"

namespace Pourwell::Lobby
{
/// Which level the play button starts, and what that level is like.
class LobbyStageSelection
{
public:
    /// Chooses the next production level from the player's progress, and stores it for the game scene.
    void SyncPendingStage();

    bool IsTestSource() const;
    int CurrentLevel() const;
    Core::StageDifficulty CurrentDifficulty() { return Probe().Read(CurrentLevel()); }
    int CurrentBoardCount() { return Probe().ReadBoardCount(CurrentLevel()); }
    /// Whether no level follows the one that was just cleared.
    bool IsLastStage(int clearedLevel);
    /// The level or its stand-in; throws InvalidLevelException when neither loads.
    void LoadLevel(int level) { Availability().Load(level); }

private:
    const Core::StageAvailabilityService& Availability();
    const Core::StageDifficultyProbe& Probe();

    std::optional<Core::StageSourceModeRepository> _stageSourceState{std::in_place};
    std::optional<Core::StageAvailabilityService> _stageAvailability;
    std::optional<Core::StageDifficultyProbe> _difficultyProbe;
};
} // namespace Pourwell::Lobby
