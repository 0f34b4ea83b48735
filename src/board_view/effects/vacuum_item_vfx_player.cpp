/*
 * Plays the cleaner as one tween sequence on a sprite object made for each call. The caller's
 * three callbacks sit between the steps, so the sequence sets when suction and scattering happen.
 * The object is kept in _host, from which IsPlaying and the intake position are answered, and it
 * is destroyed when the sequence is killed.
 */
#include "board_view/effects/vacuum_item_vfx_player.h"

#include "base/log.h"
#include "board_view/board_layers.h"
#include "engine/render/world_sprite.h"
#include "engine/render/world_tween.h"

namespace Pourwell::View
{
namespace
{
constexpr std::string_view VacuumSpritePath = "board/items/Item_vacuum";
constexpr std::string_view VacuumSortingLayer = BoardLayers::OverBox;
constexpr int VacuumSortingOrder = 1100;
constexpr float VacuumWorldHeight = 3.2f;
constexpr Vec2 Drop{0.0f, 0.6f};
constexpr float DropDurationSeconds = 0.3f;
constexpr float SuctionWobbleAngleDegrees = 4.0f;
constexpr float SuctionWobbleStepSeconds = 0.1f;
// Keeps the travel tween from getting a zero or negative duration.
constexpr float ShortestTravelSeconds = 0.0001f;
constexpr float BurstScalePunch = 0.25f;
constexpr float BurstDurationSeconds = 0.2f;
constexpr float ExitDurationSeconds = 0.25f;
constexpr Vec2 ExitRise{0.0f, 0.6f};
constexpr Vec2 IntakeOffsetRatio{-0.17f, -0.24f};
} // namespace

void VacuumItemVfxPlayer::Play(Vec2 suctionPosition, Vec2 scatterPosition, float suctionDurationSeconds,
                               float travelDurationSeconds, Callback onSuctionStart, Callback onSuctionEnd,
                               Callback onScatterStart)
{
    const SpritePtr sprite = Sprites::Find(VacuumSpritePath);
    if (!sprite)
    {
        // Logged once for each component, however often Play is called.
        if (!std::exchange(_loggedMissingSprite, true))
            Log::Error("[VacuumItemVfxPlayer] Missing vacuum sprite at {0}.", VacuumSpritePath);
        // The callbacks still run, in their usual order, so that a caller waiting on them can go
        // on.
        for (const Callback& callback : {onSuctionStart, onSuctionEnd, onScatterStart})
        {
            if (callback)
                callback();
        }
        return;
    }

    WorldSprite& vacuum =
        WorldSprite::Create(Object(), "VacuumItemVfx", sprite, Sorting::In(VacuumSortingLayer, VacuumSortingOrder));
    SceneObject& host = vacuum.Object();
    _host = host;
    // Brings the sprite to 3.2 units high whatever its own size: one of 1.6 units gets a scale of
    // 2.
    host.SetLocalScale(VacuumWorldHeight / sprite->WorldSize().y);
    host.SetPosition(suctionPosition + Drop);
    vacuum.SetAlpha(0.0f);

    // Suction starts once the drop of 0.3 seconds is over, and ends when the wobble loops do.
    // Scattering starts on arrival, before the punch. Each Join runs beside the step appended just
    // before it, so the order of these calls matters.
    Sequence(host)
        .Append(Tween::Move(host, suctionPosition, DropDurationSeconds).Ease(Ease::OutBack))
        .Join(WorldTween::Fade(vacuum, 1.0f, DropDurationSeconds))
        .AppendCallback(std::move(onSuctionStart))
        .Append(Tween::Rotate(host, SuctionWobbleAngleDegrees, SuctionWobbleStepSeconds)
                    .Ease(Ease::InOutSine)
                    .Loops(WobbleLoops(suctionDurationSeconds), LoopType::Yoyo))
        .AppendCallback(std::move(onSuctionEnd))
        .Append(Tween::Move(host, scatterPosition, std::max(travelDurationSeconds, ShortestTravelSeconds))
                    .Ease(Ease::InOutQuad))
        .AppendCallback(std::move(onScatterStart))
        .Append(Tween::PunchScale(host, host.LocalScale() * BurstScalePunch, BurstDurationSeconds, 1, 0.5f))
        .Append(Tween::Move(host, scatterPosition + ExitRise, ExitDurationSeconds).Ease(Ease::InQuad))
        .Join(WorldTween::Fade(vacuum, 0.0f, ExitDurationSeconds))
        .OnKill([&host] { host.Destroy(); });
}

std::optional<Vec2> VacuumItemVfxPlayer::TryGetIntakeWorldPosition() const
{
    if (!_host)
        return std::nullopt;
    // The offset is a share of the height, here (-0.544, -0.768) units. It follows the cleaner's
    // position but not the tilt of its wobble.
    return _host->Position() + IntakeOffsetRatio * VacuumWorldHeight;
}

int VacuumItemVfxPlayer::WobbleLoops(float suctionDurationSeconds)
{
    // Half a second gives 5 steps, which become 6, so the suction then lasts 0.6 seconds. Zero or
    // negative durations still give 2 loops.
    const int steps = RoundToInt(std::max(suctionDurationSeconds, 0.0f) / SuctionWobbleStepSeconds);
    return std::max(steps + steps % 2, 2);
}
} // namespace Pourwell::View
