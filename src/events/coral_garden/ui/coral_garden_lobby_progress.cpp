/*
 * Remembers levels gained since the lobby last showed them, as one span in static storage. Queue
 * widens the span, and TryConsume reads its length and empties it.
 */
#include "events/coral_garden/ui/coral_garden_lobby_progress.h"

namespace Pourwell::CoralGarden
{
namespace
{
/// Of the process, not of the engine: it outlives the scenes.
struct Queued
{
    std::optional<int> _fromLevel;
    int _toLevel = 0;
};

Queued& Progress()
{
    static Queued queued;
    return queued;
}
} // namespace

void CoralGardenLobbyProgress::Queue(int fromLevel, int toLevel)
{
    if (fromLevel >= toLevel)
        return;
    // The first start is kept while the end moves on: 3 to 4, then 4 to 5, plays as 2 steps.
    if (!Progress()._fromLevel)
        Progress()._fromLevel = fromLevel;
    Progress()._toLevel = toLevel;
}

bool CoralGardenLobbyProgress::HasPending()
{
    return Progress()._fromLevel && *Progress()._fromLevel < Progress()._toLevel;
}

bool CoralGardenLobbyProgress::TryConsume(int& steps)
{
    steps = HasPending() ? Progress()._toLevel - *Progress()._fromLevel : 0;
    Clear();
    return steps > 0;
}

void CoralGardenLobbyProgress::ClearIfShownInBanner(Game::ClearBannerKind shown)
{
    if (shown == Game::ClearBannerKind::CoralGarden)
        Clear();
}

void CoralGardenLobbyProgress::Clear()
{
    Progress() = {};
}
} // namespace Pourwell::CoralGarden
