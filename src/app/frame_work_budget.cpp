/*
 * Limits how much measured work is begun in one frame. A worker awaits BeforeWorkAsync, then holds
 * the Scope from Measure during its step. The end of that scope adds to the spent time, which the
 * next wait tests.
 */
#include "app/frame_work_budget.h"

#include "engine/tasks/wait.h"

namespace Pourwell
{
FrameWorkBudget::Scope::Scope(FrameWorkBudget& owner) : _owner(owner), _frame(owner.Frame()), _start(Time::RealNow()) {}

FrameWorkBudget::Scope::~Scope()
{
    // A step that ran on into a later frame is not charged, as the count may already belong to
    // that frame.
    if (_owner.Frame() == _frame)
        _owner._spentSeconds += Time::RealNow() - _start;
}

FrameWorkBudget::FrameWorkBudget() : FrameWorkBudget(Time::FrameCount, Wait::NextFrame, DefaultMilliseconds) {}

FrameWorkBudget::FrameWorkBudget(std::function<int()> frame, std::function<Task<>(std::stop_token)> nextFrame,
                                 double milliseconds)
    : _frame(std::move(frame)), _nextFrame(std::move(nextFrame)), _limitSeconds(milliseconds / MillisecondsPerSecond)
{
}

void FrameWorkBudget::ResetFrame()
{
    if (Frame() == _observedFrame)
        return;
    _observedFrame = Frame();
    _spentSeconds = 0.0;
}

Task<> FrameWorkBudget::BeforeWorkAsync(std::stop_token cancel)
{
    while (!cancel.stop_requested())
    {
        ResetFrame();
        if (_spentSeconds < _limitSeconds)
            co_return;
        co_await NextFrameAsync(cancel);
    }
    // Throwing instead of returning keeps a cancelled caller from going on to its step.
    throw CancelledError();
}

FrameWorkBudget::Scope FrameWorkBudget::Measure()
{
    ResetFrame();
    return Scope(*this);
}

void FrameWorkBudget::Exhaust()
{
    ResetFrame();
    // Reaching the limit is enough, as BeforeWorkAsync lets work start only below it.
    _spentSeconds = _limitSeconds;
}
} // namespace Pourwell
