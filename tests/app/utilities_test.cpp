/*
 * Runs the app helpers inside the engine fixture, which lets a test advance the engine while it
 * waits for a tween or a background job. The cases look at limited camera sizes, at how failed
 * work comes back to its caller, at weighted picks and at the order of a component search.
 */
#include "app/utilities/async_extensions.h"
#include "app/utilities/camera_resolution.h"
#include "app/utilities/collection_extensions.h"
#include "app/utilities/scene_extensions.h"
#include "engine/render/screen.h"
#include "support/engine/engine_test.h"

namespace Pourwell::Utilities
{
namespace
{
using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, TheCameraZoomsToTheScreensShape)
{
    for (const auto& [aspect, size] : {std::pair{0.3f, 11.0f}, {0.466f, 9.2f}, {0.467f, 9.0f}, {1.0f, 7.8f}})
        EXPECT_EQ(CameraResolution::SizeForAspect(aspect), size) << aspect;

    Screen::SetSize(1080, 2400);
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().Add<CameraResolution>().SetSizeTween(50.0f);
    // 1080 by 2400 is an aspect of 0.45, and the tween has not moved the camera yet.
    EXPECT_FLOAT_EQ(camera.HalfHeight(), 9.3f);
    RunFor(0.6);
    // The 50 asked for is cut to MaxSize.
    EXPECT_FLOAT_EQ(camera.HalfHeight(), CameraResolution::MaxSize);
}

TEST_F(UtilitiesTest, BackgroundWorkBringsItsValueOrItsErrorBack)
{
    const auto fail = []() -> int { throw IoError("broken"); };
    EXPECT_THROW(Await(AsyncExtensions::RunOnBackgroundThread(fail)), IoError);
    EXPECT_THROW(Await(AsyncExtensions::DelayFramesAsync(-1)), RangeError);

    BackgroundJob<int> job;
    job.Start([] { return 7; });
    // One job holds one piece of work: the refused Start leaves the 7 of the first to arrive.
    EXPECT_THROW(job.Start(fail), InvalidOperationError);
    RunUntil([&] { return !job.IsRunning(); });
    EXPECT_EQ(job.TryTake()->result, 7);
    // A result is handed over once, after which the job can be started again.
    EXPECT_FALSE(job.TryTake());
    job.Start(fail);
    RunUntil([&] { return !job.IsRunning(); });
    EXPECT_TRUE(job.TryTake()->error);
}

TEST_F(UtilitiesTest, AWeightedPickNeverTakesWhatWeighsNothing)
{
    // Only 5 may come out, since a negative weight counts as nothing, like a zero.
    const std::vector weights{0.0f, -3.0f, 5.0f, 0.0f};
    for (int pick = 0; pick < 20; ++pick)
        EXPECT_EQ(CollectionExtensions::GetWeightedRandom(weights, std::identity()), 5.0f);
    EXPECT_THROW(CollectionExtensions::GetWeightedRandom(weights, [](float) { return 0.0f; }), InvalidOperationError);
}

TEST_F(UtilitiesTest, AHierarchySearchSkipsItsOwnObjectAndLooksUpFirst)
{
    SceneObject& top = SceneObject::Create("Top");
    auto& own = top.CreateChild("Middle").Add<Camera>();
    auto& below = own.Object().CreateChild("Bottom").Add<Camera>();
    EXPECT_EQ(ComponentExtensions::GetComponentInHierarchy<Camera>(own).Get(), &below);
    // The child answered while nothing stood above; a camera on the parent now wins over it.
    auto& above = top.Add<Camera>();
    EXPECT_EQ(ComponentExtensions::GetComponentInHierarchy<Camera>(own).Get(), &above);
}
} // namespace
} // namespace Pourwell::Utilities
