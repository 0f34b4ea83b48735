#pragma once

#include "events/ruruzuza_zirur/ruruzuza_zirur_config.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_save_data.h"

namespace Pourwell::RuruzuzaZirur
{
/// Hidden: switched off, or the server's time is not known. Finished: the stored cycle has ended.
POURWELL_ENUM(RuruzuzaZirurState, Hidden, Locked, Active, Finished);

/// The ladder at one moment. The Display members are what the lobby last showed, from where it animates a gain.
struct RuruzuzaZirurSnapshot
{
    RuruzuzaZirurSnapshot(const RuruzuzaZirurConfig& config, const RuruzuzaZirurSaveData& data,
                          RuruzuzaZirurState state, std::int64_t remainingSeconds);

    RuruzuzaZirurState State;
    int UnlockClearLevel;
    std::int64_t RemainingSeconds;
    int StepCount;
    /// The number of steps passed.
    int CurrentStep;
    int CurrentXP;
    int RequiredXP;
    int Streak;
    /// What the next clear will earn.
    int Multiplier;
    int DisplayStep;
    int DisplayXP;
    int DisplayStreak;
    int DisplayMultiplier;
    bool TutorialSeen;

    bool IsVisible() const { return State != RuruzuzaZirurState::Hidden; }
    bool IsLocked() const { return State == RuruzuzaZirurState::Locked; }
    bool IsActive() const { return State == RuruzuzaZirurState::Active; }
    bool IsFinished() const { return State == RuruzuzaZirurState::Finished; }
    bool IsCompleted() const { return StepCount > 0 && CurrentStep >= StepCount; }
    bool IsClaimed(int step) const;
    /// Passed and not yet paid, in ascending order.
    std::vector<int> UnclaimedSteps() const;
    bool HasUnclaimed() const { return !UnclaimedSteps().empty(); }
    bool HasPendingPresentation() const;

private:
    std::vector<int> _claimedSteps;
};
} // namespace Pourwell::RuruzuzaZirur
