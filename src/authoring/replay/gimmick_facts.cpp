/*
 * Turns the current state of a session into the index-based records that a planner starts from.
 * OfContainer reads one container; AddToSetup walks the board's systems and then the arts. The
 * setup's Static must be filled before that, since cells, arts, pipes and regions are all
 * expressed in its numbering, and Initial must already have room for the grains of each region.
 * Keys, hammers and ropes that are already reserved or on their way are taken off, so that the
 * planner does not count on them again.
 */
#include "authoring/replay/gimmick_facts.h"

#include "simulation/frames/frame_gimmicks.h"
#include "simulation/gimmicks/floor_pipe_system.h"
#include "simulation/gimmicks/garage_system.h"
#include "simulation/gimmicks/printer_frame.h"
#include "simulation/gimmicks/wall_system.h"
#include "simulation/session/game_session.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
/// Cells outside the board are left out.
std::vector<int> CellIndices(const PlanStatic& board, std::span<const CellPos> cells)
{
    std::vector<int> indices;
    for (const CellPos cell : cells)
    {
        // On a board 8 wide, the cell (3, 2) becomes 3 + 2 * 8 = 19.
        if (board.InBounds(cell))
            indices.push_back(board.CellIndex(cell));
    }
    return indices;
}

PlanGarageFacts OfGarage(const GameSession& session, const PlanStatic& board, const GarageModel& garage)
{
    PlanGarageFacts facts{.Cells = CellIndices(board, garage.Cells()),
                          .Remaining = garage.RemainingCount(),
                          .IsOpen = garage.IsOpen(),
                          .Color = garage.Color(),
                          .Containers = garage.ContainerIds()};
    // Records the colours of the unlit slots, not their positions; a colour that occurs in two
    // unlit slots is listed twice.
    for (int slot = 0; slot < CountOf(garage.SlotColors()); ++slot)
    {
        if (!garage.IsSlotLit(slot))
            facts.UnlitSlots.push_back(garage.SlotColors()[slot]);
    }
    // Compares addresses, so only this very garage matches, not another with equal values.
    const auto isAmong = [&garage](const auto& garages) {
        return std::ranges::any_of(garages, [&garage](const auto& other) { return &*other == &garage; });
    };
    const auto coversArt = [&](int art) { return isAmong(session.GaragesCoveringArt(board.ArtIds[art])); };
    for (int art = 0; art < CountOf(board.ArtIds); ++art)
    {
        if (coversArt(art))
            facts.Arts.push_back(art);
    }
    for (int pipe = 0; pipe < CountOf(board.Pipes); ++pipe)
    {
        // A pipe also counts as covered when the art that it feeds is covered, even if the garage
        // does not lie over the pipe itself.
        if (isAmong(session.GaragesCoveringPipe(board.Pipes[pipe].Id)) || coversArt(board.Pipes[pipe].ArtIndex))
            facts.Pipes.push_back(pipe);
    }
    return facts;
}

PlanWallFacts OfWall(const WallSystem& walls, const DiruRegions& regions, int index)
{
    const WallModel& wall = *walls.Walls()[index];
    const std::span<const CellPos> cells = walls.BoardCellsOf(wall.Id());
    // With 3 hammers remaining and 1 reserved, the planner sees 2 still to be found.
    return {.Id = wall.Id(),
            .Hammers = std::max(wall.HammersRemaining() - wall.ReservedCount(), 0),
            .BoardCells = {cells.begin(), cells.end()},
            .Regions = regions.WallRegions(index)};
}

PlanGeneratorFacts OfGenerator(const PlanStatic& board, const GeneratorModel& generator)
{
    PlanGeneratorFacts facts;
    // A depleted generator keeps an empty cell list, so it blocks nothing in the record.
    if (!generator.IsDepleted())
        facts.Cells = CellIndices(board, generator.Cells());
    // The containers still to come are the tail of the queue: with 5 queued and 2 remaining, those
    // at indices 3 and 4. Remaining must not exceed the queue's size. Queue and Origins grow
    // together, so one index fits both.
    for (const auto& container : std::span(generator.Queue()).last(generator.Remaining()))
    {
        facts.Queue.push_back(container->Id());
        facts.Origins.push_back(generator.Spec().SpawnOrigin(container->Shape()));
    }
    return facts;
}

