#pragma once

#include "events/streak_competition/streak_competition_snapshot.h"

#include <optional>

namespace Pourwell::StreakCompetition
{
/// Which competition screen opens for a snapshot, and whether the lobby opens the start popup by itself.
namespace StreakCompetitionLobbyRouting
{
/// The matching screen for a fresh reveal, the panel otherwise.
void OpenPending(const std::optional<StreakCompetitionSnapshot>& snapshot);
/// An open panel is only told that the lobby asks it to present.
void OpenPanel(const std::optional<StreakCompetitionSnapshot>& snapshot);
bool ShouldAutoOpenStart(const std::optional<StreakCompetitionSnapshot>& snapshot, int clearLevel);
bool ShouldOpenPanel(StreakCompetitionPresentationKind kind);
bool ShouldOpenMatching(StreakCompetitionPresentationKind kind);
/// Opens the pending screen at the end of this frame, once the screen that asks has left the stack.
void OpenPendingAfterFrame(StreakCompetitionSnapshot snapshot);
void OpenPanelAfterFrame(StreakCompetitionSnapshot snapshot);
} // namespace StreakCompetitionLobbyRouting
} // namespace Pourwell::StreakCompetition
