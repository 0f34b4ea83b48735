// The tweens that move, scale and turn a SceneObject.
#include "engine/tween/tween.h"

#include "base/seeded_random.h"

namespace Pourwell
{
namespace
{
/// One of an object's placements, read and written as a vector. A rotation is its x.
struct Channel
{
    Vec2 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec2);
};

constexpr Channel WorldPosition{[](const SceneObject& object) { return object.Position(); },
                                [](SceneObject& object, Vec2 value) { object.SetPosition(value); }};
constexpr Channel LocalPosition{[](const SceneObject& object) { return object.LocalPosition(); },
                                [](SceneObject& object, Vec2 value) { object.SetLocalPosition(value); }};
constexpr Channel LocalScale{[](const SceneObject& object) { return object.LocalScale(); },
                             [](SceneObject& object, Vec2 value) { object.SetLocalScale(value); }};
constexpr Channel LocalRotation{[](const SceneObject& object) { return Vec2{object.LocalRotation()}; },
                                [](SceneObject& object, Vec2 value) { object.SetLocalRotation(value.x); }};

/// Sets the channel to a function of its start value and the progress.
Tween Animate(SceneObject& object, Channel channel, float duration, std::function<Vec2(Vec2, float)> valueAt)
{
    // The start value is read when the tween begins, not when it is made, so one that waits for a
    // delay or inside a sequence starts from wherever the object is by then. The object is held by
    // reference; Deferred links the tween to it, and a timeline whose target has died is no longer
    // applied.
    return Tween::Deferred(object, duration, [&object, channel, valueAt = std::move(valueAt)]() -> Tween::Applier {
        return [&object, channel, valueAt, start = channel.get(object)](float progress) {
            channel.set(object, valueAt(start, progress));
        };
    });
}

Tween AnimateTo(SceneObject& object, Channel channel, Vec2 end, float duration)
{
    // Unclamped, because back and elastic eases leave the range 0 to 1, and incremental loops go
    // past 1. From 2 to 5, the third such cycle ends at progress 3, which gives 2 + 3 * 3 = 11.
    return Animate(object, channel, duration, [end](Vec2 start, float t) { return LerpUnclamped(start, end, t); });
}

Tween AnimateBy(SceneObject& object, Channel channel, Vec2 offset, float duration)
{
    return Animate(object, channel, duration, [offset](Vec2 start, float t) { return start + offset * t; });
}

/// Leaves the other coordinate to whoever else moves it.
Tween AnimateAxis(SceneObject& object, Channel channel, float Vec2::* axis, float end, float duration)
{
    return Animate(object, channel, duration, [&object, channel, axis, end](Vec2 start, float t) {
        // Read afresh at each step, so that a MoveX and a MoveY can run on one object together.
        // The start value serves for the animated axis alone.
        Vec2 value = channel.get(object);
        value.*axis = LerpUnclamped(start.*axis, end, t);
        return value;
    });
}

int SwingCount(int vibrato, float duration)
{
    // The vibrato counts swings per second: 10 over 0.5 seconds gives 5. At least 2, because the
    // callers make one offset fewer than the count and need one to show any movement.
    return std::max(2, TruncateToInt(static_cast<float>(vibrato) * duration));
}

/// Passes through the offsets and back to the start value. With slowing, each leg takes longer than the last.
Tween Swing(SceneObject& object, Channel channel, std::vector<Vec2> offsets, float duration, bool slowing)
{
    // With a zero at both ends, three offsets make four legs, and the first and last leg touch the
    // start value.
    offsets.insert(offsets.begin(), Vec2{});
    offsets.emplace_back();
    const auto legs = static_cast<float>(offsets.size() - 1);
    const auto valueAt = [offsets, legs, slowing](Vec2 start, float t) {
        // With slowing, leg n lasts n units, so four legs take 1 + 2 + 3 + 4 = 10. At t = 0.5 the
        // time is 5; legs 1 and 2 use up 3, which leaves 2 of the 3 units of leg 3.
        float time = Clamp01(t) * (slowing ? legs * (legs + 1.0f) * 0.5f : legs);
        for (std::size_t leg = 1; leg < offsets.size(); ++leg)
        {
            const float length = slowing ? static_cast<float>(leg) : 1.0f;
            if (time < length)
                return start + Lerp(offsets[leg - 1], offsets[leg], Evaluate(Ease::OutQuad, time / length));
            time -= length;
        }
        // Reached at t = 1, when the legs have used up all the time, so the channel ends on its
        // start value without rounding.
        return start;
    };
    // Each leg is eased already; the OutQuad that Deferred sets would distort their timing.
    return Animate(object, channel, duration, valueAt).Ease(Ease::Linear);
}

Tween Punch(SceneObject& object, Channel channel, Vec2 punch, float duration, int vibrato, float elasticity)
{
    const int count = SwingCount(vibrato, duration);
    std::vector<Vec2> offsets;
    for (int swing = 0; swing < count - 1; ++swing)
    {
        // The strength falls evenly, and the elasticity scales the swings to the opposite side.
        // With a count of 5 and an elasticity of 0.5, the offsets are 1, -0.4, 0.6 and -0.2 times
        // the punch.
        const float strength = 1.0f - static_cast<float>(swing) / static_cast<float>(count);
        offsets.push_back(punch * (swing % 2 == 0 ? strength : -strength * Clamp01(elasticity)));
    }
    return Swing(object, channel, std::move(offsets), duration, true);
}

std::vector<Vec2> Jolts(Vec2 strength, int count, float randomness, bool fadeOut)
{
    std::vector<Vec2> offsets;
    float angle = Random::Range(0.0f, 360.0f);
    for (int jolt = 0; jolt < count - 1; ++jolt)
    {
        // With fading and a count of 4, the three jolts have shares of 1, 0.75 and 0.5; the last
        // leg of Swing then leads back to zero.
        const float share = fadeOut ? 1.0f - static_cast<float>(jolt) / static_cast<float>(count) : 1.0f;
        offsets.push_back(DirectionOf(angle) * strength * share);
        // Half a turn sends the next jolt to about the opposite side. The randomness is in degrees
        // and bends it by up to that much either way.
        angle += 180.0f + Random::Range(-randomness, randomness);
    }
    return offsets;
}
} // namespace

