/*
 * Moves grains from frames to containers, step by step. Contacts are kept sorted per container, so
 * that Serve can cut each list into runs that read the same area. Serve shares the container's
 * budget out over the runs, and Draw collects the grains and launches them as pellets, which
 * lowers the need that Serve reads for the next run. Shades and lanes come from one seeded
 * generator, so the order of containers, runs and grains decides the result.
 */
#include "simulation/items/suction_system.h"

#include "simulation/board/facing.h"

namespace Pourwell::Core
{
namespace
{
/// Orders contacts; equal ones read the same diru.
auto ScanAreaOf(const FrameContact& contact)
{
    // The tuple refers to the contact's fields instead of copying them, so it must not outlive the
    // contact.
    return std::tie(contact.MinGrainY, contact.MinGrainX, contact.MaxGrainY, contact.MaxGrainX, contact.Facing,
                    contact.ArtId, contact.PreferredAlongGrain);
}

/// The open cells of a line of the grid from the side that a container faces, between two places along it.
int OpenCellsOfLine(const DiruGrid& grid, FrameFacing side, int line, int firstAlong, int lastAlong)
{
    // A row is counted a word at a time: a frame's bottom row is read by every contact below it in every step.
    if (Facing::IsHorizontal(side))
        return grid.OpenCellsInRow(line, firstAlong, lastAlong);
    int open = 0;
    for (int along = firstAlong; along <= lastAlong; ++along)
    {
        const CellPos cell = Facing::CellAt(side, along, line);
        open += grid.IsOpen(cell.x, cell.y) ? 1 : 0;
    }
    return open;
}
} // namespace

SuctionSystem::SuctionSystem(const IFrameSet& frames, const ContainerRegistry& containers, PelletSystem& pellets,
                             const SupplyRules& supply, int seed)
    : _frames(frames), _containers(containers), _pellets(pellets), _supply(supply), _rng(seed)
{
}

// Grains on their way count as collected. The reach grows linearly from the start percentage to a
// full container: were Start 80 and Widest 4, a container that requires 200 and has 180 would get
// (18000 - 16000) * 4 / (200 * 20) = 2.
int SuctionSystem::CompletionAssistExpansion(const ContainerModel& container, int pending)
{
    constexpr int Start = GameConfig::CompletionSuctionAssistStartPercent;
    constexpr int Widest = GameConfig::CompletionSuctionAssistExpansionGrains;
    const int64_t required = container.Required();
    const int64_t beyondStart = (int64_t{container.Collected()} + pending) * 100 - required * Start;
    const int64_t span = required * (100 - Start);
    // This and the full case return before the division, so a span of zero is never divided by.
    if (beyondStart < 1)
        return 0;
    return beyondStart >= span ? Widest : static_cast<int>(beyondStart * Widest / span);
}

int SuctionSystem::NearestLineOpenWidth(const DiruGrid& grid, const FrameContact& contact)
{
    const FrameFacing side = contact.Facing;
    // The area may stick out of the grid, above all once Draw has widened it. If no line of it
    // lies inside, last falls below first and the loop does not run.
    const CellPos min{std::max(contact.MinGrainX, 0), std::max(contact.MinGrainY, 0)};
    const CellPos max{std::min(contact.MaxGrainX, grid.Width() - 1), std::min(contact.MaxGrainY, grid.Height() - 1)};
    const int first = Facing::LineOf(side, min);
    const int last = Facing::LineOf(side, max);
    for (int depth = 0; depth <= last - first; ++depth)
    {
        // A container on the high side meets the last line first, so the search runs backwards
        // from there.
        const int line = Facing::IsHighSide(side) ? last - depth : first + depth;
        if (const int open = OpenCellsOfLine(grid, side, line, Facing::AlongOf(side, min), Facing::AlongOf(side, max));
            open > 0)
            return open;
    }
    return 0;
}

void SuctionSystem::SetContact(int containerId, int minGx, int maxGx)
{
    _contacts[containerId] = {
        {.MinGrainX = minGx, .MaxGrainX = maxGx, .MaxGrainY = GameConfig::SuctionDepthGrains - 1}};
}

void SuctionSystem::SetContacts(int containerId, std::span<const FrameContact> contacts)
{
    // An empty list is erased rather than stored, so that a container in the map has at least one
    // contact.
    if (contacts.empty())
    {
        ClearContact(containerId);
        return;
    }
    // An insertion sort: stable, and without the buffer that a library's would allocate in every physics step.
    std::vector<FrameContact>& sorted = _contacts[containerId];
    sorted.clear();
    for (const FrameContact& contact : contacts)
    {
        // Called only for its throw on an unknown art; Draw later dereferences the frame without a
        // check.
        _frames.Get(contact.ArtId);
        // Contacts with equal areas must end up side by side, as Serve finds a group by scanning
        // until the area differs.
        sorted.insert(std::ranges::upper_bound(sorted, ScanAreaOf(contact), {}, ScanAreaOf), contact);
    }
}

void SuctionSystem::ClearContact(int containerId)
{
    // The last assist tick stays, so letting go and touching again does not shorten the wait for
    // the next assist.
    _contacts.erase(containerId);
}

int SuctionSystem::Step(const std::set<int>& enabledContainers)
{
    // Counts every step, also those that serve nobody, since the assist interval is measured in
    // it.
    ++_tick;
    int taken = 0;
    // The map goes by ascending id, so where two containers want the same grains, the lower id
    // draws first.
    for (const auto& [id, contacts] : _contacts)
    {
        const ContainerModel* container = _containers.Find(id);
        if (container && enabledContainers.contains(id) && container->CanReceiveDiru())
            taken += Serve(*container, contacts);
    }
    return taken;
}

int SuctionSystem::Serve(const ContainerModel& container, std::span<const FrameContact> contacts)
{
    int expansion = CompletionAssistExpansion(container, _pellets.PendingFor(container.Id()));
    // Asked only when there is a reach to grant, because asking starts the interval anew.
    if (expansion > 0 && !TryBeginAssistTick(container.Id()))
        expansion = 0;

    int taken = 0;
    while (!contacts.empty())
    {
        const auto differs = [&](const FrameContact& each) { return ScanAreaOf(each) != ScanAreaOf(contacts.front()); };
        const std::span<const FrameContact> group(contacts.begin(), std::ranges::find_if(contacts, differs));

        // What is left of the budget is shared evenly among the contacts that have not had their turn.
        const int available = std::min(_pellets.NeedOf(container), GameConfig::SuctionPerTick - taken);
        if (available < 1)
            break;
        // With 10 available for three contacts, two of which form this group, want is min(10, 4 *
        // 2) = 8. If the group finds only 5, the other 5 pass to the last contact.
        const int want = std::min(available, CeilDivide(available, CountOf(contacts)) * CountOf(group));
        taken += Draw(container, group, want, expansion);
        contacts = contacts.subspan(group.size());
    }
    return taken;
}

int SuctionSystem::Draw(const ContainerModel& container, std::span<const FrameContact> group, int want, int expansion)
{
    FrameContact area = group.front();
    // Returning 0 leaves the budget whole for the groups that follow.
    if (_supply.IsSourceGlassed(area.ArtId) || _supply.IsFrameUnavailable(area.ArtId) ||
        !_supply.IsSourceReachable(container.Id(), area.ArtId))
        return 0;
    area.MinGrainY -= expansion;
    area.MaxGrainY += expansion;

    IFrame& frame = *_frames.Get(area.ArtId);
    // A draw takes at most as many grains as the nearest line with open cells has, even when the
    // area is deeper: 8 wanted with 3 cells open there become 3.
    want = std::min(want, NearestLineOpenWidth(frame.Grid(), area));
    if (want == 0)
        return 0;
    _samples.clear();
    frame.Collect(container.CurrentColor(), area.MinGrainX, area.MaxGrainX, area.MinGrainY, area.MaxGrainY, want,
                  &_samples, 1, area.Facing, area.PreferredAlongGrain);
    // The width above counts open cells of whatever colour, while Collect is asked for one colour,
    // so it can still find nothing.
    if (_samples.empty())
        return 0;

    // The pellets differ only in where they start, their shade and their lane; they share one clock.
    const std::span<Pellet> launched = _pellets.SpawnMany(CountOf(_samples),
                                                          {.SourceArtId = area.ArtId,
                                                           .TargetContainerId = container.Id(),
                                                           .Color = container.CurrentColor(),
                                                           .Facing = area.Facing},
                                                          {.flightSeconds = GameConfig::PelletFlightSeconds});
    const int width = container.Interior().Width();
    _rng.InRun([&](SeededDraws::Run& random) {
        // The grains are dealt to the group's contacts in turn.
        size_t contact = 0;
        for (size_t grain = 0; grain < launched.size(); ++grain)
        {
            Pellet& pellet = launched[grain];
            pellet.Start = _samples[grain];
            // The shade is drawn before the lane; a replay depends on that order.
            pellet.Shade = DrawPelletShade(random);
            pellet.Lane = static_cast<int16_t>(PickLane(random, group[contact], width));
            contact = contact + 1 == group.size() ? 0 : contact + 1;
        }
    });
    return CountOf(launched);
}

// Grants and records in one go. The first call for a container inserts the current tick and
// succeeds; with an interval of 3, a grant at tick 10 would bar ticks 11 and 12.
bool SuctionSystem::TryBeginAssistTick(int containerId)
{
    const auto [last, isFirst] = _lastAssistTick.try_emplace(containerId, _tick);
    if (!isFirst && _tick - last->second < GameConfig::CompletionSuctionAssistIntervalTicks)
        return false;
    last->second = _tick;
    return true;
}

int SuctionSystem::PickLane(SeededDraws::Run& random, const FrameContact& contact, int width)
{
    // The contact's range is inclusive and is cut to the container's width. If nothing of it
    // remains, the whole width is used.
    const int highest = std::min(contact.MaxEntryLane, width - 1);
    if (contact.HasEntryLaneRange() && contact.MinEntryLane <= highest)
        return random.Next(contact.MinEntryLane, highest + 1);
    const int lane = random.Next(0, width);
    // Sideways contacts take the lower of two draws, which favours low lanes: with a width of 4,
    // lane 0 comes up 7 times in 16 instead of 4. The second draw also moves the generator on, so
    // the number of draws depends on the facing.
    return Facing::IsHorizontal(contact.Facing) ? lane : std::min(lane, random.Next(0, width));
}
} // namespace Pourwell::Core
