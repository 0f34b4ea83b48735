#pragma once

#include "levels/model/container_spec.h"

namespace Pourwell::Core
{
// What a completed container sends out. Its effect comes when its flight ends.

/// A flight with its time left.
struct TimedTransfer
{
    int SourceContainerId = 0;
    float RemainingSeconds = 0.0f;

    /// Returns whether it has arrived.
    bool Advance(float seconds)
    {
        RemainingSeconds = std::max(0.0f, RemainingSeconds - seconds);
        return RemainingSeconds <= 0.0f;
    }
};

struct PendingKeyTransfer : TimedTransfer
{
    int TargetContainerId = 0;
    LockGrade Grade = LockGrade::None;
};

struct PendingTimeBonusTransfer : TimedTransfer
{
    int BonusSeconds = 0;
};

struct PendingScissorsTransfer : TimedTransfer
{
    int TargetContainerId = 0;
    int RopeIndex = 0;
    ColorType Color = ColorType::None;
};

struct PendingHammerTransfer : TimedTransfer
{
    std::string TargetWallId;
};
} // namespace Pourwell::Core