PlanBarricadeFacts OfBarricade(const PlanStatic& board, const BarricadeModel& barricade)
{
    PlanBarricadeFacts facts{.Remaining = barricade.Remaining()};
    // The bound is inclusive, so a length of 3 gives 4 cells, the origin among them.
    for (int position = 0; position <= barricade.Length(); ++position)
    {
        const CellPos cell = barricade.Origin() + barricade.Step() * position;
        // One cell outside the board discards the whole barricade. The empty record is still added
        // by the caller, so later barricades keep their index.
        if (!board.InBounds(cell))
            return {};
        facts.Cells.push_back(board.CellIndex(cell));
    }
    return facts;
}

PlanRocketDockFacts OfRocket(const PlanStatic& board, const RocketDockModel& rocket)
{
    std::vector<int> route = CellIndices(board, rocket.Route());
    // CellIndices drops cells outside the board, so a shorter result reveals a route that leaves
    // it. Such a route is discarded whole, because BackIndex is a position in the full route and
    // would no longer fit.
    if (rocket.IsDocked() || route.size() != rocket.Route().size())
        return {};
    return {std::move(route), rocket.BackIndex()};
}

PlanLiftFacts OfLift(const PlanStatic& board, const LiftModel& lift)
{
    PlanLiftFacts facts{.Cells = CellIndices(board, lift.Cells()), .IsRisen = lift.IsRisen()};
    // A risen lift reports its cells but no contents or origins.
    if (lift.IsRisen())
        return facts;
    facts.Origins = lift.Positions();
    for (const auto& container : lift.Contents())
        facts.Contents.push_back(container->Id());
    return facts;
}

void AddFloorPipes(const GameSession& session, PlanSetup& setup)
{
    const auto& pipes = session.Pipes().Pipes();
    for (int index = 0; index < CountOf(pipes); ++index)
    {
        const std::optional<FloorPipeSpec>& floor = pipes[index]->FloorSpec();
        // The stored index is the pipe's place in the session's list, not in setup.FloorPipes,
        // which skips pipes that are sunk, off the board or without a floor spec.
        if (floor && !session.FloorPipes().IsSunk(pipes[index]->Id()) && setup.Static->InBounds(floor->Cell))
            setup.FloorPipes.push_back({index, setup.Static->CellIndex(floor->Cell)});
    }
}

std::vector<int> CountPage(const DiruGrid& page, const DiruRegions& regions, const PlanPrinterFacts& printer)
{
    // The table is sized by the printer's own regions. If those are 4 and 7, a grain in region 7
    // is counted under position 1, not 7.
    std::vector<int> grains(printer.Regions.size() * PlanStatic::ColorCount);
    for (const CellPos grain : CellRect{0, 0, page.Width(), page.Height()}.Cells())
    {
        const DiruCell cell = page.Get(grain.x, grain.y);
        const auto region = std::ranges::find(printer.Regions, regions.RegionAt(printer.Art, grain));
        if (cell.IsDiru && cell.Color != ColorType::None && region != printer.Regions.end())
            ++grains[PlanState::InventoryIndex(static_cast<int>(region - printer.Regions.begin()), cell.Color)];
    }
    return grains;
}

void AddPrinter(const PrinterFrame& printer, int art, const DiruRegions& regions, PlanSetup& setup)
{
    // What the current page has yet to print is counted as grains of the initial state, so only
    // later pages need a record of their own.
    printer.ForEachUnprintedInCurrentPage([&](int x, int y, ColorType color) {
        const int region = regions.RegionAt(art, {x, y});
        if (region != DiruRegions::NoRegion && color != ColorType::None)
            ++setup.Initial.GrainsAt(region)[static_cast<int>(color)];
    });

    PlanPrinterFacts facts{.Art = art};
    // The regions must be collected before the pages are counted, since CountPage takes its table
    // size and positions from them.
    for (int region = 0; region < setup.Static->RegionCount(); ++region)
    {
        if (setup.Static->RegionArt[region] == art)
            facts.Regions.push_back(region);
    }
    // On page 1 of 4, counted from 0, this records pages 2 and 3.
    for (int page = printer.CurrentPage() + 1; page < printer.PageCount(); ++page)
        facts.Pages.push_back(CountPage(*printer.PageGrid(page), regions, facts));
    // A printer on its last page needs no record, as its remaining grains are already in the
    // initial state.
    if (!facts.Pages.empty())
        setup.Printers.push_back(std::move(facts));
}
} // namespace

