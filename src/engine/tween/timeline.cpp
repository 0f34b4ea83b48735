/*
 * Moves a timeline to a time and shows its state there, running callbacks on the way. Advance
 * turns frame time into a position, and Seek plays the passed cycles one by one, then the present
 * one through Render. A value timeline hands the eased progress to its applier; a sequence maps it
 * to its own time and seeks its children. Callbacks may seek, kill or extend the timeline that
 * runs them, so the forward loops check the seek count and IsActive before going on.
 */
#include "engine/tween/timeline.h"

#include "base/log.h"

namespace Pourwell
{
void Timeline::Link(const Tracked& target)
{
    _targets.push_back({&target, target.WatchLifetime()});
}

bool Timeline::IsLinkedTo(const Tracked& target) const
{
    return std::ranges::find(_targets, &target, &Target::address) != _targets.end();
}

bool Timeline::IsActive() const
{
    return !_killed && TargetsAreAlive();
}

bool Timeline::TargetsAreAlive() const
{
    return std::ranges::all_of(_targets, &Lifetime::IsAlive, &Target::lifetime);
}

float Timeline::FullDuration() const
{
    return loops < 0 ? std::numeric_limits<float>::infinity() : cycleDuration * static_cast<float>(std::max(1, loops));
}

void Timeline::Advance(float seconds)
{
    // The delay takes what it needs of the step, and the rest moves the position. With 0.1 left to
    // wait and a step of 0.25, the position moves by 0.15.
    const float waiting = Clamp(delay - _waited, 0.0f, seconds * speed);
    _waited += waiting;
    if (_waited < delay && waiting == seconds * speed)
        return;
    Seek(_position + seconds * speed - waiting, true);
    if (_reachedEnd)
        Kill();
}

void Timeline::Complete(bool withInnerCallbacks)
{
    // An endless timeline has no end to seek to, so it is only killed.
    if (loops >= 0 && !_reachedEnd)
    {
        Seek(FullDuration(), withInnerCallbacks);
        if (!withInnerCallbacks && IsActive())
            Run(onComplete);
    }
    Kill();
}

void Timeline::Kill()
{
    // The flag is set first, so a Kill from inside onKill returns at once.
    if (std::exchange(_killed, true))
        return;
    Run(onKill);
    // Callbacks often hold the handle of their own tween.
    onStart = onUpdate = onLoop = onComplete = onKill = nullptr;
    ReleaseContent();
}

void Timeline::Seek(float position, bool withCallbacks)
{
    // A callback that seeks again raises the count, and this older seek then stops instead of
    // overwriting the newer position.
    const int seek = ++_seekCount;
    const auto goesOn = [&] { return seek == _seekCount && IsActive(); };
    position = Clamp(position, 0.0f, FullDuration());
    if (!std::exchange(_started, true))
    {
        Run(withCallbacks ? onStart : nullptr);
        if (goesOn())
            Begin();
    }

    const bool atEnd = position >= FullDuration();
    const float cycles = cycleDuration > 0.0f ? position / cycleDuration : 0.0f;
    // The end belongs to the last cycle: with 3 loops of 2 seconds, position 6 is cycle 2 at share
    // 1, not cycle 3 at share 0.
    const int cycle = atEnd ? std::max(1, loops) - 1 : FloorToInt(cycles);
    while (_cycle < cycle && goesOn())
    {
        RenderCycle(_cycle++, 1.0f, withCallbacks);
        Run(withCallbacks && goesOn() ? onLoop : nullptr);
        // A yoyo needs no rewind, because its next cycle starts where this one ended.
        if (loopType != LoopType::Yoyo && goesOn())
            Rewind();
    }
    if (!goesOn())
        return;

    _cycle = cycle;
    RenderCycle(cycle, atEnd ? 1.0f : cycles - static_cast<float>(cycle), withCallbacks);
    if (!goesOn())
        return;
    _position = position;
    const bool justEnded = !std::exchange(_reachedEnd, atEnd) && atEnd;
    Run(withCallbacks ? onUpdate : nullptr);
    if (justEnded && withCallbacks && IsActive())
    {
        Run(onLoop);
        Run(onComplete);
    }
}

void Timeline::RenderCycle(int cycle, float share, bool withCallbacks)
{
    const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    const float t = backwards ? 1.0f - share : share;
    Render(ease ? ease(t) : t, cycle, withCallbacks);
}

// The callback is taken by value, because it may kill the timeline and so clear the member it came
// from.
void Timeline::Run(Tween::Callback callback) const
{
    if (callback && TargetsAreAlive())
        Guarded("[Tween] A callback failed", callback);
}

void ValueTimeline::Begin()
{
    if (!Guarded("[Tween] A tween could not start", [&] { _apply = std::make_shared<Tween::Applier>(_begin()); }))
        Kill();
}

void ValueTimeline::Render(float progress, int cycle, bool)
{
    // Incremental cycles carry on from the last: cycle 2 at progress 0.5 applies 2.5.
    const float offset = loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0.0f;
    // Held here, because applying may kill this tween.
    const std::shared_ptr<const Tween::Applier> apply = _apply;
    if (apply && !Guarded("[Tween] A tween failed", [&] { (*apply)(progress + offset); }))
        Kill();
}

void ValueTimeline::ReleaseContent()
{
    _begin = nullptr;
    _apply.reset();
}

void SequenceTimeline::Insert(float at, std::shared_ptr<Timeline> child)
{
    child->nested = true;
    // An endless child would make the sequence endless too, so it plays once. Its delay and length
    // are read here, so set them before inserting.
    child->loops = std::max(1, child->loops);
    const float start = at + child->delay;
    Add({start, start + child->FullDuration(), std::move(child)});
}

void SequenceTimeline::InsertCallback(float at, Tween::Callback callback)
{
    Add({at, at, nullptr, std::move(callback)});
}

void SequenceTimeline::Add(Entry entry)
{
    cycleDuration = std::max(cycleDuration, entry.end);
    const auto place = std::ranges::upper_bound(_entries, entry.start, {}, &Entry::start);
    _entries.insert(place, std::move(entry));
}

void SequenceTimeline::Render(float progress, int cycle, bool withCallbacks)
{
    const float time = Clamp01(progress) * cycleDuration;
    if (time < _time)
    {
        RenderBackwards(time);
        return;
    }
    // Stopping at each start and end on the way keeps the callbacks in time order, however long the step is.
    const int seek = _seekCount;
    // Runs at least once, so that entries at the present time, such as a callback at 0, are
    // reached by a step of no length.
    do
    {
        _time = NextStop(time);
        SetPosition(static_cast<float>(cycle) * cycleDuration + _time);
        RenderForwards(_time, withCallbacks);
    } while (_time < time && seek == _seekCount && IsActive());
}

float SequenceTimeline::NextStop(float limit) const
{
    for (const Entry& entry : _entries)
    {
        const bool isWaiting = entry.child ? !entry.child->HasStarted() : !entry.called;
        // An entry that has not run yet stops the step at its start, or at the present time if it
        // was inserted behind it.
        if (entry.start > _time || isWaiting)
            limit = std::min(limit, std::max(entry.start, _time));
        else if (entry.end > _time)
            limit = std::min(limit, entry.end);
    }
    return limit;
}

void SequenceTimeline::RenderForwards(float time, bool withCallbacks)
{
    const int seek = _seekCount;
    for (std::size_t index = 0; index < _entries.size() && seek == _seekCount && IsActive(); ++index)
    {
        Entry& entry = _entries[index];
        if (entry.start > time)
            return;
        const std::shared_ptr<Timeline> child = entry.child;
        if (!child && !std::exchange(entry.called, true))
            Run(withCallbacks ? entry.callback : nullptr);
        else if (child && !child->HasReachedEnd())
            child->Seek(time >= entry.end ? child->FullDuration() : time - entry.start, withCallbacks);
    }
}

void SequenceTimeline::RenderBackwards(float time)
{
    _time = time;
    // The latest goes first, so where several children move the same thing, the earliest has the
    // last word. The second test covers a list that shrinks meanwhile.
    for (std::size_t index = _entries.size(); index > 0 && index <= _entries.size(); --index)
    {
        Entry& entry = _entries[index - 1];
        if (entry.end < time)
            continue;
        entry.called = false;
        const std::shared_ptr<Timeline> child = entry.child;
        if (!child || !child->HasStarted() || (child->Position() == 0.0f && !child->HasReachedEnd()))
            continue;
        child->Seek(time - entry.start, false);
        // Cleared even when the child sits at its end, so that RenderForwards seeks it again.
        child->_reachedEnd = false;
    }
}
} // namespace Pourwell
