#include "board_view/diru/pellet_mesh_builder.h"

namespace Pourwell::View
{
using Core::CellPos;
using Core::Pellet;
using Core::PelletClock;
using Core::PelletReservation;

namespace
{
constexpr int MaxTrailingGrains = 2;
constexpr int TrailingGrainBudget = 3000;
constexpr int GatherDecorations = 3;
constexpr int ScatterDecorations = 2;
// From a pellet's seed to those of its extra grains.
constexpr CellPos TrailSeedStep{53, 29};
constexpr CellPos GatherSeedStep{31, 17};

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
} // namespace

PelletMeshBuilder::PelletMeshBuilder(Mesh& mesh, const Affine& worldToLocal, PathLookup pathOf,
                                     std::optional<Vec2> intake, float time, TrailDrawCache* trailDraws)
    : _mesh(mesh), _worldToLocal(worldToLocal), _pathOf(std::move(pathOf)), _intake(intake), _time(time),
      _trailDraws(trailDraws)
{
}

int PelletMeshBuilder::NormalDecorativeCount(int normalPellets)
{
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
    const int stride = std::max(CeilDivide(focused, budget), 1);
    const int normal = CountOf(pellets) - claimed;
    const int trailingGrains = NormalDecorativeCount(normal);
    const int drawnPellets = CountOf(pellets) - focused + CeilDivide(focused, stride);
    const int decorationRoom = _intake ? std::max(budget - drawnPellets, 0) : 0;

    PelletQuadWriter quads(_mesh, _worldToLocal,
                           static_cast<size_t>(drawnPellets + normal * trailingGrains + decorationRoom));
    int focusedSoFar = 0;
    Core::VisitPellets(pellets, clocks, [&](size_t, const Pellet& pellet, const PelletClock& clock) {
        if (IsFocused(pellet, clock) && focusedSoFar++ % stride != 0)
            return;
        AddPellet(pellet, clock, pellet.IsClaimed() ? 0 : trailingGrains, quads);
    });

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

void PelletMeshBuilder::AddPellet(const Pellet& pellet, const PelletClock& clock, int trailingGrains,
                                  PelletQuadWriter& quads)
{
    const PelletPath path = _pathOf(pellet, clock);
    const Color32 color = _shades.Of(pellet.Color, pellet.Shade);
    const PelletQuad quad = Place(pellet, clock, path);
    quads.Add(quad.position, quad.size, color);
    if (trailingGrains > 0)
        AddTrailingGrains(path, pellet.Facing, trailingGrains, color, quads);
}

void PelletMeshBuilder::AddTrailingGrains(const PelletPath& path, Core::FrameFacing facing, int count, Color32 color,
                                          PelletQuadWriter& quads)
{
    const std::optional<TrailBasis> basis = PelletFlight::TrailBasisOf(path);
    if (!basis)
        return;
    for (int index = 1; index <= count; ++index)
    {
        const TrailDraws draws = TrailDrawsOf(path.seed + TrailSeedStep * index);
        AddQuad(PelletFlight::Trailing(path, facing, draws, *basis), color, quads);
    }
}

int PelletMeshBuilder::AddVacuumDecorations(const Pellet& pellet, const PelletClock& clock, int room,
                                            PelletQuadWriter& quads)
{
    const PelletPath path = _pathOf(pellet, clock);
    const VacuumBeat beat = PelletFlight::VacuumPhase(path.progress).beat;
    const Color32 color = _shades.Of(pellet.Color, pellet.Shade);
    int added = 0;
    if (beat == VacuumBeat::Gather)
    {
        for (int index = 0; index < GatherDecorations && added < room; ++index)
            added +=
                AddQuad(PelletFlight::GatherDecoration(Reseeded(path, GatherSeedStep * index), *_intake), color, quads);
    }
    else if (beat == VacuumBeat::Scatter)
    {
        for (int index = 1; index <= ScatterDecorations && added < room; ++index)
            added +=
                AddQuad(PelletFlight::ScatterDecoration(Reseeded(path, TrailSeedStep * index), *_intake), color, quads);
    }
    return added;
}

TrailDraws PelletMeshBuilder::TrailDrawsOf(CellPos seed) const
{
    return _trailDraws ? _trailDraws->Of(seed) : PelletFlight::TrailDrawsOf(seed);
}

bool PelletMeshBuilder::AddQuad(const std::optional<PelletQuad>& quad, Color32 color, PelletQuadWriter& quads)
{
    if (!quad)
        return false;
    quads.Add(quad->position, quad->size, color);
    return true;
}

Color32 PelletMeshBuilder::ShadeLookup::Of(Core::ColorType type, int8_t shade)
{
    if (type != _type)
    {
        _type = type;
        _shades = DiruPalette::Shades(type);
    }
    return _shades[DiruPalette::ShadeIndex(shade)];
}
} // namespace Pourwell::View
