/*
 * Builds timelines and hands out handles to them; copies of a handle share one timeline. The
 * chained setters write into it while it is active and do nothing afterwards. Sequence adds
 * entries to its timeline, whose cycleDuration is where the next Append begins. A tween put into a
 * sequence is nested, and its own Kill and Complete then do nothing.
 */
#include "engine/tween/tween.h"

#include "engine/tasks/wait.h"
#include "engine/tween/timeline.h"

namespace Pourwell
{
namespace
{
SequenceTimeline& AsSequence(const std::shared_ptr<Timeline>& timeline)
{
    // The cast is unchecked and relies on the Sequence constructor, which makes a
    // SequenceTimeline.
    return static_cast<SequenceTimeline&>(*timeline);
}
} // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline))
{
    // The player gets the timeline at once, so a tween needs no call to Play to start.
    TweenPlayer::Add(_timeline);
}

Tween Tween::Progress(const Tracked& target, float duration, Applier apply)
{
    return Deferred(target, duration, [apply = std::move(apply)] { return apply; });
}

Tween Tween::Deferred(const Tracked& target, float duration, std::function<Applier()> begin)
{
    const auto timeline = std::make_shared<ValueTimeline>(std::move(begin));
    timeline->cycleDuration = std::max(0.0f, duration);
    // A negative duration counts as 0, and such a tween reaches its end at its first seek.
    return Tween(timeline).Link(target).Ease(Ease::OutQuad);
}

Tween Tween::DelayedCall(const Tracked& target, float seconds, Callback callback)
{
    // A sequence with a single callback: inserting it at 2 seconds also makes the sequence 2
    // seconds long.
    return Sequence(target).InsertCallback(std::max(0.0f, seconds), std::move(callback));
}

int Tween::KillAll(const Tracked& target, bool complete)
{
    // The list shares ownership, so the timelines outlive callbacks that drop their handles. A
    // callback may also have killed a later one, hence the test of each.
    const std::vector<std::shared_ptr<Timeline>> linked = TweenPlayer::LinkedTo(target);
    for (const std::shared_ptr<Timeline>& timeline : linked)
    {
        if (complete && timeline->IsActive())
            timeline->Complete(true);
        else
            timeline->Kill();
    }
    return CountOf(linked);
}

bool Tween::IsTweening(const Tracked& target)
{
    return !TweenPlayer::LinkedTo(target).empty();
}

Tween Tween::Ease(Pourwell::Ease ease, float overshoot, float period) const
{
    return Ease([=](float t) { return Evaluate(ease, t, {overshoot, period}); });
}

Tween Tween::Ease(std::function<float(float)> curve) const
{
    // Kill empties the callbacks because they often hold their own handle. The setters skip a
    // killed timeline, so they cannot bring such a cycle back.
    if (IsActive())
        _timeline->ease = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    if (IsActive())
        _timeline->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const
{
    if (IsActive())
    {
        // A negative count repeats for ever, and 0 plays once.
        _timeline->loops = count;
        _timeline->loopType = type;
    }
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const
{
    if (IsActive())
        _timeline->unscaled = unscaled;
    return *this;
}

Tween Tween::Speed(float factor) const
{
    if (IsActive())
        _timeline->speed = factor;
    return *this;
}

Tween Tween::Link(const Tracked& target) const
{
    if (IsActive())
        _timeline->Link(target);
    return *this;
}

Tween Tween::OnStart(Callback callback) const
{
    if (IsActive())
        _timeline->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const
{
    if (IsActive())
        _timeline->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnLoop(Callback callback) const
{
    if (IsActive())
        _timeline->onLoop = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const
{
    if (IsActive())
        _timeline->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Callback callback) const
{
    if (IsActive())
        _timeline->onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const
{
    return _timeline && _timeline->IsActive();
}

bool Tween::IsPlaying() const
{
    return IsActive() && !_timeline->paused;
}

float Tween::Elapsed() const
{
    return _timeline ? _timeline->Position() : 0.0f;
}

float Tween::Duration() const
{
    return _timeline ? _timeline->FullDuration() : 0.0f;
}

void Tween::Pause() const
{
    if (_timeline)
        _timeline->paused = true;
}

void Tween::Play() const
{
    if (_timeline)
        _timeline->paused = false;
}

// These work on a copy of the pointer, because a callback may assign to this very handle.

void Tween::Goto(float seconds) const
{
    if (!IsActive())
        return;
    // Without this, Advance would still wait out the rest of the delay before moving on from the
    // new position.
    _timeline->delay = 0.0f;
    std::shared_ptr(_timeline)->Seek(seconds, false);
}

void Tween::Kill(bool complete) const
{
    // With complete, an endless tween is still killed, but where it stands.
    if (complete)
        Complete();
    else if (IsActive() && !_timeline->nested)
        std::shared_ptr(_timeline)->Kill();
}

void Tween::Complete(bool withInnerCallbacks) const
{
    if (IsActive() && !_timeline->nested)
        std::shared_ptr(_timeline)->Complete(withInnerCallbacks);
}

Task<> Tween::Finished() const
{
    // A child of a sequence stays active after its end, so the end is tested as well. The captured
    // handle keeps the timeline alive during the wait.
    return Wait::Until([tween = *this] { return !tween.IsActive() || tween._timeline->HasReachedEnd(); });
}

Sequence::Sequence(const Tracked& target) : Tween(std::make_shared<SequenceTimeline>())
{
    Link(target);
}

Sequence Sequence::Append(const Tween& tween) const
{
    // The empty interval moves the joining point to the present end. After Append of 1 second and
    // Join of 0.5, the next Append starts at 1.
    return AppendInterval(0.0f).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const
{
    return IsActive() ? Insert(AsSequence(_timeline).lastAppendAt, tween) : *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const
{
    if (IsActive() && tween.IsActive())
        AsSequence(_timeline).Insert(at, tween._timeline);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (IsActive())
    {
        // Set before the duration grows, so a Join after an interval starts along with the
        // interval, and an Append starts after it.
        AsSequence(_timeline).lastAppendAt = _timeline->cycleDuration;
        _timeline->cycleDuration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const
{
    // The joining point moves too, so a Join that follows starts at the time of the callback.
    return IsActive() ? AppendInterval(0.0f).InsertCallback(_timeline->cycleDuration, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float at, Callback callback) const
{
    if (IsActive())
        AsSequence(_timeline).InsertCallback(at, std::move(callback));
    return *this;
}
} // namespace Pourwell
