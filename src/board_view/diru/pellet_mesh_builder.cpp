#include "board_view/diru/pellet_mesh_builder.h"

#include "board_view/diru/diru_palette.h"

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

void PelletMeshBuilder::Build(std::span<const Pellet> pellets, std::span<const PelletClock> clocks)
{
    int focused = 0;
    int claimed = 0;
    bool inVacuum = false;
    for (size_t index = 0; index < pellets.size(); ++index)
    {
        focused += IsFocused(pellets[index], clocks[index]) ? 1 : 0;
        claimed += pellets[index].IsClaimed() ? 1 : 0;
        inVacuum = inVacuum || IsInVacuum(pellets[index], clocks[index]);
    }
    const int budget = inVacuum ? MaxVisibleVacuumPellets : MaxVisibleMagnetPellets;
    const int stride = std::max(CeilDivide(focused, budget), 1);
    const int trailingGrains = NormalDecorativeCount(CountOf(pellets) - claimed);

    _mesh.Clear();
    int focusedSoFar = 0;
    int drawn = 0;
    for (size_t index = 0; index < pellets.size(); ++index)
    {
        if (IsFocused(pellets[index], clocks[index]) && focusedSoFar++ % stride != 0)
            continue;
        AddPellet(pellets[index], clocks[index], pellets[index].IsClaimed() ? 0 : trailingGrains);
        ++drawn;
    }

    for (size_t index = 0; index < pellets.size() && _intake && drawn < budget; ++index)
    {
        if (pellets[index].Reservation == PelletReservation::Vacuum)
            drawn += AddVacuumDecorations(pellets[index], clocks[index], budget - drawn);
    }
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

void PelletMeshBuilder::AddPellet(const Pellet& pellet, const PelletClock& clock, int trailingGrains)
{
    const PelletPath path = _pathOf(pellet, clock);
    const Color32 color = DiruPalette::Resolve(pellet.Color, pellet.Shade);
    AddQuad(Place(pellet, clock, path), color);
    for (int index = 1; index <= trailingGrains; ++index)
    {
        const PelletPath trail = Reseeded(path, TrailSeedStep * index);
        AddQuad(PelletFlight::Trailing(trail, pellet.Facing, TrailDrawsOf(trail.seed)), color);
    }
}

int PelletMeshBuilder::AddVacuumDecorations(const Pellet& pellet, const PelletClock& clock, int room)
{
    const PelletPath path = _pathOf(pellet, clock);
    const VacuumBeat beat = PelletFlight::VacuumPhase(path.progress).beat;
    const Color32 color = DiruPalette::Resolve(pellet.Color, pellet.Shade);
    int added = 0;
    if (beat == VacuumBeat::Gather)
    {
        for (int index = 0; index < GatherDecorations && added < room; ++index)
            added += AddQuad(PelletFlight::GatherDecoration(Reseeded(path, GatherSeedStep * index), *_intake), color);
    }
    else if (beat == VacuumBeat::Scatter)
    {
        for (int index = 1; index <= ScatterDecorations && added < room; ++index)
            added += AddQuad(PelletFlight::ScatterDecoration(Reseeded(path, TrailSeedStep * index), *_intake), color);
    }
    return added;
}

TrailDraws PelletMeshBuilder::TrailDrawsOf(CellPos seed) const
{
    return _trailDraws ? _trailDraws->Of(seed) : PelletFlight::TrailDrawsOf(seed);
}

bool PelletMeshBuilder::AddQuad(const std::optional<PelletQuad>& quad, Color32 color)
{
    if (!quad)
        return false;
    const Vec2 center = _worldToLocal.MapPoint(quad->position);
    const Vec2 right = _worldToLocal.xAxis * (quad->size / 2.0f);
    const Vec2 up = _worldToLocal.yAxis * (quad->size / 2.0f);
    _mesh.AddQuad({center - right - up, {}, color}, {center - right + up, {}, color}, {center + right + up, {}, color},
                  {center + right - up, {}, color});
    return true;
}
} // namespace Pourwell::View
