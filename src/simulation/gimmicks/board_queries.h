#pragma once

#include "levels/model/cell_pos.h"

#include <algorithm>
#include <functional>
#include <span>

// The questions that board gimmicks ask of the session that steps them.

namespace Pourwell::Core
{
using CellPredicate = std::function<bool(CellPos)>;
/// Whether no dragged container overlaps the cells.
using SpawnAreaTest = std::function<bool(std::span<const CellPos>)>;
/// The board component in which the container with that id must be placed.
using ComponentLookup = std::function<int(int containerId)>;

/// False without a test.
inline bool AnyCell(std::span<const CellPos> cells, const CellPredicate& test)
{
    return test && std::ranges::any_of(cells, std::cref(test));
}
} // namespace Pourwell::Core
