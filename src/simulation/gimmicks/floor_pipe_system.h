#pragma once

#include "base/event.h"
#include "simulation/frames/pipe_system.h"

namespace Pourwell::Core
{
class BoardGrid;

/// A pipe that stands on a board cell and sinks when it is empty, with a gauge of what is left of each segment.
class FloorPipeModel
{
public:
    FloorPipeModel(FloorPipeSpec spec, std::shared_ptr<PipeModel> pipe);

    const std::string& Id() const { return _spec.Id; }
    const FloorPipeSpec& Spec() const { return _spec; }
    const std::shared_ptr<PipeModel>& Pipe() const { return _pipe; }
    CellPos Cell() const { return _spec.Cell; }
    bool IsSunk() const { return _isSunk; }

    int SegmentCount() const { return static_cast<int>(_segments.size()); }
    ColorType SegmentColor(int index) const { return _segments.at(index).color; }
    int SegmentGrains(int index) const { return _segments.at(index).grains; }
    int SegmentRemaining(int index) const { return _segments.at(index).remaining; }

    /// The first segment that still has diru; -1 when none has.
    int CurrentSegment() const { return FirstWithDiru(0); }
    ColorType CurrentColor() const { return SegmentOrNone(CurrentSegment()).color; }
    int CurrentRemaining() const { return SegmentOrNone(CurrentSegment()).remaining; }
    int CurrentGrains() const { return SegmentOrNone(CurrentSegment()).grains; }
    float CurrentFill() const;
    ColorType NextColor() const { return SegmentOrNone(FirstWithDiru(CurrentSegment() + 1)).color; }
    /// Reads the gauge from the pipe's grain counts.
    void Refresh();

    Event<FloorPipeModel&> Sunk;

private:
    friend class FloorPipeSystem;

    struct Segment
    {
        ColorType color = ColorType::None;
        int grains = 0;
        int remaining = 0;
    };

    int FirstWithDiru(int fromIndex) const;
    Segment SegmentOrNone(int index) const { return index < 0 ? Segment{} : _segments[index]; }
    bool TrySink();
    void RaiseSunk() { Sunk.Raise(*this); }

    FloorPipeSpec _spec;
    std::shared_ptr<PipeModel> _pipe;
    std::vector<Segment> _segments;
    bool _isSunk = false;
};

/// Keeps the cell of every floor pipe blocked until the pipe sinks.
class FloorPipeSystem
{
public:
    FloorPipeSystem(const PipeSystem& pipes, BoardGrid& board);

    const std::vector<std::shared_ptr<FloorPipeModel>>& Pipes() const { return _pipes; }
    bool HasAny() const { return !_pipes.empty(); }
    /// False for an id that names no floor pipe.
    bool IsSunk(std::string_view pipeId) const;
    /// Frees the cells of all emptied pipes before any of them raises its event.
    void Step();

private:
    BoardGrid& _board;
    std::vector<std::shared_ptr<FloorPipeModel>> _pipes;
};
} // namespace Pourwell::Core
