/*
 * Lets grains run from regions and pipes into the containers until the board comes to rest, and
 * measures what a state still needs or offers. Resolve repeats passes of Flow over one state: a
 * pass lets the gimmick rules advance, then feeds the containers in index order. A full stage is
 * reported to the model, whose rules may change the state in turn, so another pass follows until
 * one changes nothing.
 */
#include "authoring/planner/flow_resolver.h"

#include "levels/model/game_config.h"

#include <numeric>

namespace Pourwell::Authoring
{
namespace
{
constexpr std::uint8_t Done = PlanState::Filled | PlanState::Inert;

/// Visits the segments of a pipe from which the colour can be taken.
template <typename Visit>
void ForEachReachableSegment(const PlanState& state, int pipe, ColorType color, PipeFlowMode mode, Visit visit)
{
    for (int segment = state.FirstSegment(pipe); segment < state.EndSegment(pipe); ++segment)
    {
        // Drained segments are skipped, so the front of a pipe is its first segment that still
        // holds grains.
        if (state.PipeRemaining[segment] == 0)
            continue;
        // In Ordered mode another colour blocks all that lies behind it. With red 0, blue 3, red
        // 2, a red container gets nothing when Ordered, and reaches the last 2 when Unordered.
        if (state.Segments->PipeSegmentColor[segment] == color)
            visit(segment);
        else if (mode == PipeFlowMode::Ordered)
            return;
    }
}

/// The flow on one state.
class Flow
{
public:
    Flow(const PlanModel& model, PlanState& state, PipeFlowMode mode)
        : _model(model), _board(model.Static()), _state(state), _mode(mode)
    {
    }

    /// Returns whether anything changed.
    bool RunPass()
    {
        bool changed = _model.Advance(_state);
        // Containers that share a source are served by index, so when grains run short the lower
        // index gets them first.
        for (int container = 0; container < _state.ContainerCount(); ++container)
        {
            if (_model.CanReceive(_state, container))
                changed |= Feed(container);
        }
        return changed;
    }

private:
    // Returns whether the container gained grains or completed a stage. At most one stage
    // completes per call; the next one is fed in a later pass, which the returned true brings
    // about.
    bool Feed(int container)
    {
        const int before = Need(container);
        if (before > 0 && _state.Has(container, PlanState::OnBoard) && _state.Has(container, PlanState::Touched))
        {
            for (const int region : _board.ContactRegions(container, _state.Origins[container]))
                Draw(container, region);
        }
        // Contact and touch no longer matter here. The container draws from the whole board, but
        // Draw still checks permission and open sources.
        if (IsNearlyFull(container))
        {
            for (int region = 0; region < _board.RegionCount(); ++region)
            {
                // Merged regions share one stock, so visiting their root is enough.
                if (_state.Root(region) == region)
                    Draw(container, region);
            }
        }
        if (Need(container) > 0)
            return Need(container) < before;
        CompleteStage(container);
        return true;
    }

    // Computed afresh at each use, because every draw raises Collected and so lowers the need.
    int Need(int container) const { return _board.Outstanding(_state, container); }

    /// From here on the game finishes the container from any frame.
    bool IsNearlyFull(int container) const
    {
        // The 64-bit type keeps the product with 100 from overflowing. With a threshold of 90, 45
        // grains of 50 are enough: 4500 against 50 * 90 = 4500.
        const std::int64_t collected = _state.Collected[container];
        return collected * 100 >= (collected + Need(container)) * Core::GameConfig::AutoCompleteFillPercent;
    }

    /// The pipes that feed the region are emptied before the region itself.
    void Draw(int container, int region)
    {
        if (Need(container) < 1 || !_board.MayDrawFrom(container, region) ||
            !_model.IsSourceOpen(_state, PlanSource::Art(_board.RegionArt[region])))
            return;
        const ColorType color = _board.CurrentColor(_state, container);
        const int root = _state.Root(region);
        for (int pipe = 0; pipe < CountOf(_board.Pipes); ++pipe)
        {
            // A pipe counts if its region has been merged with this one, even when the indices
            // differ.
            if (_state.Root(_board.Pipes[pipe].Region) == root && _model.IsSourceOpen(_state, PlanSource::Pipe(pipe)))
                TakeFromPipe(container, pipe, color);
        }
        // The need is read again, after the pipes have given their share, and may be 0 by now.
        _state.Collected[container] += _state.Take(root, color, Need(container));
    }

    void TakeFromPipe(int container, int pipe, ColorType color)
    {
        // The need shrinks between segments. A need of 5 on segments of 3 and 4 takes 3, then 2,
        // and leaves 2 in the second.
        ForEachReachableSegment(_state, pipe, color, _mode, [&](int segment) {
            const int taken = std::min(Need(container), _state.PipeRemaining[segment]);
            _state.PipeRemaining[segment] -= taken;
            _state.Collected[container] += taken;
        });
    }

    void CompleteStage(int container)
    {
        if (_state.Stage[container] < CountOf(_board.Containers[container].StageColors) - 1)
        {
            // Stage and count change before the rules are told, so they see the new stage with
            // nothing collected.
            ++_state.Stage[container];
            _state.Collected[container] = 0;
            _model.NotifyStageAdvanced(_state, container);
            return;
        }
        _state.Set(container, PlanState::Filled, true);
        _state.Set(container, PlanState::OnBoard, false);
        // The rules must still see where it stood.
        _model.NotifyFilled(_state, container);
        _state.Origins[container] = PlanState::Gone;
    }

    const PlanModel& _model;
    const PlanStatic& _board;
    PlanState& _state;
    PipeFlowMode _mode;
};
} // namespace

// Ends only after a pass without changes, so each rule's Advance must return false once it has
// nothing left to do.
void FlowResolver::Resolve(const PlanModel& model, PlanState& state, PipeFlowMode mode)
{
    Flow flow(model, state, mode);
    bool changed = true;
    while (changed)
        changed = flow.RunPass();
}

PlanState FlowResolver::Resolved(const PlanModel& model, PlanState state, PipeFlowMode mode)
{
    Resolve(model, state, mode);
    return state;
}

bool FlowResolver::IsSolved(const PlanState& state)
{
    // Stone counts as done along with filled containers. A board without containers is solved.
    return std::ranges::all_of(state.Flags, [](std::uint8_t flags) { return (flags & Done) != 0; });
}

int FlowResolver::RemainingDemand(const PlanStatic& board, const PlanState& state)
{
    int demand = 0;
    for (int container = 0; container < state.ContainerCount(); ++container)
    {
        if (state.Has(container, Done))
            continue;
        const std::vector<int>& required = board.Containers[container].StageRequired;
        // Counts the current stage in full, then subtracts what it has collected. Stages of 10, 20
        // and 30, at index 1 with 5 collected, give 20 + 30 - 5 = 45.
        demand += std::accumulate(required.begin() + state.Stage[container], required.end(), 0);
        demand -= state.Collected[container];
    }
    return demand;
}

int FlowResolver::AvailableAt(const PlanState& state, const PlanStatic& board, int region, ColorType color,
                              PipeFlowMode mode)
{
    const int root = state.Root(region);
    int available = state.Available(root, color);
    for (int pipe = 0; pipe < CountOf(board.Pipes); ++pipe)
    {
        // Uses the same visit as the real draw, so in Ordered mode grains behind another colour
        // are not counted.
        if (state.Root(board.Pipes[pipe].Region) == root)
            ForEachReachableSegment(state, pipe, color, mode,
                                    [&](int segment) { available += state.PipeRemaining[segment]; });
    }
    return available;
}
} // namespace Pourwell::Authoring
