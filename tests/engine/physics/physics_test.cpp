/*
 * Checks how a rounded block moves among fixed walls of one unit and what overlap queries find.
 * The block is a box of 0.46 with a rounding of 0.25, so it reaches 0.23 + 0.25 = 0.48 from its
 * centre, and the expected positions follow from that. It is not moved by velocity until a test
 * makes its body dynamic, which Chase does itself.
 */
#include "engine/physics/physics.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
class PhysicsTest : public EngineTest
{
protected:
    static BoxCollider& Wall(Vec2 cell)
    {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetPosition(cell);
        return wall.Add<BoxCollider>(Vec2{1.0f, 1.0f});
    }

    /// Chases a point as a dragged block does.
    void Chase(Vec2 target, double seconds)
    {
        constexpr float Speed = 37.5f;
        body.SetType(BodyType::Dynamic);
        // The condition always returns false, so it runs for the full time and serves to set the
        // velocity anew as the body moves. The speed is at its limit from one unit away and falls
        // with the distance, so the block settles on the target.
        RunUntil(
            [&] {
                body.SetVelocity(ClampLength((target - body.Position()) * Speed, Speed));
                return false;
            },
            seconds);
    }

    BoxCollider& block = SceneObject::Create("Block").Add<BoxCollider>(Vec2{0.46f, 0.46f}, Vec2{}, 0.25f);
    Body& body = block.GetBody();
};

TEST_F(PhysicsTest, ABlockSlidesAlongSeamsAndSlipsIntoAGapOfOneCell)
{
    for (int x = -1; x <= 9; ++x)
    {
        // Column 8 is left out, which makes a gap one unit wide for a block of 0.96.
        for (int y = -3; y <= -1 && x != 8; ++y)
            Wall(Vec2Int{x, y}.ToVec2());
    }
    Vec2 normal;
    body.CollisionStay.Add([&](const Collision& collision) { normal = collision.normal; });

    // The target lies inside the floor, so the block is pressed down while it slides. A seam
    // between two walls must not stop it or turn the normal sideways.
    Chase({6.0f, -2.0f}, 0.6);
    EXPECT_NEAR(body.Position().x, 6.0f, 0.02f);
    EXPECT_NEAR(body.Position().y, 0.0f, 0.05f);
    EXPECT_NEAR(normal.y, 1.0f, 0.01f);

    // Aims 0.15 beside the middle of the gap. The sides leave 0.02 of play, so the block ends near
    // 8.
    Chase({8.15f, -3.0f}, 0.6);
    EXPECT_LT(Distance(block.Object().Position(), {8.0f, -3.0f}), 0.05f);
}

TEST_F(PhysicsTest, NoSpeedPassesAWallUnlessItIsIgnored)
{
    BoxCollider& wall = Wall({3.0f, 0.0f});
    body.SetType(BodyType::Dynamic);
    body.SetVelocity({500.0f, 0.0f});
    RunFor(0.3);
    // At this speed the block would cover 150 units in the time. It stops where it touches the
    // wall: 3 - 0.5 - 0.48 = 2.02.
    EXPECT_NEAR(body.Position().x, 2.02f, 0.03f);

    Physics::IgnoreCollision(block, wall);
    Chase({6.0f, 0.0f}, 0.5);
    EXPECT_NEAR(body.Position().x, 6.0f, 0.02f);
}

TEST_F(PhysicsTest, AWallMovedWhileNothingMovedStopsABlockThatMovesLater)
{
    BoxCollider& wall = Wall({10.0f, 0.0f});
    // Lets the wall settle at its first place, so that its later move has to be noticed although
    // no body is dynamic yet.
    Step(3);
    wall.Object().SetPosition({3.0f, 0.0f});
    Step(3);

    body.SetType(BodyType::Dynamic);
    // Walls come and go before the next step, one of them just made dynamic. The moved wall must
    // still stop the block.
    Wall({20.0f, 20.0f}).Object().DestroyNow();
    BoxCollider& other = Wall({20.0f, -20.0f});
    other.GetBody().SetType(BodyType::Dynamic);
    other.Object().DestroyNow();
    Chase({6.0f, 0.0f}, 0.5);
    EXPECT_NEAR(body.Position().x, 2.02f, 0.03f);
}

TEST_F(PhysicsTest, QueriesSeeRoundCornersAndMovedObjects)
{
    // No step follows, so the queries have to pick up the new position themselves.
    block.Object().SetPosition({5.0f, 5.0f});

    EXPECT_EQ(Physics::OverlapPoint({5.47f, 5.0f}).size(), 1u);
    // 5.47 is inside the edge at 5.48 on one axis, but on both axes the point lies outside the
    // rounded corner.
    EXPECT_TRUE(Physics::OverlapPoint({5.47f, 5.47f}).empty());
    EXPECT_EQ(Physics::OverlapCircle({5.9f, 5.0f}, 0.5f).size(), 1u);
    // The box begins at 6 - 0.49 = 5.51, just past the block's edge at 5.48.
    EXPECT_TRUE(Physics::OverlapBox({6.0f, 5.0f}, {0.98f, 0.98f}).empty());
    block.SetActive(false);
    EXPECT_TRUE(Physics::OverlapPoint({5.0f, 5.0f}).empty());
}
} // namespace
} // namespace Pourwell
