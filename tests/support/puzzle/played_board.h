#pragma once

#include "simulation/session/game_session.h"
#include "support/puzzle/level_builder.h"

namespace Pourwell::Core
{
/// A started session of a test level, with shortcuts for playing it.
class PlayedBoard
{
public:
    explicit PlayedBoard(const LevelBuilder& builder, int seed = 1);

    /// Lets a container draw from the whole bottom edge of an art, wherever it stands.
    void Attach(int containerId, const std::string& artId);
    /// Steps, and takes full containers off the board as the game does.
    void Step(int steps = 1);
    /// False if the board has not ended within that time.
    bool RunToEnd(float maxSeconds = 100.0f);

    /// Collected, flying and remaining: the same at every step.
    int TotalGrains() const;
    /// Of every grain, pellet and container.
    uint64_t Hash() const;

    const LevelData level;
    GameSession session;
};
} // namespace Pourwell::Core
