/*
 * Plays short bursts of sparks, splinters, dust and sparkles that clean up after themselves. Clear
 * sparks are plain sprites moved by tweens, and each is destroyed when it has shrunk to nothing.
 * The other effects fill in particle settings and go through Spawn, which creates the object,
 * times its destruction and returns the emitter for last adjustments.
 */
#include "board_view/containers/container_particles.h"

#include "base/seeded_random.h"
#include "board_view/board_layers.h"
#include "board_view/containers/container_parts.h"
#include "engine/animation/particle_emitter.h"
#include "engine/tween/tween.h"

namespace Pourwell::View::ContainerParticles
{
namespace
{
constexpr int SparkCount = 12;
constexpr int SparkSortingOrder = 50;
constexpr float SparkSize = 0.1875f;
constexpr float SparkMinDistance = 0.6f;
constexpr float SparkMaxDistance = 1.4f;
constexpr float SparkDuration = 0.42f;
constexpr float SparkAngleJitter = 0.6f;

constexpr float IceParticleLifetime = 2.0f;
constexpr float LockParticleLifetime = 2.0f;
constexpr float HiddenParticleLifetime = 3.0f;
constexpr float HiddenDustHeadStart = 0.08f;
constexpr float HammerImpactLifetime = 1.0f;
constexpr int HammerImpactSortingOrder = 40;

// The lifetime is that of the whole object and has to exceed the longest particle lifetime in the
// settings, or the burst is cut off. The tightest case is the hammer impact, with 1 second for
// splinters that live up to 0.85.
ParticleEmitter& Spawn(std::string name, Ref<SceneObject> parent, Vec2 position, float lifetime,
                       ParticleSettings settings)
{
    SceneObject& object = SceneObject::Create(std::move(name), std::move(parent));
    object.SetPosition(position);
    Tween::DelayedCall(object, lifetime, [&object] { object.Destroy(); });
    return object.Add<ParticleEmitter>(std::move(settings), Sorting::In(ContainerSorting::FxLayer, SparkSortingOrder));
}

/// Splinters that are thrown up and fall.
ParticleSettings Shards(int count, float force, std::vector<Color> colors)
{
    // Force scales the area, the speed and the size, but not the lifetime or the gravity. The full
    // ice shatter at 1.1 throws at 1.98 to 5.5, the light one at 0.7 at 1.26 to 3.5, so its
    // splinters rise less before they fall.
    return {.sprites = {Sprites::Find("particles/shard")},
            .bursts = {{0.0f, count}},
            .shapeSize = Vec2{0.9f, 0.9f} * force,
            .lifetime = {0.5f, 0.85f},
            .speed = RandomRange{1.8f, 5.0f} * force,
            .size = RandomRange{0.18f, 0.42f} * force,
            .rotation = {0.0f, 360.0f},
            .spin = {-420.0f, 420.0f},
            .colors = std::move(colors),
            .gravity = 11.0f,
            .drift = {0.0f, 1.2f},
            .alphaOverLife = {{0.65f, 1.0f}, {1.0f, 0.0f}}};
}

Color SparkleColor(Core::LockGrade grade)
{
    if (grade == Core::LockGrade::Silver)
        return Color::Hex(0xe8f1ff);
    // A grade that is neither silver nor bronze gets the yellow tone.
    return Color::Hex(grade == Core::LockGrade::Bronze ? 0xf0a05e : 0xffd94a);
}
} // namespace

void PlayClearSparks(Ref<SceneObject> parent, Vec2 position, Color color)
{
    for (int index = 0; index < SparkCount; ++index)
    {
        SceneObject& spark = SceneObject::Create("ClearSpark", parent);
        spark.SetPosition(position);
        spark.SetLocalScale(SparkSize);
        spark.Add<WorldSprite>(Sprites::White(), Sorting::In(ContainerSorting::FxLayer, SparkSortingOrder))
            .SetColor(color);

        // Each spark has a sector of 30 degrees and flies within the first 18 of it, which keeps
        // the ring irregular but without clumps: index 3 takes 90 to 108 degrees, index 4 takes
        // 120 to 138.
        const float angle = (static_cast<float>(index) + SparkAngleJitter * Random::Value()) * 360.0f / SparkCount;
        const Vec2 flight = DirectionOf(angle) * Random::Range(SparkMinDistance, SparkMaxDistance);
        Tween::Move(spark, position + flight, SparkDuration);
        // This lasts as long as the move, so the spark arrives as it vanishes and can be destroyed
        // here.
        Tween::Scale(spark, 0.0f, SparkDuration).Ease(Ease::InQuad).OnComplete([&spark] { spark.Destroy(); });
    }
}

void PlayIceShatter(Ref<SceneObject> parent, Vec2 position, bool full)
{
    const std::vector colors{Color::White(), Color::Hex(0xc4f0ff), Color::Hex(0x7fd0f7)};
    Spawn(full ? "IceShatterParticles" : "IceShatterParticles_Lite", std::move(parent), position, IceParticleLifetime,
          full ? Shards(30, 1.1f, colors) : Shards(9, 0.7f, colors));
}

void PlayHiddenRevealDust(Ref<SceneObject> parent, Vec2 position)
{
    // The emitter is run ahead by the head start, so that the dust has begun to spread when it
    // first shows.
    Spawn("HiddenRevealDust", std::move(parent), position, HiddenParticleLifetime,
          {.sprites = {Sprites::Find("particles/dot")},
           .bursts = {{0.0f, 9}},
           .shapeSize = {0.7f, 0.7f},
           .lifetime = {0.45f, 0.8f},
           .speed = {0.4f, 1.3f},
           .size = {0.3f, 0.55f},
           .colors = {Color::Hex(0xf3efff), Color::Hex(0xcfc7f0), Color::Hex(0xa79fd0)},
           .drag = 2.5f,
           .drift = {0.0f, 0.35f},
           .sizeOverLife = {{0.0f, 0.6f}, {0.25f, 1.0f}, {1.0f, 0.2f}},
           .alphaOverLife = {{0.4f, 0.9f}, {1.0f, 0.0f}}})
        .Simulate(HiddenDustHeadStart);
}

void PlayLockOpenSparkle(Ref<SceneObject> parent, Vec2 position, Core::LockGrade grade)
{
    // The grade's colour takes two of the three colour entries, against one for white.
    Spawn("LockOpenSparkle", std::move(parent), position, LockParticleLifetime,
          {.sprites = {Sprites::Find("particles/sparkle"), Sprites::Find("particles/star")},
           .bursts = {{0.0f, 16}},
           .shapeSize = {0.3f, 0.3f},
           .lifetime = {0.45f, 0.8f},
           .speed = {1.5f, 4.0f},
           .size = {0.2f, 0.42f},
           .spin = {-180.0f, 180.0f},
           .colors = {SparkleColor(grade), SparkleColor(grade), Color::White()},
           .drag = 3.0f,
           .sizeOverLife = {{0.5f, 1.0f}, {1.0f, 0.0f}}});
}

void PlayHammerImpact(Ref<SceneObject> parent, Vec2 position)
{
    // Replaces the layer and order that Spawn gives to each effect.
    Spawn("HammerImpact", std::move(parent), position, HammerImpactLifetime,
          Shards(16, 0.8f, {Color::Hex(0xfff3d6), Color::Hex(0xd9b583), Color::Hex(0xa9793f)}))
        .SetSorting(BoardLayers::OverBoard, HammerImpactSortingOrder);
}
} // namespace Pourwell::View::ContainerParticles
