#pragma once

#include "game_scene/ui/tutorial_rules.h"
#include "simulation/containers/container_model.h"

/// Picks the container that an item's tutorial points at.
namespace Pourwell::Game::DiruItemTutorialTargetSelector
{
inline constexpr int NoTarget = -1;

/// The id of the valid container that suits the preference best. Among equals the lowest wins, then the rightmost.
int Select(DiruItemTutorialTargetPreference preference, const Core::ContainerList& containers,
           const std::function<bool(int)>& isValidTarget, const std::vector<Core::CellPos>& outletCells,
           const std::function<int(Core::ColorType)>& frameColorCount);

/// In steps along rows and columns; 0 without an outlet.
int MinDistanceToOutlet(const Core::ContainerModel& container, const std::vector<Core::CellPos>& outletCells);
bool IsPreferredPosition(const Core::ContainerModel& candidate, const Core::ContainerModel& best);
int Distance(Core::CellPos a, Core::CellPos b);
/// Its rightmost column and lowest row.
Core::CellPos Anchor(const Core::ContainerModel& container);
} // namespace Pourwell::Game::DiruItemTutorialTargetSelector
