/*
 * Flattens the stored record and the config into plain values, with step numbers capped at the
 * ladder's length, and works out from them what is unpaid and what the lobby has yet to show. The
 * values are copies, so a later change to the record shows only in a new snapshot.
 */
#include "events/ruruzuza_zirur/ruruzuza_zirur_snapshot.h"

#include <algorithm>

namespace Pourwell::RuruzuzaZirur
{
// Members are initialised in the order the header declares them, and later ones read earlier ones:
// StepCount must come before CurrentStep and DisplayStep, and CurrentStep before RequiredXP.
RuruzuzaZirurSnapshot::RuruzuzaZirurSnapshot(const RuruzuzaZirurConfig& config, const RuruzuzaZirurSaveData& data,
                                             RuruzuzaZirurState state, std::int64_t remainingSeconds)
    : State(state), UnlockClearLevel(config.UnlockClearLevel), RemainingSeconds(remainingSeconds),
      StepCount(config.StepCount()), CurrentStep(std::min(data.currentStep, StepCount)), CurrentXP(data.currentXP),
      RequiredXP(config.GetRequiredXP(CurrentStep)), Streak(data.streak), Multiplier(config.GetMultiplier(data.streak)),
      DisplayStep(std::min(data.displayStep, StepCount)), DisplayXP(data.displayXP), DisplayStreak(data.displayStreak),
      DisplayMultiplier(config.GetMultiplier(data.displayStreak)), TutorialSeen(data.tutorialSeen),
      _claimedSteps(data.claimedSteps)
{
}

bool RuruzuzaZirurSnapshot::IsClaimed(int step) const
{
    return std::ranges::count(_claimedSteps, step) > 0;
}

std::vector<int> RuruzuzaZirurSnapshot::UnclaimedSteps() const
{
    // Steps count from 0 and CurrentStep itself is not passed yet: with CurrentStep 3 and step 1
    // claimed, the result is 0 and 2.
    std::vector<int> steps;
    for (int step = 0; step < CurrentStep; ++step)
    {
        if (!IsClaimed(step))
            steps.push_back(step);
    }
    return steps;
}

bool RuruzuzaZirurSnapshot::HasPendingPresentation() const
{
    return DisplayStep != CurrentStep || DisplayXP != CurrentXP || DisplayStreak != Streak || HasUnclaimed();
}
} // namespace Pourwell::RuruzuzaZirur
