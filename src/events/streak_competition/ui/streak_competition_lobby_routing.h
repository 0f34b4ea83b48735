#pragma once

#include "events/streak_competition/streak_competition_snapshot.h"

#include <functional>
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
/// A screen that closes and then opens the next one asks the lobby to wait for it, while handsOver holds: its close
/// animation leaves the stack empty, and the lobby would open its next popup in that gap, over the screen that follows.
void HoldWhileClosing(std::function<bool()> handsOver);
/// Whether a screen is between its close and the opening of the one after it.
bool IsHandingOver();
} // namespace StreakCompetitionLobbyRouting
} // namespace Pourwell::StreakCompetition
