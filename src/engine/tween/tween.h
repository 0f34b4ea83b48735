#pragma once

#include "base/color.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

#include <functional>

namespace Pourwell
{
class Timeline;

enum class LoopType
{
    Restart,
    /// Every other cycle runs backwards.
    Yoyo,
    /// Each cycle starts where the last ended.
    Incremental
};

/// A handle to an animation: copies name the same one, and an empty or ended one ignores every call. It starts by
/// itself, reads its start value when its delay has passed, runs out-quad on scaled time, and is tied to its target:
/// when that dies it stops, and none of its callbacks runs any more.
///
///     Tween::Scale(chest, 1.1f, 0.4f).Ease(Ease::OutBack).Unscaled().OnComplete([this] { Open(); });
class Tween
{
public:
    using Callback = std::function<void()>;
    /// Shows the state at an eased progress, which may overshoot 0 to 1.
    using Applier = std::function<void(float progress)>;

    static constexpr int Forever = -1;

    Tween() = default;

    /// Calls back with the eased progress.
    static Tween Progress(const Tracked& target, float duration, Applier apply);
    /// Asks for the applier when it starts, so that start values can be read then.
    static Tween Deferred(const Tracked& target, float duration, std::function<Applier()> begin);

    /// A float, Vec2 or Color between two given values.
    template <typename T>
    static Tween Value(const Tracked& target, T from, T to, float duration,
                       std::type_identity_t<std::function<void(T)>> set)
    {
        return Progress(target, duration, [=](float progress) { set(LerpUnclamped(from, to, progress)); });
    }

    /// The same from whatever the value is when it starts.
    template <typename T>
    static Tween To(const Tracked& target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T to, float duration)
    {
        return Deferred(target, duration, [=]() -> Applier {
            return [set, to, from = get()](float progress) { set(LerpUnclamped(from, to, progress)); };
        });
    }

    /// Calls back after a while.
    static Tween DelayedCall(const Tracked& target, float seconds, Callback callback);

    // An object's placement. Rotations are degrees and turn the whole difference, beyond 360 too.
    static Tween Move(SceneObject& object, Vec2 worldPosition, float duration);
    static Tween MoveX(SceneObject& object, float worldX, float duration);
    static Tween MoveY(SceneObject& object, float worldY, float duration);
    static Tween LocalMove(SceneObject& object, Vec2 position, float duration);
    static Tween LocalMoveX(SceneObject& object, float x, float duration);
    static Tween LocalMoveY(SceneObject& object, float y, float duration);
    static Tween LocalMoveBy(SceneObject& object, Vec2 offset, float duration);
    static Tween Scale(SceneObject& object, Vec2 scale, float duration);
    static Tween Scale(SceneObject& object, float scale, float duration);
    static Tween ScaleX(SceneObject& object, float scale, float duration);
    static Tween ScaleY(SceneObject& object, float scale, float duration);
    static Tween Rotate(SceneObject& object, float localDegrees, float duration);
    static Tween RotateBy(SceneObject& object, float degrees, float duration);
    /// Hops to a world position in arcs of that height.
    static Tween Jump(SceneObject& object, Vec2 worldPosition, float height, int jumps, float duration);

    // Swings around the start value that die away. Vibrato is swings a second; elasticity is how far, from 0 to 1,
    // they go back past the start.
    static Tween PunchPosition(SceneObject& object, Vec2 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(SceneObject& object, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchRotation(SceneObject& object, float degrees, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    /// Randomness is how many degrees a jolt may differ from the opposite of the last.
    static Tween ShakePosition(SceneObject& object, Vec2 strength, float duration, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(SceneObject& object, float degrees, float duration, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    /// Ends the tweens tied to the target, but not those inside a sequence. Returns how many.
    static int KillAll(const Tracked& target, bool complete = false);
    static bool IsTweening(const Tracked& target);

    Tween Ease(Pourwell::Ease ease, float overshoot = EaseShape{}.overshoot, float period = EaseShape{}.period) const;
    /// Any function of 0 to 1, such as a Curve.
    Tween Ease(std::function<float(float)> curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween Unscaled(bool unscaled = true) const;
    Tween Speed(float factor) const;
    /// Ties it to one more thing, for its life and for KillAll.
    Tween Link(const Tracked& target) const;

    // Each replaces the callback of its kind. What a callback throws is logged.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Runs when it is killed, and also after a normal end.
    Tween OnKill(Callback callback) const;

    /// Neither ended nor killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    /// Seconds since its delay passed. Inside a sequence's callback it is the callback's own time.
    float Elapsed() const;
    /// With all its loops, and without its delay.
    float Duration() const;

    void Pause() const;
    void Play() const;
    /// Jumps to a time without running callbacks.
    void Goto(float seconds) const;
    /// Stops where it is; with complete, as Complete.
    void Kill(bool complete = false) const;
    /// Jumps to the end, inside this call. Its own OnComplete runs, and those of what it holds if asked, in time order.
    /// An endless one is killed.
    void Complete(bool withInnerCallbacks = true) const;
    /// Ends when the tween has, in whatever way.
    [[nodiscard]] Task<> Finished() const;

protected:
    friend class Sequence;

    explicit Tween(std::shared_ptr<Timeline> timeline);

    std::shared_ptr<Timeline> _timeline;
};

/// Tweens and callbacks on one timeline. Fill it before its first frame. What it holds follows its clock, and is no
/// longer killed or completed by itself. Keep it in a Tween, and chain the options of Tween after the additions.
///
///     Sequence(*this).Append(Tween::Scale(a, 1, 0.2f)).Join(UiTween::Fade(b, 1, 0.2f)).AppendInterval(1).Unscaled();
class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(const Tracked& target);

    /// At the present end.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float at, Callback callback) const;
};
} // namespace Pourwell
