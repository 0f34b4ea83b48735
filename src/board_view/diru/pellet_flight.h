#pragma once

#include "levels/model/cell_pos.h"

#include <optional>
#include <vector>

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

/// What a trailing grain draws from its seed, each from 0 to 1: the same through the whole flight.
struct TrailDraws
{
    float lag = 0.0f;
    float side = 0.0f;
    float size = 0.0f;
};

/// The draws of the seeds seen lately, so that a grain in flight makes them once rather than in every frame.
class TrailDrawCache
{
public:
    TrailDraws Of(Core::CellPos seed);

private:
    struct Entry
    {
        Core::CellPos seed;
        bool isSet = false;
        TrailDraws draws;
    };

    /// Some times the trailing grains of a busy board.
    static constexpr size_t Slots = 16384;

    std::vector<Entry> _entries = std::vector<Entry>(Slots);
};

/// What the trailing grains of one grain share: the side to which they stray, and how far they have faded.
struct TrailBasis
{
    Vec2 sideways;
    float fade = 0.0f;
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
/// The same, with the draws of the path's seed made before.
std::optional<PelletQuad> Trailing(const PelletPath& path, Core::FrameFacing facing, const TrailDraws& draws);
/// Nothing when no trailing grain of the path shows, whatever its seed.
std::optional<TrailBasis> TrailBasisOf(const PelletPath& path);
/// The same as above for a path with that basis. The draws stand for those of the path's seed, which is not read.
std::optional<PelletQuad> Trailing(const PelletPath& path, Core::FrameFacing facing, const TrailDraws& draws,
                                   const TrailBasis& basis);
TrailDraws TrailDrawsOf(Core::CellPos seed);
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
