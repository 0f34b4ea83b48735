/*
 * Advances the running timelines once in each tween phase and finds those tied to a target. Add
 * puts a timeline in one engine-wide list, Step moves it on by scaled or unscaled time, and one
 * that has ended or become nested drops out after the pass.
 */
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/tween/timeline.h"

namespace Pourwell::TweenPlayer
{
namespace
{
bool PlaysByItself(const std::shared_ptr<Timeline>& timeline)
{
    return !timeline->nested && timeline->IsActive();
}

struct Player : Tracked
{
    std::vector<std::shared_ptr<Timeline>> timelines;

    Player() { FrameLoop::On(FramePhase::Tweens).Add(this, &Player::Step); }

    ~Player()
    {
        for (const std::shared_ptr<Timeline>& timeline : timelines)
        {
            timeline->onKill = nullptr;
            timeline->Kill();
        }
    }

    /// Tweens that callbacks start here wait for the next frame.
    void Step()
    {
        // Taken before the loop because a callback may append: with 3 timelines and a fourth added
        // meanwhile, this pass still stops after index 2.
        const std::size_t count = timelines.size();
        for (std::size_t index = 0; index < count; ++index)
        {
            // A copy of the pointer, since an append may move the vector's storage.
            const std::shared_ptr<Timeline> timeline = timelines[index];
            if (PlaysByItself(timeline) && !timeline->paused)
                timeline->Advance(timeline->unscaled ? Time::UnscaledDelta() : Time::Delta());
            if (!timeline->IsActive())
                timeline->Kill();
        }
        std::erase_if(timelines, std::not_fn(PlaysByItself));
    }
};
} // namespace

void Add(std::shared_ptr<Timeline> timeline)
{
    EngineState<Player>().timelines.push_back(std::move(timeline));
}

std::vector<std::shared_ptr<Timeline>> LinkedTo(const Tracked& target)
{
    std::vector<std::shared_ptr<Timeline>> found;
    for (const std::shared_ptr<Timeline>& timeline : EngineState<Player>().timelines)
    {
        if (PlaysByItself(timeline) && timeline->IsLinkedTo(target))
            found.push_back(timeline);
    }
    return found;
}
} // namespace Pourwell::TweenPlayer
