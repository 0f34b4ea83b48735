#pragma once

#include <vector>

// How the live events' boards on the stage-cleared popup move.
namespace Pourwell::Game::ClearBannerTiming
{
inline constexpr float StartDelay = 0.35f;
inline constexpr float CoralMove = 1.25f;
inline constexpr float CoralHesitatePortion = 0.25f;
inline constexpr float CoralHesitateProgress = 0.08f;
inline constexpr float FireworkMarkerTravel = 0.6f;

/// Creeps at first, then leaps and settles.
float CoralHesitateEase(float t);
/// Every index on the way, both ends included.
std::vector<int> MarkerPath(int fromIndex, int toIndex);
} // namespace Pourwell::Game::ClearBannerTiming
