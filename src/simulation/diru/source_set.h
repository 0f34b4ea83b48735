#pragma once

namespace Pourwell::Core::SourceSet
{

/// The three cells above an empty cell, as bits of a source set: those a grain may come from, and those a cell's
/// routes let a grain through from.
inline constexpr unsigned FromLeft = 1;
inline constexpr unsigned FromAbove = 2;
inline constexpr unsigned FromRight = 4;

} // namespace Pourwell::Core::SourceSet
