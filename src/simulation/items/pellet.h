#pragma once

#include "base/seeded_draws.h"
#include "base/seeded_random.h"
#include "levels/model/cell_pos.h"
#include "levels/model/color_type.h"

#include <bit>
#include <limits>
#include <span>
#include <string>

namespace Pourwell::Core
{
/// Who has claimed a pellet: nobody, a focused fill, or the vacuum.
POURWELL_SIZED_ENUM(PelletReservation, uint8_t, None, Magnet, Vacuum);

/// Where a pellet is on its way: all that a step changes. The pellet system keeps these apart from what the pellets
/// carry, so that a step reads only a small record for each pellet in flight.
struct PelletClock
{
    /// From 0 to 1.
    float Progress = 0.0f;
    float FlightSeconds = 0.0f;
    float StartDelayRemaining = 0.0f;

    bool IsWaiting() const { return StartDelayRemaining > 0.0f; }
    /// The same to the bit, so that a step takes both to the same place.
    bool IsSameAs(const PelletClock& other) const
    {
        return std::bit_cast<uint32_t>(Progress) == std::bit_cast<uint32_t>(other.Progress) &&
               std::bit_cast<uint32_t>(FlightSeconds) == std::bit_cast<uint32_t>(other.FlightSeconds) &&
               std::bit_cast<uint32_t>(StartDelayRemaining) == std::bit_cast<uint32_t>(other.StartDelayRemaining);
    }
};

/// Pellets next to each other in the list that stand at the same place of their way. Those launched together fly
/// together: a step moves the run's clock once, and a launch of thousands holds one.
struct PelletClockRun
{
    PelletClock Clock;
    int Count = 0;
};

/// An art's or a pipe's id as a pellet carries it. Each text is kept once, for the life of the program, and numbered,
/// so that a pellet holds the number in two bytes: a vacuum launches more than a hundred thousand of them in one step.
/// A board's frames and pipes name a few dozen ids at most.
class SourceId
{
public:
    SourceId() = default;
    /// Implicit, so that an id is given as the text it stands for.
    SourceId(const std::string& text); // NOLINT(google-explicit-constructor)
    SourceId(const char* text);        // NOLINT(google-explicit-constructor)

    const std::string& Text() const;
    operator const std::string&() const { return Text(); } // NOLINT(google-explicit-constructor)
    bool empty() const { return _number == 0; }

    /// Equal texts are one text.
    bool operator==(const SourceId& other) const { return _number == other._number; }
    bool operator==(const std::string& other) const { return Text() == other; }

private:
    /// 0 for the empty text.
    uint16_t _number = 0;
};

/// The grain cell where a pellet's flight began, in two bytes a coordinate: a grid is far smaller than that.
struct PelletCell
{
    int16_t x = 0;
    int16_t y = 0;

    PelletCell() = default;
    /// Throws RangeError for a coordinate that two bytes cannot hold.
    PelletCell(int cellX, int cellY) : x(Coordinate(cellX)), y(Coordinate(cellY)) {}
    /// Implicit, as the cell it stands for.
    PelletCell(CellPos cell) : PelletCell(cell.x, cell.y) {} // NOLINT(google-explicit-constructor)

    operator CellPos() const { return {x, y}; } // NOLINT(google-explicit-constructor)
    bool operator==(const PelletCell&) const = default;

private:
    static int16_t Coordinate(int value)
    {
        if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
            ThrowOutOfRange(value);
        return static_cast<int16_t>(value);
    }
    [[noreturn]] static void ThrowOutOfRange(int value);
};

/// A value of a small enumeration held in one byte, as a pellet keeps its colour and its side: given and read as the
/// value itself.
template <typename Enum>
class ByteEnum
{
public:
    ByteEnum() = default;
    /// Implicit, as the value it holds.
    ByteEnum(Enum value) : _value(static_cast<int8_t>(value)) {} // NOLINT(google-explicit-constructor)

    operator Enum() const { return static_cast<Enum>(_value); } // NOLINT(google-explicit-constructor)

private:
    int8_t _value = 0;
};

/// A grain on its way from a frame or a pipe to a container: what it carries, and where it goes.
struct Pellet
{
    SourceId SourceArtId;
    /// Empty for a frame's grain.
    SourceId SourcePipeId;
    /// In the source's grid.
    PelletCell Start;
    int TargetContainerId = 0;
    ByteEnum<ColorType> Color = ColorType::None;
    int8_t Shade = 0;
    /// -1, 0 or 1: the side to which a claimed pellet's path bends.
    int8_t MagnetCurveSign = 0;
    /// Thrown by the shovel.
    bool Tossed = false;
    PelletReservation Reservation = PelletReservation::None;
    /// The side of the frame that it left by.
    ByteEnum<FrameFacing> Facing = FrameFacing::Down;
    /// The column of the container's interior that it enters; an interior is far narrower than two bytes hold.
    int16_t Lane = 0;

    bool IsClaimed() const { return Reservation != PelletReservation::None; }
};
// A vacuum writes one for each grain that it takes, whose pages its start takes from the system.
static_assert(sizeof(Pellet) <= 20);
static_assert(ColorTypeCount <= std::numeric_limits<int8_t>::max());

struct PelletTiming
{
    float startDelaySeconds = 0.0f;
    float flightSeconds = 0.0f;
    int8_t curveSign = 0;

    /// Sets the bend of the pellet's path, and returns the clock of a flight that has yet to begin.
    PelletClock ApplyTo(Pellet& pellet) const;
};

namespace PelletLaunchScheduler
{
/// Staggers a batch: the first starts after 1/12 of the duration and lands at 7/12, the last at 1/3 and at the end.
PelletTiming Compute(int index, int total, float totalDurationSeconds);
} // namespace PelletLaunchScheduler

/// Most grains are plain; one in five is a little lighter or darker. Of a SeededRandom, or of the SeededDraws that
/// give its sequence faster.
namespace PelletShades
{
inline constexpr int ShadedOneIn = 5;
inline constexpr int MaxShade = 6;
} // namespace PelletShades

template <typename Random>
inline int8_t DrawPelletShade(Random& random)
{
    using namespace PelletShades;
    return static_cast<int8_t>(random.Next(0, ShadedOneIn) != 0 ? 0 : random.Next(-MaxShade, MaxShade + 1));
}
/// Shades the pellets of a launch, as DrawPelletShade would one after another.
void DrawPelletShades(SeededDraws& random, std::span<Pellet> pellets);

/// Calls visit(index, pellet, clock) for each pellet in list order, the clocks given as their runs. A visit that
/// returns a bool stops the walk with false.
template <typename Visit>
void VisitPellets(std::span<const Pellet> pellets, std::span<const PelletClockRun> clocks, Visit&& visit)
{
    size_t index = 0;
    for (const PelletClockRun& run : clocks)
    {
        for (const size_t end = std::min(pellets.size(), index + static_cast<size_t>(run.Count)); index < end; ++index)
        {
            if constexpr (std::is_same_v<decltype(visit(index, pellets[index], run.Clock)), bool>)
            {
                if (!visit(index, pellets[index], run.Clock))
                    return;
            }
            else
            {
                visit(index, pellets[index], run.Clock);
            }
        }
    }
}
} // namespace Pourwell::Core
