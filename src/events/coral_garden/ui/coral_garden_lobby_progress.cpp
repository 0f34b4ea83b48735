#include "events/coral_garden/ui/coral_garden_lobby_progress.h"

namespace Pourwell::CoralGarden
{
namespace
{
/// Of the process, not of the engine: it outlives the scenes.
struct Queued
{
    std::optional<int> fromLevel;
    int toLevel = 0;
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
    if (!Progress().fromLevel)
        Progress().fromLevel = fromLevel;
    Progress().toLevel = toLevel;
}

bool CoralGardenLobbyProgress::HasPending()
{
    return Progress().fromLevel && *Progress().fromLevel < Progress().toLevel;
}

bool CoralGardenLobbyProgress::TryConsume(int& steps)
{
    steps = HasPending() ? Progress().toLevel - *Progress().fromLevel : 0;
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
