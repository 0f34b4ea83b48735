#pragma once

#include <string_view>

/// The sorting layers of a board, back to front.
namespace Pourwell::View::BoardLayers
{
inline constexpr std::string_view Background = "Background";
/// The floor, its wall, and what lies flat on it.
inline constexpr std::string_view Board = "Board";
/// Containers and the gimmicks that stand on the floor.
inline constexpr std::string_view Box = "Box";
/// Frames, their diru and their pipes.
inline constexpr std::string_view OverBoard = "OverBoard";
/// What flies.
inline constexpr std::string_view OverBox = "OverBox";
} // namespace Pourwell::View::BoardLayers
