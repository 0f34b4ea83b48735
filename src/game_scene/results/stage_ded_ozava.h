#pragma once

#include "events/big_catch/ded_ozava_fish.h"
#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Plays the stage for the fishing race: tells it when the player is in a stage, puts the round's fish on the first
/// board, and counts them and the pace of the stages when the stage is cleared.
class StageDedOzava final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    const DedOzava::DedOzavaStageFish& Fish() const { return _fish; }

    void RecordClear();
    void RecordPace() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool KeepsProgress() const;
    void Enter() const;
    void SelectFish(BoardScope& board);

    DedOzava::DedOzavaStageFish _fish;
};
} // namespace Pourwell::Game
