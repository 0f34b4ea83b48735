/*
 * Builds the wand, its trail, a ring and a burst under one root, and starts their motion. Nothing
 * passes between the parts while they play: they meet only because each is timed from the same
 * Impact. The wand's resting grip is worked out backwards from the strike, so that its star lands
 * on the root's position at that moment.
 */
#include "board_view/effects/wand_vfx.h"

#include "board_view/board_layers.h"
#include "board_view/effects/hammer_item_vfx_player.h"
#include "engine/animation/particle_emitter.h"
#include "engine/render/world_sprite.h"
#include "engine/render/world_tween.h"

namespace Pourwell::View::WandVfx
{
namespace
{
constexpr std::string_view WandSortingLayer = BoardLayers::OverBox;
constexpr int WandSortingOrder = 1100;
// Shared with the hammer. It has to stay above 0.47 seconds, the enter and strike times together,
// or no time is left for the wind-up.
constexpr float Impact = HammerItemVfxPlayer::ImpactDelaySeconds;

/// From the grip, about which the wand turns, to its star.
constexpr Vec2 GripToStar{0.0f, 1.6f};
constexpr float EnterDegrees = 20.0f;
constexpr float WindUpDegrees = -28.0f;
constexpr float StrikeDegrees = 58.0f;
constexpr float RecoilDegrees = 22.0f;
constexpr float EnterSeconds = 0.35f;
constexpr float StrikeSeconds = 0.12f;
constexpr float RecoilSeconds = 0.45f;
constexpr float LeaveSeconds = 0.5f;
constexpr Vec2 OffStage{0.7f, 0.9f};
constexpr float RingScale = 2.2f;

// The common base of both emitters. Each caller gets its own copy and changes only what differs.
ParticleSettings Stardust()
{
    return {.sprites = {Sprites::Find("particles/star"), Sprites::Find("particles/sparkle")},
            .worldSpace = true,
            .shapeSize = {0.5f, 0.5f},
            .lifetime = {0.5f, 1.0f},
            .speed = {0.2f, 0.9f},
            .size = {0.16f, 0.38f},
            .spin = {-200.0f, 200.0f},
            .colors = {Color::Hex(0xffe066), Color::White(), Color::Hex(0xd9bcff)},
            .gravity = 1.5f,
            .drag = 2.5f,
            .sizeOverLife = {{0.5f, 1.0f}, {1.0f, 0.0f}}};
}

void AddEmitter(SceneObject& parent, std::string name, Vec2 position, ParticleSettings settings)
{
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetLocalPosition(position);
    // One step above the wand, so the stars are drawn over it.
    object.Add<ParticleEmitter>(std::move(settings), Sorting::In(WandSortingLayer, WandSortingOrder + 1));
}

void AddWand(SceneObject& root)
{
    // At StrikeDegrees the star is at the grip plus the rotated GripToStar, which cancels to zero,
    // the root's own position. A change to either constant moves the grip along with it.
    const Vec2 grip = -GripToStar.Rotated(StrikeDegrees);
    WorldSprite& wand = WorldSprite::Create(root, "Wand", Sprites::Find("board/items/Item_wand"),
                                            Sorting::In(WandSortingLayer, WandSortingOrder), grip + OffStage);
    SceneObject& object = wand.Object();
    object.SetLocalRotation(EnterDegrees);
    wand.SetAlpha(0.0f);
    // The wind-up takes whatever Impact leaves after entering and striking, so the strike always
    // ends exactly at Impact. Recoil and leaving then add 0.95 seconds.
    Sequence(object)
        .Append(Tween::LocalMove(object, grip, EnterSeconds).Ease(Ease::OutBack))
        .Join(WorldTween::Fade(wand, 1.0f, EnterSeconds))
        .Append(Tween::Rotate(object, WindUpDegrees, Impact - EnterSeconds - StrikeSeconds).Ease(Ease::InOutSine))
        .Append(Tween::Rotate(object, StrikeDegrees, StrikeSeconds).Ease(Ease::InCubic))
        .Append(Tween::Rotate(object, RecoilDegrees, RecoilSeconds).Ease(Ease::OutBack))
        .Append(Tween::LocalMove(object, grip + OffStage, LeaveSeconds).Ease(Ease::InBack))
        .Join(WorldTween::Fade(wand, 0.0f, LeaveSeconds).Ease(Ease::InQuad));

    // The trail hangs from the wand at its star and so follows every turn, while its particles
    // stay in world space behind it. It stops with the recoil, before the wand leaves.
    ParticleSettings trail = Stardust();
    trail.duration = Impact + RecoilSeconds;
    trail.rate = 22.0f;
    AddEmitter(object, "Trail", GripToStar, std::move(trail));
}

void AddImpact(SceneObject& root)
{
    WorldSprite& ring = WorldSprite::Create(root, "Ring", Sprites::Find("board/items/Item_wand_ring"),
                                            Sorting::In(WandSortingLayer, WandSortingOrder - 1));
    // Zero scale hides the ring during the delay. Growth and fade then start together at Impact
    // and end together.
    ring.Object().SetLocalScale(0.0f);
    Tween::Scale(ring.Object(), RingScale, RecoilSeconds).Ease(Ease::OutCubic).Delay(Impact);
    WorldTween::Fade(ring, 0.0f, RecoilSeconds).Ease(Ease::InQuad).Delay(Impact);

    ParticleSettings burst = Stardust();
    // The emitter starts with the rest, so the wait until Impact is written into the burst itself.
    burst.bursts = {{Impact, 34}};
    burst.speed = {2.0f, 7.0f};
    burst.size = {0.25f, 0.55f};
    burst.lifetime = {0.7f, 1.4f};
    AddEmitter(root, "Burst", {}, std::move(burst));
}
} // namespace

void Build(SceneObject& root)
{
    AddWand(root);
    AddImpact(root);
}
} // namespace Pourwell::View::WandVfx
