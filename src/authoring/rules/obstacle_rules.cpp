/*
 * Blocks cells with garages, barricades, rocket docks and floor pipes, and with a garage also the
 * containers, arts and pipes inside. The first three count fills in PlanState counters and turn
 * them into flags through ApplyFlags, which has to follow any change that alters what is blocked.
 * Fills of sealed containers do not count for them. Floor pipes need no counter: their flag
 * follows the grains left in the pipe, and Advance clears it.
 */
#include "authoring/rules/obstacle_rules.h"

namespace Pourwell::Authoring
{
namespace
{
/// The back and the front.
constexpr int RocketCells = 2;

void SetShutter(PlanState& state, const PlanGarageFacts& garage, bool isClosed)
{
    const std::uint8_t sourceFlags = isClosed ? PlanState::SourceSealed : 0;
    state.SetCells(garage.Cells, PlanState::GarageClosed, isClosed);
    for (const int container : garage.Containers)
        state.Set(container, PlanState::Sealed, isClosed);
    // Arts and pipes get their whole flag value replaced, whereas cells and containers have a
    // single named flag switched.
    for (const int art : garage.Arts)
        state.ArtFlags[art] = sourceFlags;
    for (const int pipe : garage.Pipes)
        state.PipeFlags[pipe] = sourceFlags;
}

bool HoldsDiru(const PlanState& state, int pipe)
{
    const auto segments = state.PipeRemaining.begin();
    // The segments of all pipes share one list; EndSegment is one past the pipe's last.
    return std::any_of(segments + state.FirstSegment(pipe), segments + state.EndSegment(pipe),
                       [](int grains) { return grains > 0; });
}
} // namespace

void GarageRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    _static = setup.Static.get();
    _garages = setup.Garages;
    // One counter per unlit slot, or a single one for a garage that just counts fills.
    for (const PlanGarageFacts& garage : _garages)
        _counters.emplace_back(layout, std::max(CountOf(garage.UnlitSlots), 1));
}

void GarageRule::WriteInitial(const PlanSetup&, PlanState& state) const
{
    for (int garage = 0; garage < CountOf(_garages); ++garage)
    {
        const PlanGarageFacts& facts = _garages[garage];
        // A garage with slots starts each counter at 1, one without starts at Remaining. The lower
        // bound of 1 gives a garage that is not open something to count down even if Remaining is
        // 0.
        const int fillsPerCounter = facts.UnlitSlots.empty() ? std::max(facts.Remaining, 1) : 1;
        std::ranges::fill(_counters[garage].In(state), facts.IsOpen ? 0 : fillsPerCounter);
    }
    ApplyFlags(state);
}

bool GarageRule::CanMove(const PlanState& state, int container) const
{
    return !state.Has(container, PlanState::Sealed);
}

bool GarageRule::IsSourceOpen(const PlanState& state, PlanSource source) const
{
    return ((source.IsPipe ? state.PipeFlags : state.ArtFlags)[source.Index] & PlanState::SourceSealed) == 0;
}

void GarageRule::OnContainerFilled(PlanState& state, int container) const
{
    if (state.Has(container, PlanState::Sealed))
        return;
    const std::vector<ColorType>& stages = _static->Containers[container].StageColors;
    bool anyOpened = false;
    for (int garage = 0; garage < CountOf(_garages); ++garage)
    {
        if (!IsClosed(state, garage))
            continue;
        // A container without stage colours counts as ColorType::None, which still lowers a garage
        // that has no colour of its own.
        CountFill(state, garage, stages.empty() ? ColorType::None : stages.front());
        anyOpened |= !IsClosed(state, garage);
    }
    if (anyOpened)
        ApplyFlags(state);
}

// Expects a closed garage, since the single counter is lowered without a check for 0.
void GarageRule::CountFill(PlanState& state, int garage, ColorType color) const
{
    const PlanGarageFacts& facts = _garages[garage];
    const std::span<int> counters = _counters[garage].In(state);
    if (facts.UnlitSlots.empty() && (facts.Color == ColorType::None || facts.Color == color))
        --counters.front();
    for (int slot = 0; slot < CountOf(facts.UnlitSlots); ++slot)
    {
        if (counters[slot] > 0 && facts.UnlitSlots[slot] == color)
        {
            // One fill lights one slot. If two slots share a colour, the first fill clears the
            // first, and the second fill passes over it to clear the other.
            counters[slot] = 0;
            return;
        }
    }
}

