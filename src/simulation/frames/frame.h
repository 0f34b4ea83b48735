#pragma once

#include "simulation/diru/diru_grid.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell::Core
{
/// A picture frame, as suction, items and pipes see it.
class IFrame
{
public:
    virtual ~IFrame() = default;

    virtual DiruGrid& Grid() = 0;
    virtual const DiruGrid& Grid() const = 0;
    virtual int Count() const = 0;
    virtual int CountOf(ColorType color) const = 0;
    /// The colour of the column's lowest grain, or None.
    virtual ColorType BottomColorAt(int grainX) const = 0;
    virtual bool HasColorInBottomRange(int minGx, int maxGx, ColorType color, int rangeRows) const = 0;
    /// Takes grains from the lowest rangeRows rows, bottom row first.
    virtual int Collect(ColorType color, int minGx, int maxGx, int rangeRows, int maxRemoves,
                        std::vector<CellPos>* samples, int sampleStride) = 0;
    /// As DiruGrid::Collect.
    virtual int Collect(ColorType color, int minGx, int maxGx, int minGy, int maxGy, int maxRemoves,
                        std::vector<CellPos>* samples, int sampleStride, FrameFacing facing,
                        int preferredAlongGrain) = 0;
    /// Returns whether any grain moved.
    virtual bool Step() = 0;
};

struct FrameEntry
{
    std::string ArtId;
    std::shared_ptr<IFrame> Frame;
};

/// The frames of a board, by art id.
class IFrameSet
{
public:
    virtual ~IFrameSet() = default;

    virtual const std::vector<FrameEntry>& Entries() const = 0;
    /// Grains in all frames.
    virtual int Count() const = 0;
    /// Never null: an unknown id throws InvalidOperationError.
    virtual const std::shared_ptr<IFrame>& Get(std::string_view artId) const = 0;
    virtual int CountOf(ColorType color) const = 0;
    /// Steps every frame, and returns whether any grain moved.
    virtual bool Step() = 0;

    /// Null for an unknown id.
    const FrameEntry* Find(std::string_view artId) const
    {
        const auto found = std::ranges::find(Entries(), artId, &FrameEntry::ArtId);
        return found == Entries().end() ? nullptr : &*found;
    }
};
} // namespace Pourwell::Core
