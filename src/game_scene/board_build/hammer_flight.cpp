/*
 * Plays the hammer that breaks a wall as one tween sequence on a temporary object. With time to
 * spare it flies to the wall while winding up, swings down so that the hit falls at the end of
 * flight.seconds, then recoils; with none it swings on the spot. The object is destroyed when the
 * sequence completes.
 */
#include "game_scene/board_build/hammer_flight.h"

#include "app/settings/setting.h"
#include "board_view/board_layers.h"
#include "board_view/containers/container_art.h"
#include "board_view/containers/container_particles.h"
#include "engine/render/world_sprite.h"
#include "engine/tween/tween.h"

namespace Pourwell::Game
{
namespace
{
constexpr float HammerFlightSizeScale = 0.82f;
// From the sprite's centre, as shares of its half-size.
constexpr Vec2 HammerHandleOffsetFraction{-0.58f, -0.73f};
constexpr Vec2 HammerHeadOffsetFraction{0.58f, 0.73f};
constexpr float HammerWindupAngleDegrees = 40.0f;
constexpr float HammerStrikeAngleDegrees = -55.0f;
constexpr float HammerStrikeDurationSeconds = 0.12f;
constexpr float HammerRecoilAngleDegrees = -35.0f;
constexpr float HammerRecoilDurationSeconds = 0.08f;
constexpr int HammerFlightSortingOrder = 1062;

// Fits the longer side to 0.82 of a cell. A 2 by 1 sprite on a cell of size 1 gets 0.82 / 2 =
// 0.41. A sprite without a size keeps scale 1 instead of dividing by zero.
float ResolveHammerFlightScale(const Sprite& sprite, float cellSize)
{
    const float longest = std::max(sprite.WorldSize().x, sprite.WorldSize().y);
    return longest > 0.0f ? cellSize * HammerFlightSizeScale / longest : 1.0f;
}

void PlaySwing()
{
    Setting::PlaySFX(AudioLibrarySounds::WallBreaker_Swing);
}
} // namespace

void PlayHammerFlight(SceneObject& effectsRoot, const HammerFlight& flight)
{
    const SpritePtr sprite = View::ContainerArt::Find("Hammer");
    // Without the sprite nothing plays, neither the sounds nor the impact.
    if (!sprite)
        return;
    const float scale = ResolveHammerFlightScale(*sprite, flight.wallCellSize);
    const Vec2 halfSize = sprite->WorldSize() * (0.5f * scale);

    // The object turns around the handle.
    SceneObject& hammer = effectsRoot.CreateChild("HammerFlight");
    hammer.SetPosition(flight.from);
    // The picture is shifted by the opposite of the handle's offset, which puts the handle on the
    // object's origin. With a half-size of 1 by 1 the handle is at (-0.58, -0.73), so the picture
    // moves by (0.58, 0.73).
    WorldSprite& picture =
        WorldSprite::Create(hammer, "Sprite", sprite, Sorting::In(View::BoardLayers::OverBox, HammerFlightSortingOrder),
                            -(halfSize * HammerHandleOffsetFraction));
    picture.Object().SetLocalScale(scale);
    picture.SetFlip(true, false);

    // Runs after this function has returned, so the wall's centre is copied out of flight.
    // effectsRoot is held by reference and has to outlive the sequence.
    const auto hit = [&effectsRoot, at = flight.wallCenter] {
        Setting::PlaySFX(AudioLibrarySounds::WallBreaker_Hit);
        View::ContainerParticles::PlayHammerImpact(effectsRoot, at);
    };
    const Sequence sequence(hammer);
    sequence.OnComplete([&hammer] { hammer.Destroy(); });
    // The impact still waits for the 0.12 second swing, and there is no recoil.
    if (flight.seconds <= 0.0f)
    {
        PlaySwing();
        sequence.Append(Tween::Rotate(hammer, HammerStrikeAngleDegrees, HammerStrikeDurationSeconds))
            .AppendCallback(hit);
        return;
    }

    // The swing takes at most half the time. One second splits into 0.88 of approach and 0.12 of
    // strike; 0.1 splits into 0.05 and 0.05, so the approach never drops to zero.
    const float strike = std::min(flight.seconds * 0.5f, HammerStrikeDurationSeconds);
    const float approach = flight.seconds - strike;
    // From handle to head, unrotated: 1.16 by 1.46 half-sizes.
    const Vec2 head = halfSize * (HammerHeadOffsetFraction - HammerHandleOffsetFraction);
    // Moves the handle to where the head will meet the wall's centre at the strike angle, not at
    // the wind-up angle it has on arrival. The swing that follows turns the head onto the wall
    // without moving the handle.
    sequence.Append(Tween::Move(hammer, flight.wallCenter - head.Rotated(HammerStrikeAngleDegrees), approach))
        .Join(Tween::Rotate(hammer, HammerWindupAngleDegrees, approach))
        .AppendCallback(PlaySwing)
        .Append(Tween::Rotate(hammer, HammerStrikeAngleDegrees, strike).Ease(Ease::InQuad))
        .AppendCallback(hit)
        .Append(Tween::Rotate(hammer, HammerRecoilAngleDegrees, HammerRecoilDurationSeconds));
}
} // namespace Pourwell::Game
