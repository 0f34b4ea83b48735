#pragma once

#include "app/feature/stage_participant.h"

#include <optional>

namespace Pourwell::CoralGarden
{
/// The levels that the tower rose by in the stages since the last lobby visit, for the icon to show. It lives in
/// memory only.
class CoralGardenLobbyProgress
{
public:
    /// Keeps the earliest start and the latest end; a rise of nothing is ignored.
    static void Queue(int fromLevel, int toLevel);
    static bool HasPending();
    /// Empties the queue in every case; true with steps above 0.
    static bool TryConsume(int& steps);
    /// The stage-cleared strip has shown the rise already.
    static void ClearIfShownInBanner(Game::ClearBannerKind shown);
    static void Clear();
};
} // namespace Pourwell::CoralGarden
