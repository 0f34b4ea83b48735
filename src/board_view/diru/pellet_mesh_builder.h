#pragma once

#include "board_view/diru/diru_palette.h"
#include "board_view/diru/pellet_flight.h"
#include "board_view/diru/pellet_quad_batch.h"
#include "board_view/diru/pellet_quad_writer.h"
#include "engine/render/mesh.h"
#include "engine/scene/affine.h"
#include "simulation/items/pellet.h"

namespace Pourwell::View
{
/// Turns one frame's pellets into squares: it thins out an item's stream, and thickens an ordinary one.
class PelletMeshBuilder
{
public:
    static constexpr int MaxVisibleMagnetPellets = 180;
    static constexpr int MaxVisibleVacuumPellets = 1200;

    /// Writes the path of each of those pellets, which share that clock: its progress is the clock's, clamped to 0..1.
    using PathLookup =
        std::function<void(std::span<const Core::Pellet>, const Core::PelletClock&, std::span<PelletPath>)>;

    /// Without an intake, the vacuum's pellets fly like those of a focused fill. Time is the game's. The cache, when
    /// given, keeps the trailing grains' draws from one frame to the next.
    PelletMeshBuilder(Mesh& mesh, const Affine& worldToLocal, PathLookup pathOf, std::optional<Vec2> intake, float time,
                      TrailShapeCache* trailShapes = nullptr);

    /// Replaces the mesh's content. The clocks are the pellets', run by run.
    void Build(std::span<const Core::Pellet> pellets, std::span<const Core::PelletClockRun> clocks);

    /// The trailing grains that each of that many ordinary pellets gets.
    static int NormalDecorativeCount(int normalPellets);

private:
    PelletQuad Place(const Core::Pellet& pellet, const Core::PelletClock& clock, const PelletPath& path) const;
    void AddClaimedPellet(const Core::Pellet& pellet, const Core::PelletClock& clock, PelletQuadWriter& quads);
    /// Adds the unclaimed pellets at the front of those of one run, and returns how many: all of them, up to the first
    /// claimed one and at most a block of paths.
    size_t AddOrdinaryPellets(std::span<const Core::Pellet> pellets, const Core::PelletClock& clock, int trailingGrains,
                              PelletQuadWriter& quads);
    void AddTrailingGrains(const PelletPath& path, Core::FrameFacing facing, const TrailBasis& basis, int count,
                           Color32 color);
    /// Returns how many it has added.
    int AddVacuumDecorations(const Core::Pellet& pellet, const Core::PelletClock& clock, int room,
                             PelletQuadWriter& quads);
    static bool AddQuad(const std::optional<PelletQuad>& quad, Color32 color, PelletQuadWriter& quads);
    PelletPath PathOf(const Core::Pellet& pellet, const Core::PelletClock& clock);
    using TrailShapes = TrailShapeCache::Shapes;
    const TrailShapes& TrailShapesOf(Core::CellPos pelletSeed);

    Mesh& _mesh;
    Affine _worldToLocal;
    PathLookup _pathsOf;
    std::optional<Vec2> _intake;
    float _time;
    TrailShapeCache* _trailShapes;
    DiruPalette::ShadesAtHand _shades;
    PelletQuadBatch _batch;
    std::array<PelletPath, 128> _paths;
    /// Those of the last seed, without a cache.
    TrailShapes _drawnShapes;
};
} // namespace Pourwell::View
