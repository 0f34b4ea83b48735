#pragma once

namespace Pourwell::Core::SourceSet
{

/// The three cells above an empty cell, as bits of a source set: those a grain may come from, and those a cell's
/// routes let a grain through from.
inline constexpr unsigned FromLeft = 1;
inline constexpr unsigned FromAbove = 2;
inline constexpr unsigned FromRight = 4;

/// The column offset of the source that wins among a non-empty set.
constexpr int ChooseSource(unsigned sources, bool rightFirst, bool diagonalsFirst)
{
    const bool hasDiagonal = (sources & (FromLeft | FromRight)) != 0;
    if ((sources & FromAbove) != 0 && !(diagonalsFirst && hasDiagonal))
        return 0;
    if (rightFirst)
        return (sources & FromRight) != 0 ? 1 : -1;
    return (sources & FromLeft) != 0 ? -1 : 1;
}

} // namespace Pourwell::Core::SourceSet
