/*
 * Turns a live session into the planner's terms: a static part built once and shared, and a state
 * written afresh by each projection. Creation first checks that the board can be represented and
 * that ids equal indices, since the later steps index by id. A projection appends one entry per
 * container to parallel arrays, then adds frames and pipes, and hands the setup to GimmickFacts
 * last. Marks for removed and touched containers are kept here and blended in with what the
 * session reports.
 */
#include "authoring/replay/session_projector.h"

#include "authoring/replay/gimmick_facts.h"
#include "base/format.h"
#include "simulation/gimmicks/wall_system.h"
#include "simulation/session/game_session.h"

#include <numeric>

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
// ArtAllowed follows the order of artIds, so an art index can be used on it directly.
PlanContainerInfo DescribeContainer(const GameSession& session, const ContainerModel& container,
                                    const std::vector<std::string>& artIds)
{
    PlanContainerInfo info{.Id = container.Id(),
                           .Cells = container.Shape().Cells,
                           .Axis = container.MoveAxis().value_or(ContainerMoveAxis::None)};
    for (int stage = 0; stage < container.StageCount(); ++stage)
    {
        info.StageColors.push_back(container.StageColorAt(stage));
        info.StageRequired.push_back(container.StageRequiredAt(stage));
    }
    for (const std::string& artId : artIds)
        info.ArtAllowed.push_back(session.IsSourceReachableFor(container.Id(), artId));
    return info;
}

// The first grain of the entry band that lies in a region of the target art decides the pipe's
// region. An art that is not found and a band that meets no region end in the same exception.
PlanPipeInfo DescribePipe(const PipeModel& pipe, const DiruRegions& regions)
{
    if (const std::optional<int> art = regions.FindArt(pipe.Spec().TargetArtId))
    {
        for (const CellPos grain : pipe.Band())
        {
            if (const int region = regions.RegionAt(*art, grain); region != DiruRegions::NoRegion)
                return {pipe.Id(), *art, region};
        }
    }
    throw UnsupportedLevelException("파이프 " + pipe.Id() + "의 진입 띠가 액자 영역에 닿지 않는다");
}

/// Row by row from the bottom.
template <typename Visit>
void ForEachGrain(const DiruGrid& grid, Visit visit)
{
    for (int y = 0; y < grid.Height(); ++y)
    {
        for (int x = 0; x < grid.Width(); ++x)
        {
            // Cells without a colour are passed over as well, so they neither count as stock nor
            // break a run of colour in a pipe.
            if (const DiruCell cell = grid.Get(x, y); cell.IsDiru && cell.Color != ColorType::None)
                visit(CellPos{x, y}, cell.Color);
        }
    }
}
} // namespace

SessionProjector SessionProjector::Create(const GameSession& session)
{
    const std::optional<FrameBoundarySet>& boundaries = session.FrameBoundariesSet();
    std::string reason;
    auto contacts = BoardContactModel::TryCreate(&session.Frames(), boundaries ? &*boundaries : nullptr, reason);
    if (!contacts)
        throw UnsupportedLevelException(reason);
    // Ids serve as indices into the container list and the plan arrays, so a gap cannot be
    // accepted: ids 0 and 2 are refused at index 1.
    for (int index = 0; index < CountOf(session.Containers()); ++index)
    {
        if (const int id = session.Containers()[index]->Id(); id != index)
            throw UnsupportedLevelException(Format("컨테이너 {0}의 Id가 {1} — 인덱스와 같아야 한다", index, id));
    }
    return {session, std::move(*contacts)};
}

// The static part is built from the containers and regions, so it has to be initialised after
// them. The container list is a member of its own, which keeps the indices steady if the session's
// list changes.
SessionProjector::SessionProjector(const GameSession& session, BoardContactModel contacts)
    : _session(session), _containers(session.Containers()),
      _regions(std::make_shared<const DiruRegions>(session.Frames(), session.Walls(), std::move(contacts))),
      _static(BuildStatic())
{
}

bool SessionProjector::IsEffectivelyBroken(const WallModel& wall)
{
    return !wall.HasFreeCapacity();
}

PlanSetup SessionProjector::Project() const
{
    PlanSetup setup{.Static = _static};
    PlanState& state = setup.Initial;
    // Sized by the static part, so that an index of an art, pipe or cell is valid in both.
    state.ArtFlags.resize(_static->ArtIds.size());
    state.PipeFlags.resize(_static->Pipes.size());
    state.CellFlags.resize(_static->Playable.size());
    for (const auto& container : _containers)
    {
        ProjectContainer(*container, state);
        setup.Containers.push_back(GimmickFacts::OfContainer(_session, *container));
    }
    ProjectFrames(state);
    ProjectPipes(state);
    // Comes last because it receives a setup whose containers, frames and pipes are already
    // described.
    GimmickFacts::AddToSetup(_session, *_regions, setup);
    return setup;
}

bool SessionProjector::HasUntrackedContainers() const
{
    // Compares the shared pointers and not the ids, against the list taken at construction.
    return std::ranges::any_of(_session.Containers(), [this](const auto& container) {
        return std::ranges::find(_containers, container) == _containers.end();
    });
}

int SessionProjector::ExposedGrains(int containerIndex, CellPos origin, ColorType color) const
{
    if (color == ColorType::None)
        return 0;
    // The set counts a grain once even if it is visited twice. The art is part of the key because
    // grains of two arts can have the same coordinates.
    std::set<std::pair<int, CellPos>> exposed;
    _regions->ForEachContactGrain(*_containers[containerIndex], origin, [&](int art, CellPos grain) {
        const DiruCell cell = GridOf(art).Get(grain.x, grain.y);
        if (cell.IsDiru && cell.Color == color && _static->Containers[containerIndex].ArtAllowed[art])
            exposed.emplace(art, grain);
    });
    return CountOf(exposed);
}

