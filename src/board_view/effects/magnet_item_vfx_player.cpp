/*
 * Moves one shovel sprite along a list of sweeps. A single linear tween supplies the elapsed time,
 * and EvaluatePose works out the pose from that time alone, with no state between frames. It picks
 * one of four phases: entering, digging, hopping or leaving. The sweeps must be in order of time,
 * since the search goes forward and the total comes from the last one.
 */
#include "board_view/effects/magnet_item_vfx_player.h"

#include "base/log.h"
#include "board_view/board_layers.h"
#include "board_view/effects/diru_item_config.h"
#include "engine/tween/tween.h"

namespace Pourwell::View
{
namespace
{
constexpr std::string_view ShovelSortingLayer = BoardLayers::OverBox;
constexpr int ShovelSortingOrder = 1100;
constexpr float ShovelWorldHeight = 2.3f;
// From the sprite's position to the blade's tip, in world units for a shovel moving right. It does
// not follow ShovelWorldHeight, so the two must be changed together.
constexpr Vec2 BladeTipOffset{0.56f, -0.56f};
constexpr float EnterSeconds = 0.15f;
constexpr float EnterDropHeight = 0.45f;
constexpr float ExitSeconds = 0.2f;
constexpr float ExitRiseHeight = 0.5f;
constexpr float SweepLeadSeconds = 0.04f;
constexpr float SweepTrailSeconds = 0.06f;
constexpr float SweepOvershoot = 0.2f;
constexpr float SweepDigDepth = 0.08f;
constexpr float HopHeight = 0.3f;
constexpr float DigAngleDegrees = -18.0f;
constexpr float FlickAngleDegrees = 38.0f;
constexpr float ShortestSweepSquared = 0.0001f;
constexpr Vec2 Up{0.0f, 1.0f};

using Player = MagnetItemVfxPlayer;

bool RunsRight(const ShovelSweepPath& sweep)
{
    return sweep.To.x >= sweep.From.x;
}

ShovelPose Entering(const ShovelSweepPath& sweep, float time)
{
    // Stays at 1 until 0.15 s before the dig, so the shovel waits unseen with an alpha of 0.
    // Halfway through the entry it hangs 0.45 * 0.25 = 0.1125 above the start.
    const float left = Clamp01((Player::SweepBegin(sweep) - time) / EnterSeconds);
    return {Player::SweepPoint(sweep, 0.0f) + Up * EnterDropHeight * left * left, DigAngleDegrees, 1.0f - left,
            RunsRight(sweep)};
}

ShovelPose Hopping(const ShovelSweepPath& from, const ShovelSweepPath& to, float time)
{
    // Runs from 0 to 1 over the gap between the sweeps. The arc is highest at 0.5, where the
    // shovel also turns to face the next sweep's way.
    const float t = InverseLerp(Player::SweepEnd(from), Player::SweepBegin(to), time);
    const Vec2 ground = Lerp(Player::SweepPoint(from, 1.0f), Player::SweepPoint(to, 0.0f), SmoothStep(0.0f, 1.0f, t));
    return {ground + Up * HopHeight * std::sin(Pi * t), DigAngleDegrees, 1.0f, RunsRight(t < 0.5f ? from : to)};
}

ShovelPose Digging(const ShovelSweepPath& sweep, float time)
{
    // The blade is deepest in the middle. The square keeps the flick for the end: at half way the
    // angle is only -18 + 56 * 0.25 = -4 degrees.
    const float t = InverseLerp(Player::SweepBegin(sweep), Player::SweepEnd(sweep), time);
    return {Player::SweepPoint(sweep, t) - Up * SweepDigDepth * std::sin(Pi * t),
            Lerp(DigAngleDegrees, FlickAngleDegrees, t * t), 1.0f, RunsRight(sweep)};
}

ShovelPose Leaving(const ShovelSweepPath& sweep, float time)
{
    const float t = Clamp01((time - Player::SweepEnd(sweep)) / ExitSeconds);
    return {Player::SweepPoint(sweep, 1.0f) + Up * ExitRiseHeight * t * t, FlickAngleDegrees, 1.0f - t,
            RunsRight(sweep)};
}
} // namespace

void MagnetItemVfxPlayer::PlaySweeps(std::vector<ShovelSweepPath> sweeps)
{
    // TotalSeconds and EvaluatePose need at least one sweep.
    if (sweeps.empty())
        return;
    const SpritePtr sprite = Sprites::Find(DiruItemConfigSO::Load().shovelVfxSprite);
    if (!sprite)
    {
        if (!std::exchange(_loggedMissingSprite, true))
            Log::Error("[MagnetItemVfxPlayer] Missing shovel VFX sprite in DiruItemConfig.");
        return;
    }

    WorldSprite& shovel =
        WorldSprite::Create(Object(), "ShovelItemVfx", sprite, Sorting::In(ShovelSortingLayer, ShovelSortingOrder));
    shovel.Object().SetLocalScale(ShovelWorldHeight / sprite->WorldSize().y);
    // Sets the first pose at once, before the tween has taken a step.
    Apply(shovel, sweeps, 0.0f);

    // Must be read before the sweeps are moved into the lambda below.
    const float total = TotalSeconds(sweeps);
    const auto pose = [&shovel, sweeps = std::move(sweeps)](float time) { Apply(shovel, sweeps, time); };
    // Going from 0 to total in total seconds, with linear easing, makes the value the elapsed time
    // in seconds.
    Tween::Value(shovel.Object(), 0.0f, total, total, pose).Ease(Ease::Linear).OnKill([&shovel] {
        shovel.Object().Destroy();
    });
}

float MagnetItemVfxPlayer::TotalSeconds(Sweeps sweeps)
{
    return SweepEnd(sweeps.back()) + ExitSeconds;
}

float MagnetItemVfxPlayer::SweepBegin(const ShovelSweepPath& sweep)
{
    // The dig is a little longer than the sweep: one from 1.0 to 1.5 s is dug from 0.96 to 1.56 s.
    return sweep.StartSeconds - SweepLeadSeconds;
}

float MagnetItemVfxPlayer::SweepEnd(const ShovelSweepPath& sweep)
{
    return sweep.EndSeconds + SweepTrailSeconds;
}

float MagnetItemVfxPlayer::HopSeconds(Sweeps sweeps, size_t index)
{
    // Needs a sweep after index. It is 0 when the two digs touch or overlap, and the next sweep
    // then takes over without a hop.
    return std::max(0.0f, SweepBegin(sweeps[index + 1]) - SweepEnd(sweeps[index]));
}

Vec2 MagnetItemVfxPlayer::SweepPoint(const ShovelSweepPath& sweep, float u)
{
    const Vec2 path = sweep.To - sweep.From;
    // A path no longer than 0.01 has no useful direction, so it counts as one to the right.
    const Vec2 direction = path.LengthSquared() <= ShortestSweepSquared ? Vec2{1.0f, 0.0f} : path.Normalized();
    // Both ends lie 0.2 beyond the row: from x = 0 to x = 2, u runs from -0.2 to 2.2.
    return LerpUnclamped(sweep.From - direction * SweepOvershoot, sweep.To + direction * SweepOvershoot, u);
}

ShovelPose MagnetItemVfxPlayer::EvaluatePose(Sweeps sweeps, float time)
{
    size_t index = 0;
    // Moves on as soon as the hop to the next sweep begins. A time before that sweep's dig
    // therefore means a hop, and only the last sweep gets to Leaving.
    while (index + 1 < sweeps.size() && time >= SweepBegin(sweeps[index + 1]) - HopSeconds(sweeps, index))
        ++index;

    const ShovelSweepPath& sweep = sweeps[index];
    if (time < SweepBegin(sweep))
        return index == 0 ? Entering(sweep, time) : Hopping(sweeps[index - 1], sweep, time);
    return time <= SweepEnd(sweep) ? Digging(sweep, time) : Leaving(sweep, time);
}

void MagnetItemVfxPlayer::Apply(WorldSprite& shovel, Sweeps sweeps, float time)
{
    const ShovelPose pose = EvaluatePose(sweeps, time);
    const float sign = pose.movingRight ? 1.0f : -1.0f;
    const float angle = sign * pose.angleDegrees;
    shovel.SetFlip(pose.movingRight, false);
    shovel.SetAlpha(pose.alpha);
    // Places the sprite so that the blade's tip, not its pivot, lies on the path. The sign mirrors
    // both offset and angle for a shovel moving left. With the tip at (1, 2), moving right at
    // angle 0, the sprite goes to (0.44, 2.56).
    shovel.Object().SetPosition(pose.tipPosition - (BladeTipOffset * Vec2{sign, 1.0f}).Rotated(angle));
    shovel.Object().SetRotation(angle);
}
} // namespace Pourwell::View
