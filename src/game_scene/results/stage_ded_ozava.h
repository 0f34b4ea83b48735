#pragma once

#include "events/ded_ozava/ded_ozava_fish.h"
#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Plays the stage for the fishing race: tells it when the player is in a stage, puts the round's fish on the first
/// board, counts them and the pace of the stages when the stage is cleared, and counts a stage that is left as failed.
class StageDedOzava final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    const DedOzava::DedOzavaStageFish& Fish() const { return _fish; }

    void RecordClear();
    void RecordPace() const;

    /// What leaving the stage would lose: all its fish, caught or not, while the round is played. 0 when that cannot
    /// be read.
    static int FishAtStake();
    /// Whether leaving should warn of them: they are at stake, and leaving was not counted yet.
    static bool ShouldShowWarning();
    /// Counts a confirmed exit from a stage of the round as a failed stage, once a stage. Says whether the exit was
    /// counted; a refusal of the race is logged, and counts.
    static bool RecordGiveUp(const std::string& logOwner);

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool KeepsProgress() const;
    void Enter() const;
    void SelectFish(BoardScope& board);

    DedOzava::DedOzavaStageFish _fish;
};
} // namespace Pourwell::Game
