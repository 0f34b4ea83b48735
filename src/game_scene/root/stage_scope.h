#pragma once

#include "app/stage/stage_policies.h"
#include "app/stage/stage_stakes.h"
#include "base/enum.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "game_scene/root/stage_level.h"
#include "simulation/session/deep_stage_run.h"

#include <set>

namespace Pourwell
{
class Camera;
}

namespace Pourwell::Core
{
class GameSession;
}

namespace Pourwell::Game
{
class BoardScope;
class GameInputController;

/// Why the board takes no input. It also takes none while an item's presentation holds the session's timer.
POURWELL_ENUM(InputBlock, Finished, Paused, DifficultyIntro, StageEntry, BoardTransition, Offline, DevMenu, SplitImpact,
              MagnetSuction, VacuumSweep);

/// Where the game goes after a clear.
struct StageClearOutcome
{
    int clearedLevel = 0;
    int nextLevel = 0;
    bool returnsToLobby = false;
};

/// What the collaborators of a stage hear. An error in one listener is logged, and the others still hear it.
struct StageEvents
{
    /// Its views exist; the camera fit, the entry and the pregame tutorials follow.
    Event<BoardScope&> BoardBuilt;
    /// Its entry has ended.
    Event<BoardScope&> BoardSettled;
    /// A board that is not the last, while DeepRun still names it.
    Event<BoardScope&> BoardCleared;
    /// It is no longer played. Its objects may stay in view for a while.
    Event<BoardScope&> BoardTornDown;

    /// The first touch has started the timer.
    Event<> Started;
    /// Each frame, after the session's steps, until the stage has finished.
    Event<> Ticked;

    // The result is in, and is about to be recorded.
    Event<> Clearing;
    Event<> Failing;
    /// The board has stopped: after a clear, a fail, or a giving up.
    Event<> Finished;
    // The result has been recorded and the board has stopped: it is time for the popup.
    Event<const StageClearOutcome&> Cleared;
    Event<> Failed;
    Event<> Continued;

    /// An InputBlock was set or lifted.
    Event<InputBlock, bool> BlockChanged;
    /// Something changed on which the use of an item depends: a block, the start, the timer's pause or freeze, or the
    /// containers on the board.
    Event<> PlayStateChanged;
};

/// What lasts for a whole stage, over all of its boards, and what its collaborators share.
class StageScope final : public Component, public StageEvents
{
public:
    /// Chooses and loads the level, and throws when there is none to play.
    StageScope();

    StageLevel Level;
    const StageSessionPolicy Policy;
    Core::DeepStageRun DeepRun;
    StageRunTracker Run;

    Ref<Camera> MainCamera;
    Ref<GameInputController> Input;
    /// The board that is being played.
    Ref<BoardScope> Board;

    /// The start took a heart, which a clear gives back.
    bool HeartSpent = false;
    /// A developer's jump brought the time along to this board.
    bool BoardCarriesTime = false;

    int LevelIndex() const { return Level.Index(); }
    /// Of the whole stage.
    Core::StageDifficulty Difficulty() const { return DeepRun.Level().Difficulty; }
    StageStakes& Stakes() const { return StageStakes::Current(); }
    /// Null without a board.
    Core::GameSession* Session() const;

    /// Such a board starts by itself, and costs no heart.
    bool BoardContinuesStage() const { return BoardCarriesTime || DeepRun.BoardIndex() > 0; }
    bool IsStageStarted() const;
    bool IsFinished() const { return IsBlockedBy(InputBlock::Finished); }

    bool IsBlockedBy(InputBlock reason) const { return _blocks.contains(reason); }
    void SetBlocked(InputBlock reason, bool blocked);
    /// Lifts the blocks of the three items' presentations.
    void CancelItemPresentations();
    /// Switches the input controller, which nothing else may do, and raises PlayStateChanged.
    void RefreshPlayState();

    /// Another collaborator of the stage.
    template <typename T>
    T& Get() const
    {
        return *Object().Get<T>();
    }

private:
    std::set<InputBlock> _blocks;
};

/// The base of a component on the root's object that does one job for the stage. It subscribes in OnCreate.
class StageCollaborator : public Component
{
public:
    explicit StageCollaborator(StageScope& stage) : _stage(stage) {}

protected:
    StageScope& _stage;
};
} // namespace Pourwell::Game
