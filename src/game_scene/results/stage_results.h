#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Lets one result through for each board.
class StageResultCallbackBoundary
{
public:
    /// A result that comes from inside the callback is dropped too.
    bool TryDispatch(const std::function<void()>& callback);
    void Reset() { _terminal = false; }

private:
    bool _terminal = false;
};

/// Takes the stage from a board's clear or fail to its end, and back into play after a continue.
class StageResults final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    /// While it is set, the clear of any board is that of the stage.
    bool ClearsWholeStage = false;

    /// Stops the board.
    void Freeze();
    bool TryResume();

private:
    void OnCreate() override;
    void Watch(BoardScope& board);
    void Forget(BoardScope& board);

    void HandleBoardCleared();
    void HandleCleared();
    void HandleFailed();
    /// The heart that the first touch took comes back with a clear.
    void GiveBackEntryHeart();
    /// The level economy of the clear, whose heart has already come back.
    StageClearOutcome SettleClear(bool acceptedCompetitionClear);
    bool ReturnsToLobbyAfterClear() const;
    void SetContainersInteractable(bool interactable);

    StageResultCallbackBoundary _boundary;
};
} // namespace Pourwell::Game