void GarageRule::ApplyFlags(PlanState& state) const
{
    // In two rounds, so that a closed garage wins where two overlap.
    for (const PlanGarageFacts& garage : _garages)
        SetShutter(state, garage, false);
    for (int garage = 0; garage < CountOf(_garages); ++garage)
    {
        if (IsClosed(state, garage))
            SetShutter(state, _garages[garage], true);
    }
}

void BarricadeRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    _barricades = setup.Barricades;
    _remaining = {layout, CountOf(_barricades)};
}

void BarricadeRule::WriteInitial(const PlanSetup&, PlanState& state) const
{
    std::ranges::transform(_barricades, _remaining.In(state).begin(), &PlanBarricadeFacts::Remaining);
    ApplyFlags(state);
}

void BarricadeRule::OnContainerFilled(PlanState& state, int container) const
{
    if (state.Has(container, PlanState::Sealed))
        return;
    // Stops at 0, since fills go on after a barricade is gone.
    for (int& remaining : _remaining.In(state))
        remaining = std::max(remaining - 1, 0);
    ApplyFlags(state);
}

void BarricadeRule::ApplyFlags(PlanState& state) const
{
    for (int barricade = 0; barricade < CountOf(_barricades); ++barricade)
    {
        const std::vector<int>& cells = _barricades[barricade].Cells;
        const int remaining = _remaining.In(state)[barricade];
        // The position equal to remaining is blocked too. With 5 cells and 3 remaining, positions
        // 0 to 3 are blocked; at 1 still 0 and 1, and the next fill frees both together.
        for (int position = 0; position < CountOf(cells); ++position)
            state.SetCell(cells[position], PlanState::BarricadeCell, remaining > 0 && position <= remaining);
    }
}

void RocketDockRule::Initialize(const PlanSetup& setup, PlanStateLayout& layout)
{
    _rockets = setup.RocketDocks;
    _back = {layout, CountOf(_rockets)};
}

void RocketDockRule::WriteInitial(const PlanSetup&, PlanState& state) const
{
    std::ranges::transform(_rockets, _back.In(state).begin(), &PlanRocketDockFacts::BackIndex);
    ApplyFlags(state);
}

void RocketDockRule::OnContainerFilled(PlanState& state, int container) const
{
    if (state.Has(container, PlanState::Sealed))
        return;
    for (int rocket = 0; rocket < CountOf(_rockets); ++rocket)
    {
        // A docked rocket stays where it is, so its back never runs on past the dock.
        if (!IsDocked(state, rocket))
            ++_back.In(state)[rocket];
    }
    ApplyFlags(state);
}

bool RocketDockRule::IsDocked(const PlanState& state, int rocket) const
{
    // Docked once the back reaches the last cell but one, with the front on the last: position 4
    // on a route of 6 cells.
    return _back.In(state)[rocket] >= CountOf(_rockets[rocket].Cells) - RocketCells;
}

void RocketDockRule::ApplyFlags(PlanState& state) const
{
    for (int rocket = 0; rocket < CountOf(_rockets); ++rocket)
    {
        const std::vector<int>& route = _rockets[rocket].Cells;
        // Until it docks, a rocket blocks its own cells and the whole route ahead. On 6 cells with
        // the back at 3, positions 3 to 5 are blocked; the next fill docks it at 4 and frees the
        // entire route.
        const int firstBlocked = IsDocked(state, rocket) ? CountOf(route) : _back.In(state)[rocket];
        for (int position = 0; position < CountOf(route); ++position)
            state.SetCell(route[position], PlanState::RocketDockCell, position >= firstBlocked);
    }
}

void FloorPipeRule::WriteInitial(const PlanSetup&, PlanState& state) const
{
    for (const PlanFloorPipeFacts& pipe : _pipes)
        state.SetCell(pipe.Cell, PlanState::FloorPipeCell, HoldsDiru(state, pipe.Pipe));
}

bool FloorPipeRule::Advance(PlanState& state) const
{
    bool changed = false;
    for (const PlanFloorPipeFacts& pipe : _pipes)
    {
        // Testing the flag first makes each pipe report its emptying once, so a further call
        // without news returns false. Advance never sets the flag again.
        if (state.CellHas(pipe.Cell, PlanState::FloorPipeCell) && !HoldsDiru(state, pipe.Pipe))
        {
            state.SetCell(pipe.Cell, PlanState::FloorPipeCell, false);
            changed = true;
        }
    }
    return changed;
}
} // namespace Pourwell::Authoring
