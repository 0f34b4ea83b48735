#include "board_view/diru/pellet_mesh_builder.h"

#include <gtest/gtest.h>

namespace Pourwell::View
{
namespace
{
using namespace Core;

constexpr Vec2 Start{0.0f, 4.0f};
constexpr Vec2 Target{2.0f, 0.0f};
constexpr Vec2 Intake{5.0f, 5.0f};
constexpr float GrainSize = 0.0625f;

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

std::vector<Rect> Draw(const FlyingPellet& flying, size_t copies = 1, std::optional<Vec2> intake = {})
{
    const auto pathOf = [](const Pellet& of, const PelletClock& clock) {
        return PelletPath{Start, Target, clock.Progress, GrainSize, of.Start};
    };
    Mesh mesh;
    PelletMeshBuilder(mesh, {}, pathOf, intake, 0.0f)
        .Build(std::vector(copies, flying.pellet),
               std::vector{Core::PelletClockRun{flying.clock, static_cast<int>(copies)}});
    std::vector<Rect> quads;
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
    ExpectQuad(Draw(normal)[0], {1.0f, 3.0f}, 2.0f);
    normal.pellet.Facing = FrameFacing::Up;
    ExpectQuad(Draw(normal)[0], {1.0f, 2.0f}, 2.0f);

    FlyingPellet focused = Flying(PelletReservation::Magnet, 0.5f);
    focused.pellet.MagnetCurveSign = 1;
    ExpectQuad(Draw(focused)[0], Vec2{0.25f, 3.5f} + Vec2{4.0f, 2.0f}.Normalized() * 0.175f, 1.15f);
    focused.pellet.Tossed = true;
    ExpectQuad(Draw(focused)[0], {1.0f, 2.55f}, 1.15f);
    focused.clock.StartDelayRemaining = 0.01f;
    ExpectQuad(Draw(focused)[0], Start, 1.0f);
}

TEST(PelletMeshTest, TheVacuumGathersHoldsAndScatters)
{
    ExpectQuad(Draw(Flying(PelletReservation::Vacuum, 0.0f), 1, Intake)[0], Start, 2.0f);
    ExpectQuad(Draw(Flying(PelletReservation::Vacuum, 0.7f), 1, Intake)[0], Intake, 0.0f);
    ExpectQuad(Draw(Flying(PelletReservation::Vacuum, 1.0f), 1, Intake)[0], Target, 1.3f);
    EXPECT_EQ(Draw(Flying(PelletReservation::Vacuum, 0.7f)), Draw(Flying(PelletReservation::Magnet, 0.7f)));

    for (const auto& [progress, quads] : {std::pair{0.4f, 4u}, {0.7f, 1u}, {0.8f, 3u}, {1.0f, 1u}})
        EXPECT_EQ(Draw(Flying(PelletReservation::Vacuum, progress), 1, Intake).size(), quads) << progress;
}

TEST(PelletMeshTest, CrowdsStayWithinTheirBudgets)
{
    const FlyingPellet normal = Flying(PelletReservation::None, 0.5f);
    EXPECT_EQ(Draw(normal, 1).size(), 3u);
    EXPECT_EQ(Draw(normal, 1501).size(), 3002u);
    EXPECT_EQ(Draw(normal, 3001).size(), 3001u);
    EXPECT_EQ(Draw(Flying(PelletReservation::None, 1.0f)).size(), 1u);

    FlyingPellet focused = Flying(PelletReservation::Magnet, 0.5f);
    EXPECT_EQ(Draw(focused, 400).size(), 134u);
    focused.clock.StartDelayRemaining = 1.0f;
    EXPECT_EQ(Draw(focused, 400).size(), 400u);
    EXPECT_EQ(Draw(Flying(PelletReservation::Vacuum, 0.4f), 1000, Intake).size(), 1200u);
}
// One mesh drawn frame after frame, its crowd growing and shrinking, holds what a new mesh would hold in each frame.
TEST(PelletMeshTest, AMeshKeptFromFrameToFrameHoldsWhatANewOneWould)
{
    const auto pathOf = [](const Pellet& of, const PelletClock& clock) {
        return PelletPath{Start, Target, clock.Progress, GrainSize, of.Start};
    };
    const auto build = [&](Mesh& mesh, size_t count, float progress) {
        FlyingPellet flying = Flying(PelletReservation::None, progress);
        std::vector<Pellet> pellets(count, flying.pellet);
        for (size_t index = 0; index < count; ++index)
            pellets[index].Start = {static_cast<int>(index), 3};
        PelletMeshBuilder(mesh, Affine::From({1.0f, -2.0f}, 0.0f, {2.0f, 2.0f}), pathOf, {}, 0.0f)
            .Build(pellets, std::vector{Core::PelletClockRun{flying.clock, static_cast<int>(count)}});
    };

    Mesh kept;
    for (const auto& [count, progress] : {std::pair{5u, 0.5f}, {2u, 0.3f}, {9u, 0.6f}, {0u, 0.5f}, {4u, 0.95f}})
    {
        Mesh fresh;
        build(kept, count, progress);
        build(fresh, count, progress);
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

// More seeds than the cache has room for, each seen twice: what it gives back is always what the seed draws.
TEST(PelletMeshTest, TheCacheOfTrailDrawsGivesWhatEachSeedDraws)
{
    TrailDrawCache cache;
    for (int round = 0; round < 2; ++round)
    {
        for (int index = 0; index < 40000; ++index)
        {
            const CellPos seed{index % 300 - 50, index / 300};
            const TrailDraws cached = cache.Of(seed);
            const TrailDraws drawn = PelletFlight::TrailDrawsOf(seed);
            ASSERT_EQ(std::tie(cached.lag, cached.side, cached.size), std::tie(drawn.lag, drawn.side, drawn.size))
                << seed.x << ", " << seed.y;
        }
    }
}

} // namespace
} // namespace Pourwell::View