std::shared_ptr<const PlanStatic> SessionProjector::BuildStatic() const
{
    auto board = std::make_shared<PlanStatic>();
    board->Width = _session.Geometry().Width();
    board->Height = _session.Geometry().Height();
    board->ArtIds = _regions->ArtIds();
    board->RegionArt = _regions->RegionArt();
    board->Portals = _session.Portals();
    for (const CellPos cell : CellRect{0, 0, board->Width, board->Height}.Cells())
        board->Playable.push_back(_session.FrameBoundariesSet()->IsPlayableCell(cell.x, cell.y));
    for (const auto& container : _containers)
    {
        board->Containers.push_back(DescribeContainer(_session, *container, board->ArtIds));
        std::vector<bool>& adjacent = board->Adjacent.emplace_back();
        // Taken once, at construction; ConnectedRule later splits link groups by this table. A
        // container is not adjacent to itself.
        for (const auto& other : _containers)
            adjacent.push_back(other != container && ContainerLinkGroup::AreAdjacent(*container, *other));
    }
    for (const auto& pipe : _session.Pipes().Pipes())
        board->Pipes.push_back(DescribePipe(*pipe, *_regions));
    // Captures its own holds on the regions and containers instead of this, so the static part
    // still works after the projector has been moved or destroyed.
    board->ContactProvider = [regions = _regions, containers = _containers](int container, CellPos origin) {
        return regions->ContactRegions(*containers[container], origin);
    };
    return board;
}

const DiruGrid& SessionProjector::GridOf(int art) const
{
    return _session.Frames().Entries()[art].Frame->Grid();
}

void SessionProjector::ProjectContainer(const ContainerModel& container, PlanState& state) const
{
    const int id = container.Id();
    // A removed or full container keeps its place in every array, or the indices of those behind
    // it would shift. It is written as finished: last stage, full count, no position and no group.
    if (_removed.contains(id) || container.IsFull())
    {
        const int lastStage = container.StageCount() - 1;
        state.Flags.push_back(PlanState::Filled);
        state.Origins.push_back(PlanState::Gone);
        state.Stage.push_back(lastStage);
        state.Collected.push_back(container.StageRequiredAt(lastStage));
        state.GroupOf.push_back(PlanState::NoGroup);
        return;
    }
    // The entry must exist before the Set calls below, which address it by id.
    state.Flags.push_back(0);
    state.Set(id, PlanState::OnBoard, container.IsCommitted());
    state.Set(id, PlanState::Inert, container.IsStone());
    state.Set(id, PlanState::Touched, _touched.contains(id) || _session.IsTouched(id));
    state.Origins.push_back(container.Origin());
    state.Stage.push_back(container.ActiveStageIndex());
    // Pellets in flight are capped by what the stage requires: 7 collected and 5 pending of 10
    // required gives 10, not 12.
    state.Collected.push_back(
        std::min(container.Required(), container.Collected() + _session.Pellets().PendingFor(id)));
    // A group goes by the id of its first member, so its members all carry the same number. A
    // dissolved group counts as none.
    const auto group = _session.Links().GroupFor(id);
    state.GroupOf.push_back(group && !group->IsDissolved() ? group->Members().front()->Id() : PlanState::NoGroup);
}

void SessionProjector::ProjectFrames(PlanState& state) const
{
    state.Inventory.resize(static_cast<size_t>(_static->RegionCount() * PlanStatic::ColorCount));
    state.RegionParent.resize(_static->RegionArt.size());
    // Each region starts as its own parent; the loop over the walls then joins the regions of each
    // broken one.
    std::iota(state.RegionParent.begin(), state.RegionParent.end(), 0);
    for (int art = 0; art < CountOf(_static->ArtIds); ++art)
    {
        ForEachGrain(GridOf(art), [&](CellPos grain, ColorType color) {
            // Grains outside any region are left out of the stock.
            if (const int region = _regions->RegionAt(art, grain); region != DiruRegions::NoRegion)
                ++state.Inventory[PlanState::InventoryIndex(region, color)];
        });
    }
    const auto& walls = _session.Walls().Walls();
    for (int wall = 0; wall < CountOf(walls); ++wall)
    {
        if (IsEffectivelyBroken(*walls[wall]))
            state.UnionAll(_regions->WallRegions(wall));
    }
}

void SessionProjector::ProjectPipes(PlanState& state) const
{
    auto segments = std::make_shared<PlanPipeSegments>();
    for (const auto& pipe : _session.Pipes().Pipes())
    {
        ColorType previous = ColorType::None;
        ForEachGrain(pipe->Grid(), [&](CellPos, ColorType color) {
            // A change of colour opens a new segment, so red, red, blue, red gives counts of 2, 1
            // and 1. The first grain always opens one, because None is never visited, and that
            // makes back() below valid.
            if (std::exchange(previous, color) != color)
            {
                segments->PipeSegmentColor.push_back(color);
                state.PipeRemaining.push_back(0);
            }
            ++state.PipeRemaining.back();
        });
        // One past this pipe's last segment, which is also where the next pipe begins: pipes with
        // 3 and 2 segments push 3 and 5. A pipe without grains repeats the number before it.
        segments->PipeSegmentStart.push_back(CountOf(state.PipeRemaining));
    }
    state.Segments = std::move(segments);
}
} // namespace Pourwell::Authoring
