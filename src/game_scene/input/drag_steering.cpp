#include "game_scene/input/drag_steering.h"

namespace Pourwell::Game
{
namespace
{
constexpr Vec2 XAxis{1.0f, 0.0f};
constexpr Vec2 YAxis{0.0f, 1.0f};

/// A coordinate this near a whole one is that whole one.
constexpr float OnGridTolerance = 0.001f;
/// How far the finger must be beyond an obstacle to count as pushing at it.
constexpr float MinPush = 0.25f;
/// Within this distance of a gap the piece goes there in one step.
constexpr float GapSnapDistance = 0.25f;
/// Small enough for the colliders alone to hold the piece.
constexpr float MaxBlindStep = 0.4f;

float SettledCoordinate(float value)
{
    const float whole = RoundHalfToEven(value);
    return std::abs(value - whole) <= OnGridTolerance ? whole : value;
}

/// The next whole coordinate in that direction, or the same coordinate without one.
float NextLine(float value, float direction)
{
    if (direction == 0.0f)
        return value;
    return direction > 0.0f ? std::floor(value) + 1.0f : std::ceil(value) - 1.0f;
}

Vec2 NextLines(Vec2 position, Vec2 direction)
{
    return {NextLine(position.x, direction.x), NextLine(position.y, direction.y)};
}
} // namespace

Vec2 DragSteering::Settled(Vec2 position)
{
    return {SettledCoordinate(position.x), SettledCoordinate(position.y)};
}

Vec2 DragSteering::Step(Vec2 position, Vec2 target, float share) const
{
    position = Settled(position);
    const Vec2 move = (target - position) * share;
    // Something has closed on the piece, and its collider will push the piece out.
    if (!IsFree(position))
        return position + ClampLength(move, MaxBlindStep);

    for (const Vec2 pushAxis : {XAxis, YAxis})
    {
        if (const std::optional<Vec2> sideways = MoveToGap(position, target, pushAxis))
            return Sweep(position, sideways->Length() <= GapSnapDistance ? *sideways : *sideways * share);
    }
    return Sweep(position, OpenPartOf(position, move));
}

bool DragSteering::IsFree(Vec2 position) const
{
    for (int x = FloorToInt(position.x); x <= CeilToInt(position.x); ++x)
    {
        for (int y = FloorToInt(position.y); y <= CeilToInt(position.y); ++y)
        {
            if (!_canStand({x, y}))
                return false;
        }
    }
    return true;
}

bool DragSteering::CanMove(Vec2 position, Vec2 direction) const
{
    return IsFree(Lerp(position, NextLines(position, direction), 0.5f));
}

std::optional<Vec2> DragSteering::MoveToGap(Vec2 position, Vec2 target, Vec2 pushAxis) const
{
    const Vec2 sideAxis{pushAxis.y, pushAxis.x};
    const Vec2 push = (target - position) * pushAxis;
    const Vec2 lane = sideAxis * RoundHalfToEven(Dot(target, sideAxis));
    const float fingerOffLane = (target * sideAxis - lane).Length();
    const Vec2 entrance = position * pushAxis + lane;
    if (push.Length() <= std::max(MinPush, fingerOffLane) || CanMove(position, push) || !IsFree(entrance) ||
        !CanMove(entrance, push) || !CanMove(position, entrance - position))
        return std::nullopt;
    return entrance - position;
}

Vec2 DragSteering::OpenPartOf(Vec2 position, Vec2 move) const
{
    const Vec2 alongX = CanMove(position, move * XAxis) ? move * XAxis : Vec2{};
    const Vec2 alongY = CanMove(position, move * YAxis) ? move * YAxis : Vec2{};
    if (CanMove(position, alongX + alongY))
        return alongX + alongY;
    // Straight at a corner: it goes round on the side where the finger is further.
    return alongX.Length() > alongY.Length() ? alongX : alongY;
}

Vec2 DragSteering::Sweep(Vec2 position, Vec2 move) const
{
    const Vec2 direction = ClampLength(move, MaxStep);
    for (float left = 1.0f; left > 0.0f && CanMove(position, direction);)
    {
        const Vec2 toLines = NextLines(position, direction) - position;
        const float untilX = direction.x == 0.0f ? left : toLines.x / direction.x;
        const float untilY = direction.y == 0.0f ? left : toLines.y / direction.y;
        const float taken = std::min({left, untilX, untilY});
        position = Settled(position + direction * taken);
        left -= taken;
    }
    return position;
}
} // namespace Pourwell::Game
