/*
 * Builds meshes of flying pellets and compares their squares with positions worked out by hand,
 * with a new mesh, or with each pellet drawn alone. A builder receives the pellets in one list and
 * their clocks as runs, where each run covers the next so many pellets. It asks a callback for a
 * path per pellet, then writes four vertices for each square. The cell a pellet starts from seeds
 * the variation of its trailing grains, which is why some tests fix that cell and others spread
 * it. The last test checks the cache of those variations by itself.
 */
#include "board_view/diru/pellet_mesh_builder.h"

#include "board_view/diru/diru_palette.h"

#include <gtest/gtest.h>

namespace Pourwell::View
{
namespace
{
using namespace Core;

// The straight way from start to target is (2, -4), with its midpoint at (1, 2); the expected
// positions below are easiest to read against these.
constexpr Vec2 Start{0.0f, 4.0f};
constexpr Vec2 Target{2.0f, 0.0f};
constexpr Vec2 Intake{5.0f, 5.0f};
// 1/16 of a unit. Expected widths are given as multiples of it, so 2.0 means 0.125.
constexpr float GrainSize = 0.0625f;

// Kept apart as the builder takes them apart: one clock serves a whole run of pellets.
struct FlyingPellet
{
    Pellet pellet;
    PelletClock clock;
};

/// Its seed makes every hash 0.
FlyingPellet Flying(PelletReservation reservation, float progress)
{
    FlyingPellet flying;
    flying.pellet.Color = ColorType::Red;
    flying.pellet.Reservation = reservation;
    flying.clock.Progress = progress;
    return flying;
}

// Returns the squares in the order drawn. All copies share one path and one clock, so a single run
// covers them, and the first square is that of the first pellet itself, ahead of its trailing
// grains.
std::vector<Rect> Draw(const FlyingPellet& flying, size_t copies = 1, std::optional<Vec2> intake = {})
{
    const auto pathOf = [](std::span<const Pellet> pellets, const PelletClock& clock, std::span<PelletPath> paths) {
        for (size_t index = 0; index < pellets.size(); ++index)
            paths[index] = PelletPath{Start, Target, clock.Progress, GrainSize, pellets[index].Start};
    };
    Mesh mesh;
    PelletMeshBuilder(mesh, {}, pathOf, intake, 0.0f)
        .Build(std::vector(copies, flying.pellet),
               std::vector{Core::PelletClockRun{flying.clock, static_cast<int>(copies)}});
    std::vector<Rect> quads;
    // A square is four vertices in a row, and the first and third are opposite corners, enough to
    // recover its rectangle.
    for (size_t first = 0; first < mesh.vertices.size(); first += 4)
        quads.push_back(Rect::FromMinMax(mesh.vertices[first].position, mesh.vertices[first + 2].position));
    return quads;
}

void ExpectQuad(const Rect& quad, Vec2 center, float grains)
{
    EXPECT_LT(Distance(quad.Center(), center), 1e-4f) << quad.Center().ToString();
    EXPECT_NEAR(quad.width, grains * GrainSize, 1e-5f);
}

TEST(PelletMeshTest, EachStyleFliesItsOwnWay)
{
    FlyingPellet normal = Flying(PelletReservation::None, 0.5f);
    // Halfway in time the pellet is halfway across but has dropped just 1 of 4 units, a quarter,
    // as 0.5 squared gives. Facing up, it is at the straight midpoint instead.
    ExpectQuad(Draw(normal)[0], {1.0f, 3.0f}, 2.0f);
    normal.pellet.Facing = FrameFacing::Up;
    ExpectQuad(Draw(normal)[0], {1.0f, 2.0f}, 2.0f);

    FlyingPellet focused = Flying(PelletReservation::Magnet, 0.5f);
    focused.pellet.MagnetCurveSign = 1;
    // The way is eased: 0.5 cubed is 0.125, and Start + (2, -4) * 0.125 = (0.25, 3.5). The curve
    // adds 0.175 sideways along (4, 2), which is at right angles to (2, -4); the sign picks the
    // side.
    ExpectQuad(Draw(focused)[0], Vec2{0.25f, 3.5f} + Vec2{4.0f, 2.0f}.Normalized() * 0.175f, 1.15f);
    // A toss takes the place of the curve, though its sign is still set: halfway across, 0.55
    // above the straight midpoint.
    focused.pellet.Tossed = true;
    ExpectQuad(Draw(focused)[0], {1.0f, 2.55f}, 1.15f);
    // While any delay remains the pellet waits at its start, one grain wide, whatever its progress
    // says.
    focused.clock.StartDelayRemaining = 0.01f;
    ExpectQuad(Draw(focused)[0], Start, 1.0f);
}

TEST(PelletMeshTest, TheVacuumGathersHoldsAndScatters)
{
    ExpectQuad(Draw(Flying(PelletReservation::Vacuum, 0.0f), 1, Intake)[0], Start, 2.0f);
    // By 0.7 the pellet is held in the intake and has shrunk to nothing; after that it travels on
    // to the target.
    ExpectQuad(Draw(Flying(PelletReservation::Vacuum, 0.7f), 1, Intake)[0], Intake, 0.0f);
    ExpectQuad(Draw(Flying(PelletReservation::Vacuum, 1.0f), 1, Intake)[0], Target, 1.3f);
    // With no intake to fly through, a vacuum pellet is drawn just as a magnet pellet is.
    EXPECT_EQ(Draw(Flying(PelletReservation::Vacuum, 0.7f)), Draw(Flying(PelletReservation::Magnet, 0.7f)));

    // One square is the pellet, the rest are extra grains: three while it gathers, none while it
    // is held, two while it scatters and none on arrival.
    for (const auto& [progress, quads] : {std::pair{0.4f, 4u}, {0.7f, 1u}, {0.8f, 3u}, {1.0f, 1u}})
        EXPECT_EQ(Draw(Flying(PelletReservation::Vacuum, progress), 1, Intake).size(), quads) << progress;
}

TEST(PelletMeshTest, CrowdsStayWithinTheirBudgets)
{
    const FlyingPellet normal = Flying(PelletReservation::None, 0.5f);
    // The extra grains thin out as the crowd grows: two for a lone pellet, one each for 1501 (2 *
    // 1501 = 3002), none for 3001. The pellets themselves are all still drawn.
    EXPECT_EQ(Draw(normal, 1).size(), 3u);
    EXPECT_EQ(Draw(normal, 1501).size(), 3002u);
    EXPECT_EQ(Draw(normal, 3001).size(), 3001u);
    // On arrival the trailing grains are gone, however small the crowd.
    EXPECT_EQ(Draw(Flying(PelletReservation::None, 1.0f)).size(), 1u);

    FlyingPellet focused = Flying(PelletReservation::Magnet, 0.5f);
    // Focused pellets in flight are thinned themselves: 400 / 3 rounded up is 134, one in three.
    // While they wait for their start, all 400 are drawn.
    EXPECT_EQ(Draw(focused, 400).size(), 134u);
    focused.clock.StartDelayRemaining = 1.0f;
    EXPECT_EQ(Draw(focused, 400).size(), 400u);
    // A lone vacuum pellet has three extra grains at 0.4, but a thousand of them share just 200.
    EXPECT_EQ(Draw(Flying(PelletReservation::Vacuum, 0.4f), 1000, Intake).size(), 1200u);
}
// One mesh drawn frame after frame, its crowd growing and shrinking, holds what a new mesh would hold in each frame.
TEST(PelletMeshTest, AMeshKeptFromFrameToFrameHoldsWhatANewOneWould)
{
    const auto pathOf = [](std::span<const Pellet> pellets, const PelletClock& clock, std::span<PelletPath> paths) {
        for (size_t index = 0; index < pellets.size(); ++index)
            paths[index] = PelletPath{Start, Target, clock.Progress, GrainSize, pellets[index].Start};
    };
    const auto build = [&](Mesh& mesh, size_t count, float progress) {
        FlyingPellet flying = Flying(PelletReservation::None, progress);
        std::vector<Pellet> pellets(count, flying.pellet);
        // Gives each pellet a cell of its own, so the trailing grains differ from pellet to pellet
        // and a vertex left in the wrong place would be noticed.
        for (size_t index = 0; index < count; ++index)
            pellets[index].Start = {static_cast<int>(index), 3};
        PelletMeshBuilder(mesh, Affine::From({1.0f, -2.0f}, 0.0f, {2.0f, 2.0f}), pathOf, {}, 0.0f)
            .Build(pellets, std::vector{Core::PelletClockRun{flying.clock, static_cast<int>(count)}});
    };

    Mesh kept;
    // The counts shrink, grow past the largest so far, fall to nothing and start again, so the
    // kept mesh has to drop old squares as well as add new ones.
    for (const auto& [count, progress] : {std::pair{5u, 0.5f}, {2u, 0.3f}, {9u, 0.6f}, {0u, 0.5f}, {4u, 0.95f}})
    {
        Mesh fresh;
        build(kept, count, progress);
        build(fresh, count, progress);
        // Adding empty quads one at a time gives the indices that this many squares need, to hold
        // against those of the builder.
        Mesh squares;
        for (size_t quad = 0; quad < fresh.vertices.size() / 4; ++quad)
            squares.AddQuad({}, {}, {}, {});
        ASSERT_EQ(fresh.indices, squares.indices) << count;
        ASSERT_EQ(kept.indices, fresh.indices) << count;
        ASSERT_EQ(kept.vertices.size(), fresh.vertices.size()) << count;
        for (size_t index = 0; index < kept.vertices.size(); ++index)
        {
            const Vertex& vertex = kept.vertices[index];
            const Vertex& expected = fresh.vertices[index];
            ASSERT_EQ(std::tie(vertex.position, vertex.uv, vertex.color, vertex.data),
                      std::tie(expected.position, expected.uv, expected.color, expected.data))
                << count << " pellets, vertex " << index;
        }
    }
}

/// A path of its own for each grain: from its cell, to a place of its side and lane; none at all for lane 7.
PelletPath PathOfGrain(const Pellet& pellet, const PelletClock& clock)
{
    const Vec2 start{static_cast<float>(pellet.Start.x) * 0.1f, static_cast<float>(pellet.Start.y) * 0.1f};
    // In lane 7 start and target coincide, so the flight has to cope with a way of no length and
    // no direction.
    const Vec2 target = pellet.Lane == 7 ? start
                                         : Vec2{2.0f + static_cast<float>(pellet.Lane),
                                                pellet.Facing == FrameFacing::Down ? 0.0f : 5.0f};
    return {start, target, Clamp01(clock.Progress), GrainSize, pellet.Start};
}

/// Six launches of some hundreds of grains each, from every side, at several places of their way, with claimed grains
/// among them: more grains than a block of paths holds, and more squares than a block of squares.
std::pair<std::vector<Pellet>, std::vector<PelletClockRun>> Crowd()
{
    constexpr std::array Facings{FrameFacing::Down, FrameFacing::Up, FrameFacing::Left, FrameFacing::Right};
    constexpr std::array Progresses{0.05f, 0.2f, 0.45f, 0.7f, 0.85f, 1.0f};
    std::vector<Pellet> pellets;
    std::vector<PelletClockRun> runs;
    for (int launch = 0; launch < CountOf(Progresses); ++launch)
    {
        // The launches hold 150, 190, 230, 270, 310 and 350 pellets, 1500 in all.
        const int count = 150 + launch * 40;
        for (int index = 0; index < count; ++index)
        {
            Pellet pellet;
            pellet.Color = launch % 2 == 0 ? ColorType::Red : ColorType::Blue;
            pellet.Shade = static_cast<int8_t>(index % 5 - 2);
            // Cells begin below zero in both directions, at -40 and -10, so negative seeds are
            // covered as well.
            pellet.Start = {index - 40, launch * 7 - 10};
            pellet.Facing = Facings[static_cast<size_t>(index + launch) % Facings.size()];
            pellet.Lane = static_cast<int16_t>(index % 11 == 3 ? 7 : index % 3);
            // Claims pellets 5, 42, 79 and so on of each launch. Odd ones follow the curve and
            // even ones are tossed, so 5 curves and 42 is tossed.
            if (index % 37 == 5)
            {
                pellet.Reservation = PelletReservation::Magnet;
                pellet.MagnetCurveSign = 1;
                pellet.Tossed = index % 2 == 0;
            }
            pellets.push_back(pellet);
        }
        // Runs carry no index into the pellets, just a count, so they must be added in the same
        // order as the pellets they cover.
        runs.push_back({PelletClock{.Progress = Progresses[static_cast<size_t>(launch)]}, count});
    }
    return {pellets, runs};
}

// Each grain, with its trailing grains, is drawn where it would be drawn alone, and in the order of the crowd.
TEST(PelletMeshTest, ACrowdIsDrawnAsEachOfItsGrainsAlone)
{
    const auto [pellets, runs] = Crowd();
    const Affine worldToLocal = Affine::From({1.0f, -2.0f}, 0.0f, {2.0f, 2.0f});
    Mesh drawn;
    PelletMeshBuilder(
        drawn, worldToLocal,
        [](std::span<const Pellet> of, const PelletClock& clock, std::span<PelletPath> paths) {
            for (size_t index = 0; index < of.size(); ++index)
                paths[index] = PathOfGrain(of[index], clock);
        },
        {}, 0.0f)
        .Build(pellets, runs);

    // The number of trailing grains depends on the unclaimed pellets alone. Here 43 of the 1500
    // are claimed, which leaves 1457.
    const int normal =
        static_cast<int>(std::ranges::count_if(pellets, [](const Pellet& each) { return !each.IsClaimed(); }));
    const int trailing = PelletMeshBuilder::NormalDecorativeCount(normal);
    // The crowd must stay small enough for two trailing grains each. If it grew past that, this
    // would fail here and not in the long comparison below.
    ASSERT_EQ(trailing, 2);
    Mesh expected;
    // Room for the pellet and two trailing grains each, the most that the loop below can add.
    PelletQuadWriter quads(expected, worldToLocal, pellets.size() * 3);
    VisitPellets(pellets, runs, [&](size_t, const Pellet& pellet, const PelletClock& clock) {
        const PelletPath path = PathOfGrain(pellet, clock);
        const Color32 color = DiruPalette::Resolve(pellet.Color, pellet.Shade);
        // Claimed pellets have one square and no trailing grains. The 1 passed to the curve is the
        // sign that the crowd sets on them.
        if (pellet.IsClaimed())
        {
            const PelletQuad quad = pellet.Tossed ? PelletFlight::Tossed(path) : PelletFlight::Focused(path, 1);
            quads.Add(quad.position, quad.size, color);
            return;
        }
        const PelletQuad quad = PelletFlight::Normal(path, pellet.Facing);
        quads.Add(quad.position, quad.size, color);
        for (int grain = 1; grain <= trailing; ++grain)
        {
            PelletPath ofGrain = path;
            ofGrain.seed = PelletFlight::TrailSeedOf(path.seed, grain);
            // At some points of the way a trailing grain is not shown; it then adds no square, so
            // the squares per pellet vary and their order has to match exactly.
            if (const std::optional<PelletQuad> trail = PelletFlight::Trailing(ofGrain, pellet.Facing))
                quads.Add(trail->position, trail->size, color);
        }
    });
    // Completes the mesh, so it comes before the vertices are counted.
    quads.Finish();

    // Makes sure that the crowd is large enough to cross from one block of squares to the next,
    // where an error in the order or the count would show.
    ASSERT_GT(expected.vertices.size() / 4, 2000u);
    ASSERT_EQ(drawn.vertices.size(), expected.vertices.size());
    for (size_t index = 0; index < drawn.vertices.size(); ++index)
    {
        const Vertex& vertex = drawn.vertices[index];
        const Vertex& wanted = expected.vertices[index];
        ASSERT_EQ(std::tie(vertex.position.x, vertex.position.y, vertex.color),
                  std::tie(wanted.position.x, wanted.position.y, wanted.color))
            << "square " << index / 4;
    }
}

// More seeds than the cache has room for, each seen twice: what it gives back is always what the seeds draw.
TEST(PelletMeshTest, TheCacheOfTrailShapesGivesWhatEachSeedDraws)
{
    TrailShapeCache cache;
    for (int round = 0; round < 2; ++round)
    {
        for (int index = 0; index < 40000; ++index)
        {
            // Lays 40000 different seeds out in rows of 300: x runs from -50 to 249 and y from 0
            // to 133. The second round asks for them all again, after later seeds have competed
            // for the same room.
            const CellPos seed{index % 300 - 50, index / 300};
            const TrailShapeCache::Shapes cached = cache.Of(seed);
            for (int grain = 1; grain <= TrailShapeCache::GrainsPerPellet; ++grain)
            {
                // Trailing grains are numbered from 1, the shapes that the cache returns from 0.
                const TrailShape& shape = cached[static_cast<size_t>(grain - 1)];
                const TrailShape drawn =
                    PelletFlight::ShapeOf(PelletFlight::TrailDrawsOf(PelletFlight::TrailSeedOf(seed, grain)));
                ASSERT_EQ(std::tie(shape.lag, shape.side, shape.scale), std::tie(drawn.lag, drawn.side, drawn.scale))
                    << seed.x << ", " << seed.y << ", grain " << grain;
            }
        }
    }
}

} // namespace
} // namespace Pourwell::View
