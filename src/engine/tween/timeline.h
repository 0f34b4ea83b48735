#pragma once

#include "engine/tween/tween.h"

// What lies behind a Tween handle. Private to this folder.
namespace Pourwell
{
/// Something that plays from 0 to its duration, in one or more cycles.
class Timeline : public std::enable_shared_from_this<Timeline>
{
public:
    virtual ~Timeline() = default;

    void Link(const Tracked& target);
    bool IsLinkedTo(const Tracked& target) const;
    bool IsActive() const;
    float Position() const { return _position; }
    float FullDuration() const;

    /// For one that plays by itself.
    void Advance(float seconds);
    void Complete(bool withInnerCallbacks);
    void Kill();
    /// Moves to a time. Going backwards runs no callbacks, and lets them run again on the way forwards.
    void Seek(float position, bool withCallbacks);
    bool HasStarted() const { return _started; }
    bool HasReachedEnd() const { return _reachedEnd; }

    float cycleDuration = 0.0f;
    float delay = 0.0f;
    float speed = 1.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;
    /// Empty is linear.
    std::function<float(float)> ease;
    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onLoop;
    Tween::Callback onComplete;
    Tween::Callback onKill;

protected:
    virtual void Begin() {}
    /// Shows the state at an eased share of one cycle.
    virtual void Render(float progress, int cycle, bool withCallbacks) = 0;
    /// Before the next cycle of a loop that restarts.
    virtual void Rewind() {}
    virtual void ReleaseContent() = 0;

    void Run(Tween::Callback callback) const;
    void SetPosition(float position) { _position = position; }

private:
    struct Target
    {
        const Tracked* address = nullptr;
        Lifetime lifetime;
    };

    bool TargetsAreAlive() const;
    void RenderCycle(int cycle, float share, bool withCallbacks);

    std::vector<Target> _targets;
    float _position = 0.0f;
    float _waited = 0.0f;
    int _cycle = 0;
    bool _started = false;
    bool _reachedEnd = false;
    bool _killed = false;
    /// Counts seeks, so that one notices when a callback has begun another.
    int _seekCount = 0;

    friend class SequenceTimeline;
};

class ValueTimeline final : public Timeline
{
public:
    explicit ValueTimeline(std::function<Tween::Applier()> begin) : _begin(std::move(begin)) {}

private:
    void Begin() override;
    void Render(float progress, int cycle, bool withCallbacks) override;
    void ReleaseContent() override;

    std::function<Tween::Applier()> _begin;
    std::shared_ptr<const Tween::Applier> _apply;
};

class SequenceTimeline final : public Timeline
{
public:
    void Insert(float at, std::shared_ptr<Timeline> child);
    void InsertCallback(float at, Tween::Callback callback);

    /// Where Join puts the next tween.
    float lastAppendAt = 0.0f;

private:
    struct Entry
    {
        float start = 0.0f;
        float end = 0.0f;
        /// Either a child or a callback.
        std::shared_ptr<Timeline> child;
        Tween::Callback callback;
        bool called = false;
    };

    void Add(Entry entry);
    void Render(float progress, int cycle, bool withCallbacks) override;
    void Rewind() override { RenderBackwards(0.0f); }
    void ReleaseContent() override { _entries.clear(); }
    void RenderForwards(float time, bool withCallbacks);
    void RenderBackwards(float time);
    /// The next start or end of an entry after the present time, or the limit.
    float NextStop(float limit) const;

    /// By start, and then in the order of adding.
    std::vector<Entry> _entries;
    float _time = 0.0f;
};

/// Plays the timelines, once a frame.
namespace TweenPlayer
{
void Add(std::shared_ptr<Timeline> timeline);
/// The active ones that are not inside a sequence.
std::vector<std::shared_ptr<Timeline>> LinkedTo(const Tracked& target);
} // namespace TweenPlayer
} // namespace Pourwell
