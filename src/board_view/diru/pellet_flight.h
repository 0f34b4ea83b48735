#pragma once

#include "levels/model/cell_pos.h"

#include <optional>

namespace Pourwell::View
{
/// The vacuum draws its grains in, holds them, and throws them out to their containers.
enum class VacuumBeat
{
    Gather,
    Hold,
    Scatter
};

/// A square grain in the world.
struct PelletQuad
{
    Vec2 position;
    float size = 0.0f;
};

/// The way of one grain from its source to its container.
struct PelletPath
{
    Vec2 start;
    Vec2 target;
    /// From 0 to 1.
    float progress = 0.0f;
    float grainSize = 0.0f;
    /// All that looks random follows from it, and so stays the same from frame to frame.
    Core::CellPos seed;
};

/// Where a grain is drawn in each style of flight.
namespace PelletFlight
{
struct BeatTime
{
    VacuumBeat beat;
    /// From 0 to 1 within the beat.
    float local;
};

BeatTime VacuumPhase(float progress);

/// A grain that leaves a frame's underside drops as if by its weight.
PelletQuad Normal(const PelletPath& path, Core::FrameFacing facing);
/// A smaller grain that lags behind a normal one; nothing before it sets off, and at the end.
std::optional<PelletQuad> Trailing(const PelletPath& path, Core::FrameFacing facing);
/// It trembles more as its delay runs out. Time is the game's.
PelletQuad Waiting(const PelletPath& path, float delayRemaining, float time);
PelletQuad Focused(const PelletPath& path, int curveSign);
PelletQuad Tossed(const PelletPath& path);
PelletQuad Vacuumed(const PelletPath& path, Vec2 intake, float time);
/// Extra grains that thicken the vacuum's stream, for the two beats in which it is seen.
std::optional<PelletQuad> GatherDecoration(const PelletPath& path, Vec2 intake);
std::optional<PelletQuad> ScatterDecoration(const PelletPath& path, Vec2 intake);
} // namespace PelletFlight
} // namespace Pourwell::View
