/*
 * Runs particle emitters for set times and checks them in two ways: by counting live particles,
 * and by reading the colour drawn at a point, white where a particle covers it and black where
 * none does. Most tests start from one motionless, long-lived particle, so that any shift seen
 * comes from the setting under test.
 */
#include "engine/animation/ui_particles.h"
#include "engine/canvas/canvas.h"
#include "support/engine/drawing_test.h"

namespace Pourwell
{
namespace
{
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Black{0, 0, 0, 255};

class ParticlesTest : public DrawingTest
{
protected:
    // One particle is born at time 0 and outlives every run here. It is one unit wide and has no
    // speed of its own.
    static ParticleSettings OneStillParticle()
    {
        return {.bursts = {{0.0f, 1}}, .lifetime = 10.0f, .speed = 0.0f, .size = 1.0f};
    }
};

TEST_F(ParticlesTest, ARoundPaysOutItsRateAndBurstsOnceAndThenDiesDown)
{
    // A round emits for about one second: 20 particles from the rate of 20.5, plus 5 and 3 from
    // the bursts, make 28. Each lives 2 seconds, so none has died at 1.5, and the last are gone by
    // about 3, before the final check at 3.1.
    ParticleEmitter& emitter =
        _root.Add<ParticleEmitter>(ParticleSettings{.rate = 20.5f, .bursts = {{0.0f, 5}, {0.5f, 3}}, .lifetime = 2.0f});
    Step();
    EXPECT_EQ(emitter.ParticleCount(), 5);
    RunFor(1.5);
    EXPECT_EQ(emitter.ParticleCount(), 28);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_TRUE(emitter.IsPlaying());
    RunFor(1.6);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticlesTest, ALoopRepeatsUpToTheLimitOnItsOwnClock)
{
    ParticleSettings settings = OneStillParticle();
    settings.loop = true;
    settings.maxParticles = 4;
    ParticleEmitter& frozen = _root.Add<ParticleEmitter>(settings);
    settings.unscaledTime = true;
    ParticleEmitter& running = _root.CreateChild("Child").Add<ParticleEmitter>(settings);
    Time::SetScale(0.0f);

    // Only the emitter on unscaled time advances. Its rounds burst at 0, 1 and 2 seconds, which
    // makes 3 particles; by 5.5 seconds there would be 6, but the limit holds them at 4.
    RunFor(2.5);
    EXPECT_EQ(frozen.ParticleCount(), 0);
    EXPECT_EQ(running.ParticleCount(), 3);
    RunFor(3.0);
    EXPECT_EQ(running.ParticleCount(), 4);
    // Stopping the parent's emitter also stops the one on its child object.
    frozen.Stop();
    EXPECT_FALSE(running.IsEmitting());
}

TEST_F(ParticlesTest, OnlyLocalParticlesFollowTheirEmitter)
{
    ParticleEmitter& emitter = _root.Add<ParticleEmitter>(OneStillParticle());
    Step();
    _root.SetLocalPosition({3.0f, 0.0f});
    EXPECT_EQ(ColorAt({3.0f, 0.0f}), White);
    // The switch works on a particle that is already alive: it is now drawn where it was born, at
    // the origin, and no longer at the moved emitter.
    emitter.Settings().worldSpace = true;
    EXPECT_EQ(ColorAt({3.0f, 0.0f}), Black);
    EXPECT_EQ(ColorAt({}), White);
}

TEST_F(ParticlesTest, GravityPullsDownHoweverTheEmitterIsTurned)
{
    _root.SetLocalRotation(90.0f);
    _root.Add<ParticleEmitter>(OneStillParticle()).Settings().gravity = 6.0f;
    // Falling for one second at 6 gives 6 * 1 * 1 / 2 = 3 units, straight down in the world
    // despite the quarter turn.
    RunFor(1.0);
    EXPECT_EQ(ColorAt({0.0f, -3.0f}), White);
}

TEST_F(ParticlesTest, OnACanvasParticlesHaveTheHostsScale)
{
    UiRect& canvas = UiRect::Create("Canvas");
    canvas.Object().Add<Canvas>();
    SceneObject& host = canvas.CreateChild("Host").Object();
    host.Add<UiParticles>(960.0f);
    host.Add<ParticleEmitter>(OneStillParticle());
    Step();
    // White at 2.3 and black at 2.7 put the particle's edge near 2.5, so its one unit is drawn
    // about five units wide.
    EXPECT_EQ(ColorAt({2.3f, 2.3f}), White);
    EXPECT_EQ(ColorAt({2.7f, 0.0f}), Black);
}
} // namespace
} // namespace Pourwell
