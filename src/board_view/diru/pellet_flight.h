#pragma once

#include "levels/model/cell_pos.h"

#include <array>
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

/// What a trailing grain's draws come to: the share of the flight by which it lags, the side to which it strays (-1
/// to 1) and its scale.
struct TrailShape
{
    float lag = 0.0f;
    float side = 0.0f;
    float scale = 0.0f;
};

/// The shapes of the trailing grains of the pellets seen lately, by the pellet's seed, so that a grain in flight draws
/// them once rather than in every frame.
class TrailShapeCache
{
public:
    static constexpr int GrainsPerPellet = 2;
    using Shapes = std::array<TrailShape, GrainsPerPellet>;

    const Shapes& Of(Core::CellPos pelletSeed)
    {
        Entry& entry = _entries[SlotOf(pelletSeed)];
        if (!entry.isSet || entry.seed != pelletSeed)
            entry = {pelletSeed, true, Draw(pelletSeed)};
        return entry.shapes;
    }

private:
    struct Entry
    {
        Core::CellPos seed;
        bool isSet = false;
        Shapes shapes;
    };

    /// Some times the pellets of a busy board: a band of 64 rows of 128 cells.
    static constexpr size_t SlotColumns = 128;
    static constexpr size_t SlotRows = 64;
    static constexpr size_t Slots = SlotColumns * SlotRows;

    /// Pellets launched together come from neighbouring cells, whose slots lie side by side.
    static size_t SlotOf(Core::CellPos pelletSeed)
    {
        const auto x = static_cast<size_t>(static_cast<uint32_t>(pelletSeed.x)) % SlotColumns;
        const auto y = static_cast<size_t>(static_cast<uint32_t>(pelletSeed.y)) % SlotRows;
        return y * SlotColumns + x;
    }

    static Shapes Draw(Core::CellPos pelletSeed);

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

/// A smaller grain that lags behind a normal one; nothing before it sets off, and at the end.
std::optional<PelletQuad> Trailing(const PelletPath& path, Core::FrameFacing facing);
/// The same, with the draws of the path's seed made before.
std::optional<PelletQuad> Trailing(const PelletPath& path, Core::FrameFacing facing, const TrailDraws& draws);
TrailDraws TrailDrawsOf(Core::CellPos seed);
/// The seed of a pellet's trailing grain, counted from 1.
Core::CellPos TrailSeedOf(Core::CellPos pelletSeed, int grain);
/// It trembles more as its delay runs out. Time is the game's.
PelletQuad Waiting(const PelletPath& path, float delayRemaining, float time);
PelletQuad Focused(const PelletPath& path, int curveSign);
PelletQuad Tossed(const PelletPath& path);
PelletQuad Vacuumed(const PelletPath& path, Vec2 intake, float time);
/// Extra grains that thicken the vacuum's stream, for the two beats in which it is seen.
std::optional<PelletQuad> GatherDecoration(const PelletPath& path, Vec2 intake);
std::optional<PelletQuad> ScatterDecoration(const PelletPath& path, Vec2 intake);
} // namespace PelletFlight

/// The flight of an ordinary grain and of its trailing grains, which every frame draws for each of them: inline.
namespace PelletFlight
{
// Sizes are in grains of the source, and times are shares of a flight.
inline constexpr float NormalSize = 2.0f;
inline constexpr float TrailLag = 0.2f;
inline constexpr float TrailFadeFrom = 0.7f;
inline constexpr float TrailSpread = 1.5f;
inline constexpr float TrailMinScale = 0.6f;
inline constexpr float MinDistanceSquared = 0.0001f;

/// From a hash in 0..1 to -1..1.
inline float Signed(float hash)
{
    return 2.0f * hash - 1.0f;
}

inline bool IsTooShort(Vec2 from, Vec2 to)
{
    return (to - from).LengthSquared() <= MinDistanceSquared;
}

/// The unit vector to the left of the way from one point to the other; none for a way too short to have one.
inline Vec2 Sideways(Vec2 from, Vec2 to)
{
    return IsTooShort(from, to) ? Vec2{} : (to - from).Perpendicular() / Distance(from, to);
}

inline Vec2 NormalPosition(const PelletPath& path, float t, Core::FrameFacing facing)
{
    return path.start + (path.target - path.start) * Vec2{t, facing == Core::FrameFacing::Down ? t * t : t};
}

/// A grain that leaves a frame's underside drops as if by its weight.
inline PelletQuad Normal(const PelletPath& path, Core::FrameFacing facing)
{
    return {NormalPosition(path, path.progress, facing), NormalSize * path.grainSize};
}

/// How far the trailing grains of a grain at that progress have faded, from 1 (not at all) to 0 (gone).
inline float TrailFadeOf(float progress)
{
    return 1.0f - InverseLerp(TrailFadeFrom, 1.0f, progress);
}

/// Nothing when no trailing grain of the path shows, whatever its seed.
inline std::optional<TrailBasis> TrailBasisOf(const PelletPath& path)
{
    const float fade = TrailFadeOf(path.progress);
    if (IsTooShort(path.start, path.target) || fade <= 0.0f)
        return {};
    return TrailBasis{Sideways(path.start, path.target), fade};
}

inline TrailShape ShapeOf(const TrailDraws& draws)
{
    return {TrailLag * draws.lag, Signed(draws.side), Lerp(TrailMinScale, 1.0f, draws.size)};
}

/// The progress of a trailing grain of that shape, which has set off when it is above 0.
inline float TrailProgress(const PelletPath& path, const TrailShape& shape)
{
    return path.progress - shape.lag;
}

/// A trailing grain of a path with that basis, at its progress, which is above 0.
inline PelletQuad TrailingAt(const PelletPath& path, Core::FrameFacing facing, const TrailShape& shape,
                             const TrailBasis& basis, float lagged)
{
    const float side = shape.side * std::sin(Pi * lagged) * TrailSpread * path.grainSize;
    return {NormalPosition(path, lagged, facing) + basis.sideways * side,
            shape.scale * NormalSize * path.grainSize * basis.fade};
}

/// A trailing grain of a path with that basis. The draws stand for those of the path's seed, which is not read.
inline std::optional<PelletQuad> Trailing(const PelletPath& path, Core::FrameFacing facing, const TrailDraws& draws,
                                          const TrailBasis& basis)
{
    const TrailShape shape = ShapeOf(draws);
    const float lagged = TrailProgress(path, shape);
    if (lagged <= 0.0f)
        return {};
    return TrailingAt(path, facing, shape, basis, lagged);
}
} // namespace PelletFlight
} // namespace Pourwell::View