Tween Tween::Move(SceneObject& object, Vec2 worldPosition, float duration)
{
    return AnimateTo(object, WorldPosition, worldPosition, duration);
}

Tween Tween::MoveX(SceneObject& object, float worldX, float duration)
{
    return AnimateAxis(object, WorldPosition, &Vec2::x, worldX, duration);
}

Tween Tween::MoveY(SceneObject& object, float worldY, float duration)
{
    return AnimateAxis(object, WorldPosition, &Vec2::y, worldY, duration);
}

Tween Tween::LocalMove(SceneObject& object, Vec2 position, float duration)
{
    return AnimateTo(object, LocalPosition, position, duration);
}

Tween Tween::LocalMoveX(SceneObject& object, float x, float duration)
{
    return AnimateAxis(object, LocalPosition, &Vec2::x, x, duration);
}

Tween Tween::LocalMoveY(SceneObject& object, float y, float duration)
{
    return AnimateAxis(object, LocalPosition, &Vec2::y, y, duration);
}

Tween Tween::LocalMoveBy(SceneObject& object, Vec2 offset, float duration)
{
    return AnimateBy(object, LocalPosition, offset, duration);
}

Tween Tween::Scale(SceneObject& object, Vec2 scale, float duration)
{
    return AnimateTo(object, LocalScale, scale, duration);
}

Tween Tween::Scale(SceneObject& object, float scale, float duration)
{
    return Scale(object, Vec2{scale, scale}, duration);
}

Tween Tween::ScaleX(SceneObject& object, float scale, float duration)
{
    return AnimateAxis(object, LocalScale, &Vec2::x, scale, duration);
}

Tween Tween::ScaleY(SceneObject& object, float scale, float duration)
{
    return AnimateAxis(object, LocalScale, &Vec2::y, scale, duration);
}

Tween Tween::Rotate(SceneObject& object, float localDegrees, float duration)
{
    // Interpolates the plain number and does not look for the shorter way round: from 350 to 10 it
    // turns back by 340 degrees.
    return AnimateTo(object, LocalRotation, Vec2{localDegrees}, duration);
}

Tween Tween::RotateBy(SceneObject& object, float degrees, float duration)
{
    return AnimateBy(object, LocalRotation, Vec2{degrees}, duration);
}

Tween Tween::Jump(SceneObject& object, Vec2 worldPosition, float height, int jumps, float duration)
{
    const auto valueAt = [=](Vec2 start, float t) {
        // The fraction of the present hop, from 0 to 1. The parabola below is 0 at both ends and
        // peaks at the height when hop is 0.5: with two jumps, that is at t = 0.25 and t = 0.75.
        // At least one jump is made.
        const float hop = Repeat(t * static_cast<float>(std::max(1, jumps)), 1.0f);
        return LerpUnclamped(start, worldPosition, t) + Vec2{0.0f, 4.0f * height * hop * (1.0f - hop)};
    };
    // A linear ease keeps the hops equally long.
    return Animate(object, WorldPosition, duration, valueAt).Ease(Ease::Linear);
}

Tween Tween::PunchPosition(SceneObject& object, Vec2 punch, float duration, int vibrato, float elasticity)
{
    return Punch(object, LocalPosition, punch, duration, vibrato, elasticity);
}

Tween Tween::PunchScale(SceneObject& object, Vec2 punch, float duration, int vibrato, float elasticity)
{
    return Punch(object, LocalScale, punch, duration, vibrato, elasticity);
}

Tween Tween::PunchRotation(SceneObject& object, float degrees, float duration, int vibrato, float elasticity)
{
    return Punch(object, LocalRotation, Vec2{degrees}, duration, vibrato, elasticity);
}

Tween Tween::ShakePosition(SceneObject& object, Vec2 strength, float duration, int vibrato, float randomness,
                           bool fadeOut)
{
    // The fading also chooses the slowing, so a shake that fades has longer and longer legs, and
    // one that does not has equal legs.
    return Swing(object, LocalPosition, Jolts(strength, SwingCount(vibrato, duration), randomness, fadeOut), duration,
                 fadeOut);
}

Tween Tween::ShakeRotation(SceneObject& object, float degrees, float duration, int vibrato, float randomness,
                           bool fadeOut)
{
    // A rotation takes only x, so the random direction of a jolt also decides how much of the
    // degrees it turns by.
    return Swing(object, LocalRotation, Jolts(Vec2{degrees}, SwingCount(vibrato, duration), randomness, fadeOut),
                 duration, fadeOut);
}
} // namespace Pourwell
