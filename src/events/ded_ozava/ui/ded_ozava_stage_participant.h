#pragma once

#include "app/feature/stage_participant.h"
#include "base/tracked.h"
#include "events/ded_ozava/ded_ozava_fish.h"

namespace Pourwell::View
{
class ContainerView;
}

#include <string>

namespace Pourwell::DedOzava
{
class DedOzavaFishCounter;

/// Plays the stage for the fishing race: tells it when the player is in a stage, puts the round's fish on the first
/// board, counts them and the pace of the stages when the stage is cleared, and counts a stage that is left as failed.
class DedOzavaStageParticipant final : public Game::StageParticipant, public Tracked
{
public:
    ~DedOzavaStageParticipant() override;

    /// Of the stage that is being played; none outside a round.
    static const DedOzavaStageFish& Fish();
    /// The fish that the clear of the stage that is being played counted for the round.
    static int ClearedFish();

    /// A round is played in the stage that is being played.
    static bool IsDedOzavaRun();
    /// All the fish of the stage, caught or not.
    static int FishTotal();

    void OnStageBuilt(Game::StageContext& stage) override;
    void OnBoardBuilt(Game::StageContext& stage, Game::StageBoard& board) override;
    void RecordClear(Game::ClearPhase phase, Game::StageContext& stage, Game::StageClearRecord& record) override;
    std::optional<Game::ExitStake> ExitStakeFor(Game::StageContext& stage) override;
    /// The row of caught fish on the cleared popup, which the popup binds with none: the fish fly to the lobby's icon.
    std::optional<Game::ClearRow> ClearRowFor(Game::StageContext& stage) override;

private:
    void Enter(const Game::StageContext& stage) const;
    void SelectFish(const Game::StageBoard& board) const;
    void ShowFish(Game::StageContext& stage, Game::StageBoard& board);
    void OnViewFilled(View::ContainerView& view);
    void RecordRoundClear() const;
    static void RecordPace(const Game::StageContext& stage);

    bool _keepsProgress = false;
    Ref<DedOzavaFishCounter> _counter;
    /// Where the caught fish jump, in the stage's world.
    Ref<SceneObject> _world;
};
} // namespace Pourwell::DedOzava
