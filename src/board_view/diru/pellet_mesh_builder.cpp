/*
 * Lays out one frame of pellets as coloured squares. Build first counts the pellets to settle how
 * many focused ones to skip and how many extra grains the frame can carry, then walks them run by
 * run, since the pellets of a run share a clock. Unclaimed pellets pass through in blocks with
 * trailing grains, claimed ones singly, and both collect in _batch before they reach the writer.
 * Vacuum decorations come last and go straight to the writer, within the room the budget has left.
 */
#include "board_view/diru/pellet_mesh_builder.h"

namespace Pourwell::View
{
using Core::CellPos;
using Core::Pellet;
using Core::PelletClock;
using Core::PelletReservation;

namespace
{
constexpr int MaxTrailingGrains = TrailShapeCache::GrainsPerPellet;
constexpr int TrailingGrainBudget = 3000;
constexpr int GatherDecorations = 3;
constexpr int ScatterDecorations = 2;
// From a pellet's seed to those of its extra grains.
constexpr CellPos GatherSeedStep{31, 17};

// Build counts with this test and later skips by it; the two must agree, or the writer's capacity
// no longer fits what is drawn.
bool IsFocused(const Pellet& pellet, const PelletClock& clock)
{
    return pellet.IsClaimed() && !clock.IsWaiting();
}

bool IsInVacuum(const Pellet& pellet, const PelletClock& clock)
{
    return IsFocused(pellet, clock) && pellet.Reservation == PelletReservation::Vacuum;
}

PelletPath Reseeded(PelletPath path, CellPos offset)
{
    path.seed += offset;
    return path;
}

/// The path again, with the seed of its k-th trailing grain.
PelletPath AsTrailingGrain(PelletPath path, int grain)
{
    path.seed = PelletFlight::TrailSeedOf(path.seed, grain);
    return path;
}
} // namespace

PelletMeshBuilder::PelletMeshBuilder(Mesh& mesh, const Affine& worldToLocal, PathLookup pathsOf,
                                     std::optional<Vec2> intake, float time, TrailShapeCache* trailShapes)
    : _mesh(mesh), _worldToLocal(worldToLocal), _pathsOf(std::move(pathsOf)), _intake(intake), _time(time),
      _trailShapes(trailShapes)
{
}

int PelletMeshBuilder::NormalDecorativeCount(int normalPellets)
{
    // Keeps the total at or under 3000: 1000 pellets get at most 3 each, and from 3001 on the
    // whole-number division gives none. Zero pellets must not reach the division.
    return normalPellets > 0 ? std::min(MaxTrailingGrains, TrailingGrainBudget / normalPellets) : 0;
}

void PelletMeshBuilder::Build(std::span<const Pellet> pellets, std::span<const Core::PelletClockRun> clocks)
{
    int focused = 0;
    int claimed = 0;
    bool inVacuum = false;
    Core::VisitPellets(pellets, clocks, [&](size_t, const Pellet& pellet, const PelletClock& clock) {
        focused += IsFocused(pellet, clock) ? 1 : 0;
        claimed += pellet.IsClaimed() ? 1 : 0;
        inVacuum = inVacuum || IsInVacuum(pellet, clock);
    });
    const int budget = inVacuum ? MaxVisibleVacuumPellets : MaxVisibleMagnetPellets;
    // One focused pellet in each stride is drawn. With 400 of them and a budget of 180, the stride
    // is 3 and 134 are drawn; with 180 or fewer it is 1 and none is skipped. The lower bound of 1
    // matters when nothing is focused, since the stride is a divisor below.
    const int stride = std::max(CeilDivide(focused, budget), 1);
    const int normal = CountOf(pellets) - claimed;
    const int trailingGrains = NormalDecorativeCount(normal);
    const int drawnPellets = CountOf(pellets) - focused + CeilDivide(focused, stride);
    const int decorationRoom = _intake ? std::max(budget - drawnPellets, 0) : 0;

    // An upper bound: trailing grains that are not drawn leave squares unused, which Finish cuts
    // off.
    PelletQuadWriter quads(_mesh, _worldToLocal,
                           static_cast<size_t>(drawnPellets + normal * trailingGrains + decorationRoom));
    int focusedSoFar = 0;
    size_t first = 0;
    for (const Core::PelletClockRun& run : clocks)
    {
        const size_t end = std::min(pellets.size(), first + static_cast<size_t>(run.Count));
        const std::span<const Pellet> ofRun = pellets.subspan(first, end - first);
        for (size_t index = 0; index < ofRun.size();)
        {
            if (!ofRun[index].IsClaimed())
            {
                // Advances by at least one, as the pellet at index is unclaimed.
                index += AddOrdinaryPellets(ofRun.subspan(index), run.Clock, trailingGrains, quads);
                continue;
            }
            const Pellet& pellet = ofRun[index++];
            // The counter carries on from run to run and moves for focused pellets only, so the
            // thinning stays even over the whole frame and the first focused pellet is drawn.
            if (IsFocused(pellet, run.Clock) && focusedSoFar++ % stride != 0)
                continue;
            AddClaimedPellet(pellet, run.Clock, quads);
        }
        first = end;
    }
    // Decorations bypass the batch, so it is emptied first: its squares come before theirs in the
    // mesh, and none is left behind when Finish trims it.
    _batch.WriteTo(quads);

    int drawn = drawnPellets;
    if (_intake)
    {
        Core::VisitPellets(pellets, clocks, [&](size_t, const Pellet& pellet, const PelletClock& clock) {
            if (drawn >= budget)
                return false;
            if (pellet.Reservation == PelletReservation::Vacuum)
                drawn += AddVacuumDecorations(pellet, clock, budget - drawn, quads);
            return true;
        });
    }
    quads.Finish();
}

// Waiting is settled before tossing and the vacuum, so those flights are used only once the clock
// no longer waits.
PelletQuad PelletMeshBuilder::Place(const Pellet& pellet, const PelletClock& clock, const PelletPath& path) const
{
    if (!pellet.IsClaimed())
        return PelletFlight::Normal(path, pellet.Facing);
    if (clock.IsWaiting())
        return pellet.Tossed ? PelletQuad{path.start, path.grainSize}
                             : PelletFlight::Waiting(path, clock.StartDelayRemaining, _time);
    if (pellet.Tossed)
        return PelletFlight::Tossed(path);
    if (_intake && pellet.Reservation == PelletReservation::Vacuum)
        return PelletFlight::Vacuumed(path, *_intake, _time);
    return PelletFlight::Focused(path, pellet.MagnetCurveSign);
}

void PelletMeshBuilder::AddClaimedPellet(const Pellet& pellet, const PelletClock& clock, PelletQuadWriter& quads)
{
    if (!_batch.HasRoomFor(1))
        _batch.WriteTo(quads);
    const PelletPath path = PathOf(pellet, clock);
    _batch.Add(Place(pellet, clock, path), _shades.Of(pellet.Color, pellet.Shade));
}

size_t PelletMeshBuilder::AddOrdinaryPellets(std::span<const Pellet> pellets, const PelletClock& clock,
                                             int trailingGrains, PelletQuadWriter& quads)
{
    size_t count = 0;
    // Bounded by the 128 entries of _paths: 300 unclaimed pellets in a row take three calls, of
    // 128, 128 and 44.
    while (count < std::min(pellets.size(), _paths.size()) && !pellets[count].IsClaimed())
        ++count;
    const std::span<const Pellet> ordinary = pellets.first(count);
    const std::span<PelletPath> paths = std::span(_paths).first(count);
    _pathsOf(ordinary, clock, paths);
    // They share their clock, and so how far their trailing grains have faded.
    const float fade = PelletFlight::TrailFadeOf(Clamp01(clock.Progress));
    const int trailing = fade > 0.0f ? trailingGrains : 0;
    for (size_t index = 0; index < count; ++index)
    {
        // The batch's Add checks no bounds, so room for the pellet and its full trail is made
        // beforehand.
        if (!_batch.HasRoomFor(1 + trailing))
            _batch.WriteTo(quads);
        const Pellet& pellet = ordinary[index];
        const PelletPath& path = paths[index];
        const Color32 color = _shades.Of(pellet.Color, pellet.Shade);
        _batch.Add(PelletFlight::Normal(path, pellet.Facing), color);
        if (trailing > 0 && !PelletFlight::IsTooShort(path.start, path.target))
            AddTrailingGrains(path, pellet.Facing, {PelletFlight::Sideways(path.start, path.target), fade}, trailing,
                              color);
    }
    return count;
}

void PelletMeshBuilder::AddTrailingGrains(const PelletPath& path, Core::FrameFacing facing, const TrailBasis& basis,
                                          int count, Color32 color)
{
    const TrailShapes& shapes = TrailShapesOf(path.seed);
    // The count comes from NormalDecorativeCount, which caps it at GrainsPerPellet, so it stays
    // within the shapes.
    for (const TrailShape& shape : std::span(shapes).first(static_cast<size_t>(count)))
    {
        const float lagged = PelletFlight::TrailProgress(path, shape);
        if (lagged > 0.0f)
            _batch.Add(PelletFlight::TrailingAt(path, facing, shape, basis, lagged), color);
    }
}

PelletPath PelletMeshBuilder::PathOf(const Pellet& pellet, const PelletClock& clock)
{
    PelletPath path;
    _pathsOf(std::span(&pellet, 1), clock, std::span(&path, 1));
    return path;
}

// Dereferences _intake unchecked, so it needs one; Build calls it only then. Beats other than
// Gather and Scatter add nothing.
int PelletMeshBuilder::AddVacuumDecorations(const Pellet& pellet, const PelletClock& clock, int room,
                                            PelletQuadWriter& quads)
{
    const PelletPath path = PathOf(pellet, clock);
    const VacuumBeat beat = PelletFlight::VacuumPhase(path.progress).beat;
    const Color32 color = _shades.Of(pellet.Color, pellet.Shade);
    int added = 0;
    if (beat == VacuumBeat::Gather)
    {
        // Index 0 keeps the pellet's own seed; 1 and 2 move it by (31, 17) and (62, 34). An empty
        // decoration adds 0 and so uses up no room.
        for (int index = 0; index < GatherDecorations && added < room; ++index)
            added +=
                AddQuad(PelletFlight::GatherDecoration(Reseeded(path, GatherSeedStep * index), *_intake), color, quads);
    }
    else if (beat == VacuumBeat::Scatter)
    {
        for (int index = 1; index <= ScatterDecorations && added < room; ++index)
            added += AddQuad(PelletFlight::ScatterDecoration(AsTrailingGrain(path, index), *_intake), color, quads);
    }
    return added;
}

const PelletMeshBuilder::TrailShapes& PelletMeshBuilder::TrailShapesOf(CellPos pelletSeed)
{
    if (_trailShapes)
        return _trailShapes->Of(pelletSeed);
    // Without a cache the one set of shapes is overwritten on each call, so the returned reference
    // shows this seed's shapes only until the next one. Grains are numbered from 1, slots from 0.
    for (int grain = 1; grain <= TrailShapeCache::GrainsPerPellet; ++grain)
        _drawnShapes[static_cast<size_t>(grain - 1)] =
            PelletFlight::ShapeOf(PelletFlight::TrailDrawsOf(PelletFlight::TrailSeedOf(pelletSeed, grain)));
    return _drawnShapes;
}

bool PelletMeshBuilder::AddQuad(const std::optional<PelletQuad>& quad, Color32 color, PelletQuadWriter& quads)
{
    if (!quad)
        return false;
    quads.Add(quad->position, quad->size, color);
    return true;
}

} // namespace Pourwell::View
