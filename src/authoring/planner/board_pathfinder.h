#pragma once

#include "authoring/planner/gimmick_rule.h"

namespace Pourwell::Authoring
{
/// Finds where containers can slide to on a planned board.
namespace BoardPathfinder
{
inline constexpr int NoOwner = -1;
/// Their order fixes the order of the planner's moves.
inline constexpr std::array<CellPos, 4> Steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// The container on each cell. Holds until something moves.
std::vector<int> BuildOwners(const PlanStatic& board, const PlanState& state);
/// Nearest first, beginning with (0, 0).
std::vector<CellPos> ReachableDeltas(const MovingUnit& unit, std::span<const IReachExtension* const> extensions);
bool Fits(const MovingUnit& unit, CellPos delta);
/// Whether a member may cover the cell; for a unit without members, whether the cell is free.
bool CellFits(const MovingUnit& unit, CellPos cell);
} // namespace BoardPathfinder
} // namespace Pourwell::Authoring
