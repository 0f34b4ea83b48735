#pragma once

#include "engine/tasks/task.h"

#include <functional>
#include <limits>

namespace Pourwell
{
/// Spreads work over frames: steps run until the frame's measured time is used up, and then wait for the next.
/// It must outlive its scopes and waits.
class FrameWorkBudget
{
public:
    static constexpr double DefaultMilliseconds = 3.0;

    /// Charges the time until its end to the frame in which it began, if that frame still runs.
    class [[nodiscard]] Scope
    {
    public:
        explicit Scope(FrameWorkBudget& owner);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        FrameWorkBudget& _owner;
        int _frame;
        double _start;
    };

    FrameWorkBudget();
    FrameWorkBudget(std::function<int()> frame, std::function<Task<>(std::stop_token)> nextFrame, double milliseconds);

    int Frame() const { return _frame(); }
    Task<> NextFrameAsync(std::stop_token cancel = {}) const { return _nextFrame(std::move(cancel)); }
    /// Starts a new count if the frame has changed.
    void ResetFrame();
    /// Ends in the first frame that has budget left.
    Task<> BeforeWorkAsync(std::stop_token cancel = {});
    Scope Measure();
    /// Counts the rest of this frame as used.
    void Exhaust();

private:
    std::function<int()> _frame;
    std::function<Task<>(std::stop_token)> _nextFrame;
    double _limitSeconds;
    int _observedFrame = std::numeric_limits<int>::min();
    double _spentSeconds = 0.0;
};
} // namespace Pourwell
