/*
 * Throws short-lived pictures out of a point in the interface, either as separately tweened images
 * or as a single particle burst. Both kinds run on unscaled time, so they keep moving when game
 * time is slowed or stopped. Each one destroys its own object at the end, so the caller gets no
 * handle and has nothing to clean up.
 */
#include "store/ui/gift_packs/gift_box_spray.h"

#include "base/seeded_random.h"
#include "engine/animation/ui_particles.h"
#include "engine/tween/tween.h"
#include "ui/kit/basics.h"

namespace Pourwell::Store::GiftBoxSpray
{
namespace
{
constexpr int FlakeCount = 26;
constexpr RandomRange FlakeSize{60.0f, 130.0f};
constexpr RandomRange FlakeAngle{20.0f, 160.0f};
constexpr RandomRange FlakeSpeed{500.0f, 1400.0f};
constexpr RandomRange FlakeLifetime{1.6f, 2.4f};
constexpr RandomRange FlakeSpin{-260.0f, 260.0f};
constexpr float FlakeGravity = 1700.0f * 0.35f;
constexpr float FlakeDrag = 2.2f;
constexpr float FlakeGrowSeconds = 0.12f;
constexpr float FlakeFadeShare = 0.25f;

constexpr float ConfettiScale = 130.0f;
// Must outlast the longest particle. The only burst is at 0 seconds and particles live at most
// 2.6, so the host goes after the last one has faded.
constexpr float ConfettiLifetime = 4.0f;

float Draw(RandomRange range)
{
    return Random::Range(range.lowest, range.highest);
}

void ThrowFlake(UiRect& origin, const SpritePtr& sprite)
{
    const float edge = Draw(FlakeSize);
    Image& flake = Kit::Picture(origin, "Flake", {}, {{}, {edge, edge}}).SetSprite(sprite);
    const float angle = Draw(FlakeAngle) * RadiansPerDegree;
    const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * Draw(FlakeSpeed);
    const float life = Draw(FlakeLifetime);
    const auto place = [&flake, velocity, life, spin = Draw(FlakeSpin)](float seconds) {
        // The distance covered under exponential drag, computed from elapsed time so that frame
        // rate does not change the path. It levels off at velocity / 2.2: a flake thrown at 1100
        // drifts at most 500 units, gravity aside.
        const Vec2 thrown = velocity * ((1.0f - std::exp(-FlakeDrag * seconds)) / FlakeDrag);
        flake.GetRect().SetAnchoredPosition(thrown - Vec2{0.0f, FlakeGravity * 0.5f * seconds * seconds});
        flake.Object().SetLocalRotation(spin * seconds);
        flake.Object().SetLocalScale(Clamp01(seconds / FlakeGrowSeconds));
        // Full alpha until the last quarter of the life: with a life of 2 seconds the fade starts
        // at 1.5 and is half done at 1.75.
        flake.SetAlpha(Clamp01((life - seconds) / (life * FlakeFadeShare)));
    };
    // Applies the zero-second state at once, so the flake starts at scale 0 instead of showing
    // full size before the tween's first step.
    place(0.0f);
    // Running from 0 to life over life seconds with linear easing makes the tweened value the
    // elapsed seconds that place expects.
    Tween::Value(flake, 0.0f, life, life, place).Ease(Ease::Linear).Unscaled().OnComplete([&flake] {
        flake.Object().Destroy();
    });
}
} // namespace

void PlayFlakes(UiRect& origin, const SpritePtr& sprite)
{
    for (int flake = 0; flake < FlakeCount; ++flake)
        ThrowFlake(origin, sprite);
}

void PlayConfetti(UiRect& origin)
{
    UiRect& host = origin.CreateChild("Confetti");
    host.Add<UiParticles>(ConfettiScale);
    host.Add<ParticleEmitter>(ParticleSettings{
        .sprites = {Sprites::Find("particles/confetti")},
        .unscaledTime = true,
        .bursts = {{0.0f, 70}},
        .spread = 130.0f,
        .lifetime = {1.6f, 2.6f},
        .speed = {5.0f, 13.0f},
        .size = {0.2f, 0.34f},
        .rotation = {0.0f, 360.0f},
        .spin = {-300.0f, 300.0f},
        .flutter = {1.0f, 3.0f},
        .colors = {Color::Hex(0xffe066), Color::Hex(0xff8a80), Color::Hex(0x62c4ff), Color::Hex(0xc49bff)},
        .gravity = 7.0f,
        .drag = 1.6f,
        .alphaOverLife = {{0.75f, 1.0f}, {1.0f, 0.0f}}});
    Tween::DelayedCall(host, ConfettiLifetime, [&host] { host.Object().Destroy(); }).Unscaled();
}
} // namespace Pourwell::Store::GiftBoxSpray
