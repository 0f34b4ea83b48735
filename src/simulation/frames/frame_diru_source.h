#pragma once

#include "simulation/frames/pipe_system.h"

namespace Pourwell::Core
{
/// Where a grain was taken from.
struct FrameSourceSample
{
    /// The frame's art, or the pipe's target; empty for a single-frame source.
    std::string ArtId;
    /// In the pipe's grid when PipeId is set, else in the frame's.
    CellPos Position;
    /// Empty for a frame's grain.
    std::string PipeId;
};

/// Grains taken from one source: the positions from First on, in the list of a collection.
struct FrameSourceRun
{
    /// As in FrameSourceSample.
    std::string ArtId;
    std::string PipeId;
    int First = 0;
    int Count = 0;
};

/// All the diru that an item may pull from anywhere on the board. The frames and pipes must outlive the source.
class FrameDiruSource
{
public:
    using ArtTest = std::function<bool(const std::string& artId)>;
    /// Whether the first frame is to be drawn from before the second.
    using SourceOrder = std::function<bool(const FrameEntry&, const FrameEntry&)>;

    explicit FrameDiruSource(IFrame& frame);
    /// A blocked art's diru exists but may not be taken now; an unavailable art or pipe is out of play.
    FrameDiruSource(IFrameSet& frames, ArtTest isSourceBlocked, PipeSystem* pipes = nullptr,
                    ArtTest isSourceUnavailable = {}, PipeSystem::PipeTest isPipeUnavailable = {});

    static bool IsReachable(const ArtTest& isReachable, const std::string& artId);
    /// Takes grains from the bottom row upward and appends their positions.
    static int CollectWholeFrame(IFrame& frame, ColorType color, int count, std::vector<CellPos>& samples);

    bool IsBlocked(const std::string& artId) const;
    bool IsUnavailable(const std::string& artId) const;
    bool IsPipeUnavailable(const PipeModel& pipe) const;

    /// What could be taken now.
    int CountOf(ColorType color, const ArtTest& isReachable = {}) const;
    /// The same with the blocked arts.
    int CountOfAll(ColorType color, const ArtTest& isReachable = {}) const;
    int CountOfPipes(ColorType color, const ArtTest& isReachable, bool includeBlocked) const;

    /// Takes from the frames and then from the pipes, and replaces outSamples with one sample per grain.
    int Collect(ColorType color, int count, std::vector<FrameSourceSample>& outSamples, const ArtTest& isReachable = {},
                const SourceOrder& sourceOrder = {});
    /// The same, with the positions in one list and each source named once: for a collection of a whole board.
    int CollectRuns(ColorType color, int count, std::vector<CellPos>& outPositions,
                    std::vector<FrameSourceRun>& outRuns, const ArtTest& isReachable = {});
    /// Appends to outSamples.
    int CollectFromPipes(ColorType color, int count, std::vector<FrameSourceSample>& outSamples,
                         const ArtTest& isReachable);

private:
    bool IsAllowed(const std::string& artId, const ArtTest& isReachable, bool includeBlocked) const;
    bool IsAllowed(const PipeModel& pipe, const ArtTest& isReachable, bool includeBlocked) const;
    int CountAllowed(ColorType color, const ArtTest& isReachable, bool includeBlocked) const;
    void OrderEntries(const SourceOrder& sourceOrder);
    /// Calls take(grid, count, origin) for each source in the order of a collection, and returns what they took.
    template <typename Take>
    int TakeFromSources(int count, const ArtTest& isReachable, const SourceOrder& sourceOrder, Take take);
    template <typename Take>
    int TakeFromPipes(int count, const ArtTest& isReachable, Take take);
    /// The samples are copies of origin with the grains' positions.
    int Take(DiruGrid& grid, ColorType color, int count, FrameSourceSample origin,
             std::vector<FrameSourceSample>& outSamples);

    IFrame* _frame = nullptr;
    IFrameSet* _frames = nullptr;
    PipeSystem* _pipes = nullptr;
    ArtTest _isSourceBlocked;
    ArtTest _isSourceUnavailable;
    PipeSystem::PipeTest _isPipeUnavailable;
    std::vector<CellPos> _positions;
    std::vector<const FrameEntry*> _orderedEntries;
};
} // namespace Pourwell::Core