PlanContainerFacts GimmickFacts::OfContainer(const GameSession& session, const ContainerModel& container)
{
    const ContainerGimmicks& gimmicks = container.Gimmicks();
    // Keys flying to this container have not lowered its lock yet. A lock of 3 with one such key
    // is recorded as 2, and never below 0.
    const auto keysOnTheirWay =
        std::ranges::count(session.PendingKeyTransfers(), container.Id(), &PendingKeyTransfer::TargetContainerId);
    PlanContainerFacts facts{
        .Ice = gimmicks.IceRemaining(),
        .Hidden = gimmicks.HiddenRemaining(),
        .Lock = std::max(gimmicks.LockRemaining() - static_cast<int>(keysOnTheirWay), 0),
        .LockGrade = gimmicks.LockGrade(),
        .KeyGrade = gimmicks.KeyGrade(),
        .KeyPending = gimmicks.HasKey() && !gimmicks.IsKeyConsumed(),
        .HammerPending = gimmicks.HasHammer() && !gimmicks.IsHammerConsumed(),
        .AxisCountdown = gimmicks.AxisCountdownRemaining(),
        .IsAxisFree = !container.MoveAxis(),
        .Scissors =
            gimmicks.IsScissorsConsumed() ? ColorType::None : gimmicks.ScissorsColor().value_or(ColorType::None),
        .LastOrigin = container.Origin(),
    };
    for (const RopeState& rope : gimmicks.Ropes())
    {
        // A reserved rope is left out like a cut one, so the planner will not spend scissors on
        // it.
        if (!rope.IsCut && !rope.IsReserved)
            facts.Ropes.push_back(rope.Color);
    }
    return facts;
}

void GimmickFacts::AddToSetup(const GameSession& session, const DiruRegions& regions, PlanSetup& setup)
{
    const PlanStatic& board = *setup.Static;
    // Garages, walls, generators, barricades, rockets and lifts each add one record per item in
    // session order, even an empty one, so an index means the same item on both sides.
    for (const auto& garage : session.Garages().Garages())
        setup.Garages.push_back(OfGarage(session, board, *garage));
    for (int wall = 0; wall < CountOf(session.Walls().Walls()); ++wall)
        setup.Walls.push_back(OfWall(session.Walls(), regions, wall));
    for (const auto& generator : session.Generators().Generators())
        setup.Generators.push_back(OfGenerator(board, *generator));
    for (const auto& barricade : session.Barricades().Barricades())
        setup.Barricades.push_back(OfBarricade(board, *barricade));
    for (const auto& rocket : session.RocketDocks().Rockets())
        setup.RocketDocks.push_back(OfRocket(board, *rocket));
    for (const auto& lift : session.Lifts().Lifts())
        setup.Lifts.push_back(OfLift(board, *lift));
    AddFloorPipes(session, setup);

    for (int art = 0; art < CountOf(board.ArtIds); ++art)
    {
        const auto gimmicks = session.GetFrameGimmicks(board.ArtIds[art]);
        // Each art adds an entry, 0 when it has no gimmicks, so that ArtGlass can be indexed by
        // art. Printers get no such filler and carry their art number instead.
        setup.ArtGlass.push_back(gimmicks ? gimmicks->GlassRemaining() : 0);
        if (const auto printer = session.GetPrinter(board.ArtIds[art]); printer && !printer->IsFinished())
            AddPrinter(*printer, art, regions, setup);
    }
}
} // namespace Pourwell::Authoring
