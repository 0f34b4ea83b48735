/*
 * Counts and takes grains of one colour, either from a single frame or from a set of frames and
 * their pipes. The constructor fixes which: with _frame set, collections and counts over the
 * frames skip the filters and the order. Otherwise counting and taking share IsAllowed, and
 * TakeFromSources asks the frames in order and then the pipes, while a callback from each public
 * method records the grains. _positions and _orderedEntries are scratch buffers reused between
 * calls, so collections on one object must not overlap.
 */
#include "simulation/frames/frame_diru_source.h"

namespace Pourwell::Core
{
namespace
{
int CollectWholeGrid(DiruGrid& grid, ColorType color, int count, std::vector<CellPos>& samples)
{
    return grid.CollectFromBottom(color, count, samples);
}
} // namespace

// _frames stays null here, so code that walks its entries has to test _frame first.
FrameDiruSource::FrameDiruSource(IFrame& frame) : _frame(&frame) {}

// The pipes may be null and the tests empty: each is checked before use, and an empty test refuses
// nothing.
FrameDiruSource::FrameDiruSource(IFrameSet& frames, ArtTest isSourceBlocked, PipeSystem* pipes,
                                 ArtTest isSourceUnavailable, PipeSystem::PipeTest isPipeUnavailable)
    : _frames(&frames), _pipes(pipes), _isSourceBlocked(std::move(isSourceBlocked)),
      _isSourceUnavailable(std::move(isSourceUnavailable)), _isPipeUnavailable(std::move(isPipeUnavailable))
{
}

bool FrameDiruSource::IsReachable(const ArtTest& isReachable, const std::string& artId)
{
    return !isReachable || isReachable(artId);
}

int FrameDiruSource::CollectWholeFrame(IFrame& frame, ColorType color, int count, std::vector<CellPos>& samples)
{
    return CollectWholeGrid(frame.Grid(), color, count, samples);
}

bool FrameDiruSource::IsBlocked(const std::string& artId) const
{
    // An empty id is never blocked, whereas IsUnavailable does pass it to its test.
    return !artId.empty() && _isSourceBlocked && _isSourceBlocked(artId);
}

bool FrameDiruSource::IsUnavailable(const std::string& artId) const
{
    return _isSourceUnavailable && _isSourceUnavailable(artId);
}

bool FrameDiruSource::IsPipeUnavailable(const PipeModel& pipe) const
{
    // A pipe goes out of play with the art it targets, whatever its own test says.
    return IsUnavailable(pipe.Spec().TargetArtId) || (_isPipeUnavailable && _isPipeUnavailable(pipe));
}

int FrameDiruSource::CountOf(ColorType color, const ArtTest& isReachable) const
{
    return CountAllowed(color, isReachable, false);
}

int FrameDiruSource::CountOfAll(ColorType color, const ArtTest& isReachable) const
{
    return CountAllowed(color, isReachable, true);
}

int FrameDiruSource::CountOfPipes(ColorType color, const ArtTest& isReachable, bool includeBlocked) const
{
    if (!_pipes)
        return 0;
    int count = 0;
    for (const auto& pipe : _pipes->Pipes())
    {
        if (IsAllowed(*pipe, isReachable, includeBlocked))
            count += pipe->CountOf(color);
    }
    return count;
}

// Each source is asked only for what is still wanted: of 10 grains, a first frame that yields 6
// leaves 4 for the next. The callback must return the number it really took, or later sources are
// asked for too many or too few.
template <typename Take>
int FrameDiruSource::TakeFromSources(int count, const ArtTest& isReachable, const SourceOrder& sourceOrder, Take take)
{
    if (count < 1)
        return 0;
    if (_frame)
        return take(_frame->Grid(), count, FrameSourceSample{});

    OrderEntries(sourceOrder);
    int taken = 0;
    for (const FrameEntry* entry : _orderedEntries)
    {
        if (taken < count && IsAllowed(entry->ArtId, isReachable, false))
            taken += take(entry->Frame->Grid(), count - taken, FrameSourceSample{.ArtId = entry->ArtId});
    }
    // Once the frames have met the count, this passes 0 and no pipe is drawn from.
    return taken + TakeFromPipes(count - taken, isReachable, take);
}

template <typename Take>
int FrameDiruSource::TakeFromPipes(int count, const ArtTest& isReachable, Take take)
{
    if (!_pipes)
        return 0;
    int taken = 0;
    for (const auto& pipe : _pipes->Pipes())
    {
        // Comparing before the call also covers a count of zero or less, which CollectFromPipes
        // does not filter out.
        if (taken < count && IsAllowed(*pipe, isReachable, false))
            taken += take(pipe->Grid(), count - taken,
                          FrameSourceSample{.ArtId = pipe->Spec().TargetArtId, .PipeId = pipe->Id()});
    }
    return taken;
}

int FrameDiruSource::Collect(ColorType color, int count, std::vector<FrameSourceSample>& outSamples,
                             const ArtTest& isReachable, const SourceOrder& sourceOrder)
{
    // Cleared before the count is looked at, so a request for nothing still empties the list.
    outSamples.clear();
    return TakeFromSources(count, isReachable, sourceOrder, [&](DiruGrid& grid, int left, FrameSourceSample origin) {
        return Take(grid, color, left, std::move(origin), outSamples);
    });
}

int FrameDiruSource::CollectRuns(ColorType color, int count, std::vector<CellPos>& outPositions,
                                 std::vector<FrameSourceRun>& outRuns, const ArtTest& isReachable)
{
    outPositions.clear();
    outRuns.clear();
    return TakeFromSources(count, isReachable, {}, [&](DiruGrid& grid, int left, FrameSourceSample origin) {
        // The grid appends to the shared list, so its size beforehand is where the run starts:
        // sources yielding 6 and 4 give runs of 6 from 0 and 4 from 6. A source that yields
        // nothing leaves no run.
        const auto first = static_cast<int>(outPositions.size());
        const int taken = CollectWholeGrid(grid, color, left, outPositions);
        if (taken > 0)
            outRuns.push_back({std::move(origin.ArtId), std::move(origin.PipeId), first, taken});
        return taken;
    });
}

int FrameDiruSource::CollectFromPipes(ColorType color, int count, std::vector<FrameSourceSample>& outSamples,
                                      const ArtTest& isReachable)
{
    return TakeFromPipes(count, isReachable, [&](DiruGrid& grid, int left, FrameSourceSample origin) {
        return Take(grid, color, left, std::move(origin), outSamples);
    });
}

bool FrameDiruSource::IsAllowed(const std::string& artId, const ArtTest& isReachable, bool includeBlocked) const
{
    // The caller's reachability test comes last and is asked only about arts that passed the
    // others.
    return (includeBlocked || !IsBlocked(artId)) && !IsUnavailable(artId) && IsReachable(isReachable, artId);
}

bool FrameDiruSource::IsAllowed(const PipeModel& pipe, const ArtTest& isReachable, bool includeBlocked) const
{
    return !IsPipeUnavailable(pipe) && IsAllowed(pipe.Spec().TargetArtId, isReachable, includeBlocked);
}

int FrameDiruSource::CountAllowed(ColorType color, const ArtTest& isReachable, bool includeBlocked) const
{
    // A single frame ignores the reachability test and includeBlocked, just as taking from it
    // does.
    if (_frame)
        return _frame->CountOf(color);
    int count = CountOfPipes(color, isReachable, includeBlocked);
    for (const FrameEntry& entry : _frames->Entries())
    {
        if (IsAllowed(entry.ArtId, isReachable, includeBlocked))
            count += entry.Frame->CountOf(color);
    }
    return count;
}

void FrameDiruSource::OrderEntries(const SourceOrder& sourceOrder)
{
    // Inserting in order keeps ties in place without the buffer that std::stable_sort allocates.
    const auto comesFirst = [&](const FrameEntry* a, const FrameEntry* b) {
        // Without an order no entry precedes another, so each is appended and the set's own order
        // stands.
        return sourceOrder && sourceOrder(*a, *b);
    };
    _orderedEntries.clear();
    for (const FrameEntry& entry : _frames->Entries())
        _orderedEntries.insert(std::ranges::upper_bound(_orderedEntries, &entry, comesFirst), &entry);
}

int FrameDiruSource::Take(DiruGrid& grid, ColorType color, int count, FrameSourceSample origin,
                          std::vector<FrameSourceSample>& outSamples)
{
    // Collecting appends, so positions left from the previous source would be recorded again under
    // this origin.
    _positions.clear();
    const int taken = CollectWholeGrid(grid, color, count, _positions);
    for (const CellPos position : _positions)
    {
        origin.Position = position;
        outSamples.push_back(origin);
    }
    return taken;
}
} // namespace Pourwell::Core
