#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
/// Turns the first touch into the start of the stage, which costs a heart.
class StageStarter final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    /// No touch starts the stage while this answers true.
    std::function<bool()> IsPregameTutorialActive;
    /// A start was refused for want of a heart.
    Event<> HeartMissing;

    void StartGame();
    bool HasEntryHeart() const;

private:
    void OnCreate() override;
    void OnContainerTouched(int containerId);
    void OnDragStarted();

    bool CostsHeart() const;
    bool TryPayHeart();
};
} // namespace Pourwell::Game
