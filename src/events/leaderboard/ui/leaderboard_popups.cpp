/*
 * Runs the guide, the reward popup and the week-end popup from opening to completion. Set has to
 * come before any tap: it refuses an inactive popup, fills an empty hook with the real service
 * call and resets the state of the showing. The guide and the reward then fade in through
 * StepReveal, whose IsComplete decides what a tap means. Finishing is guarded by a flag, closes
 * the popup and raises Completed once, even when the command was rejected or threw.
 */
#include "events/leaderboard/ui/leaderboard_popups.h"

#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_tween.h"
#include "events/common/reward.h"
#include "events/leaderboard/leaderboard_runtime.h"
#include "ui/effects/popup_entrances.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/reward_fly/reward_fly.h"
#include "ui/reward_fly/reward_fly_plan.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Leaderboard
{
void JoinAndMarkGuideSeen()
{
    LeaderboardService& service = LeaderboardRuntime::Service();
    const LeaderboardCommandResult joined = service.Join();
    // InvalidState counts as being in the room already, so a repeated join still marks the guide
    // as seen.
    const bool isInRoom = joined.Succeeded || joined.Failure == LeaderboardFailureReason::InvalidState;
    if (!isInRoom)
    {
        // The guide stays unseen, so that it opens again: it is the only way into the room.
        Log::Warning("[LeaderboardInfoPopup] Join rejected: {0}", joined.Failure);
        return;
    }
    service.MarkGuideSeen();
}

namespace
{
LeaderboardCommandResult ClaimWeek()
{
    return LeaderboardRuntime::Service().Claim();
}

void ShowStep(const Ref<GroupAlpha>& step, float alpha)
{
    if (step)
        step->SetAlpha(alpha);
}
} // namespace

void RaiseOnce(Event<>& completed, std::string_view failure)
{
    completed.RaiseGuardedAs(failure);
    completed.Clear();
}

// Hides all steps first and then fades them in by order. An empty list is complete at once, and
// onComplete then runs before Begin returns.
void StepReveal::Begin(Tracked& owner, std::vector<Ref<GroupAlpha>> steps, std::function<void()> onComplete,
                       std::function<void(Sequence&)> lastStep)
{
    // Ends an earlier run first, so that its tween cannot advance the new one.
    Stop();
    _owner = &owner;
    _steps = std::move(steps);
    _onComplete = std::move(onComplete);
    _lastStep = std::move(lastStep);
    _step = 0;
    _complete = _steps.empty();
    for (const Ref<GroupAlpha>& step : _steps)
        ShowStep(step, 0.0f);
    if (_complete)
        return Finish();
    PlayNext();
}

void StepReveal::PlayNext()
{
    // Empty references are passed over, so a missing node does not stall the reveal.
    while (_step < _steps.size() && !_steps[_step])
        ++_step;
    if (_step >= _steps.size())
        return Finish();
    Sequence sequence(*_owner);
    sequence.Append(UiTween::Fade(*_steps[_step], 1.0f, StepFade));
    // The extra tweens join before the completion callback is attached, so the step ends only when
    // they have ended too.
    if (_step + 1 == _steps.size() && _lastStep)
        _lastStep(sequence);
    // Each finished fade starts the next one until none is left. The callback holds this, which is
    // why the popups stop the reveal on release.
    _tween = sequence.Unscaled().OnComplete([this] {
        ++_step;
        PlayNext();
    });
}

// Killing the tween leaves the step half faded, so it is set to full before the next one starts.
// On the last step PlayNext finds nothing more and completes the reveal.
void StepReveal::Skip()
{
    if (_complete)
        return;
    _tween.Kill();
    if (_step < _steps.size())
        ShowStep(_steps[_step], 1.0f);
    ++_step;
    PlayNext();
}

void StepReveal::CompleteAll()
{
    _tween.Kill();
    for (const Ref<GroupAlpha>& step : _steps)
        ShowStep(step, 1.0f);
    _step = _steps.size();
    Finish();
}

void StepReveal::Stop()
{
    _tween.Kill();
    _tween = {};
}

void StepReveal::Finish()
{
    _complete = true;
    _step = _steps.size();
    // The callback is taken out before it runs, so a second Finish calls nothing, and a Begin from
    // inside the callback keeps its own.
    if (const std::function<void()> done = std::exchange(_onComplete, {}))
        done();
}

bool LeaderboardInfoPopup::Set()
{
    if (!Object().IsActiveInHierarchy())
        return false;
    _finished = false;
    if (LeaderboardRuntime::Service().Snapshot().GuideSeen)
    {
        Close();
        return false;
    }
    // A hook that was put in before Set is kept.
    if (!JoinHook)
        JoinHook = JoinAndMarkGuideSeen;
    if (_continueButton)
        _continueButton->Rebind([this] { OnContinue(); });
    if (_closeButton)
        _closeButton->Rebind([this] { OnCloseClicked(); });
    _reveal.Begin(*this, _animationSteps, {});
    return true;
}

// A tap during the reveal only moves it on. With three steps, three quick taps show them all and
// the fourth finishes the guide.
void LeaderboardInfoPopup::OnContinue()
{
    if (_reveal.IsComplete())
        return Finish();
    _reveal.Skip();
}

// Closing skips the rest of the reveal but still joins, just as continuing does.
void LeaderboardInfoPopup::OnCloseClicked()
{
    Finish();
}

void LeaderboardInfoPopup::Finish()
{
    // Continue, close and dim can all lead here; the flag lets the join run once.
    if (std::exchange(_finished, true))
        return;
    _reveal.Stop();
    // The join is guarded so that an exception still lets the popup close and raise Completed.
    Guarded("[LeaderboardInfoPopup] Join failed", [this] {
        if (JoinHook)
            JoinHook();
    });
    Close();
    RaiseOnce(Completed, "[LeaderboardInfoPopup] completed handler failed");
}

void LeaderboardInfoPopup::OnRelease()
{
    _reveal.Stop();
    if (_continueButton)
        _continueButton->ClearEvents();
    if (_closeButton)
        _closeButton->ClearEvents();
    Completed.Clear();
    JoinHook = {};
    UI_Popup::OnRelease();
}

bool LeaderboardRewardPopup::Set(int rank, int gold)
{
    if (!Object().IsActiveInHierarchy())
        return false;
    _claiming = _claimed = _finished = false;
    _rank = rank;
    _gold = gold;
    if (!ClaimHook)
        ClaimHook = ClaimWeek;
    if (_rankLabel)
        _rankLabel->SetText("#" + std::to_string(rank));
    if (_goldLabel)
        _goldLabel->SetText(std::to_string(gold));
    if (_tapToClaim)
        _tapToClaim->Object().SetActive(true);
    if (_rewardPopTarget)
        _rewardPopTarget->Object().SetLocalScale(1.0f);
    // The reward starts at 0.6 and grows from the start of the last fade. The pop takes 0.3
    // seconds and the fade 0.2, so the reveal completes with the pop.
    const auto popReward = [target = _rewardPopTarget](Sequence& sequence) {
        if (!target)
            return;
        target->Object().SetLocalScale(0.6f);
        sequence.Insert(0.0f, Tween::Scale(target->Object(), 1.0f, RewardPopDuration).Ease(Ease::OutBack));
    };
    _reveal.Begin(*this, _animationSteps, {}, popReward);
    return true;
}

// The first tap during the reveal shows everything, and only a later one claims. Taps while a
// claim runs or after it succeeded do nothing.
void LeaderboardRewardPopup::Advance()
{
    if (!_reveal.IsComplete())
    {
        _reveal.CompleteAll();
        // Completing may have killed the pop midway, so the scale is put back to its full size.
        if (_rewardPopTarget)
            _rewardPopTarget->Object().SetLocalScale(1.0f);
        return;
    }
    if (!_claiming && !_claimed)
        Claim();
}

void LeaderboardRewardPopup::Claim()
{
    _claiming = true;
    if (_tapToClaim)
        _tapToClaim->Object().SetActive(false);
    LeaderboardCommandResult result;
    try
    {
        result = ClaimHook();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[LeaderboardRewardPopup] claim failed: {0}", error);
        result = {.Failure = LeaderboardFailureReason::None};
    }
    if (!result.Succeeded)
    {
        Log::Warning("[LeaderboardRewardPopup] claim rejected: {0}", result.Failure);
        _claiming = false;
        // A rejected claim flies nothing, but still closes the popup and raises Completed.
        return Finish();
    }
    _claimed = true;
    // The coins land after a return to the title may have taken this popup away, and must then lead nowhere.
    const auto finish = WhileOpen([this] { Finish(); });
    // The gold is claimed by now, so a failing flight costs only the animation. Should it have
    // called finish before throwing, the second Finish does nothing.
    if (!Guarded(
            "[LeaderboardRewardPopup] fly failed", [&] { FlyHook ? FlyHook(_gold, finish) : Fly(_gold, finish); },
            LogLevel::Warning))
        Finish();
}

void LeaderboardRewardPopup::Fly(int gold, std::function<void()> onDone)
{
    const SpritePtr coin = Sprites::Find("common/coin");
    const Ref<UiRect> target = FlyTargetRegistry::Resolve(FlyTarget::Gold());
    const Ref<UiRect> origin = _rewardPopTarget ? _rewardPopTarget : Ref<UiRect>(GetRect());
    // Without gold, a sprite or either end of the flight there is nothing to animate; onDone still
    // has to run, as it closes the popup.
    if (gold <= 0 || !coin || !target || !origin)
        return onDone();
    const RewardFlyRequests requests{
        {.Icon = coin, .SpriteCount = RewardFlyPlan::SpriteCountForGold(gold), .Target = FlyTarget::Gold()}};
    // Takes the same sprite count as the request above, so the two must change together. Both
    // callbacks share the hold: it hears of each arrival and is released before onDone.
    const auto hold = RewardDisplayHold::Begin(gold, RewardFlyPlan::SpriteCountForGold(gold), false);
    RewardFly::PlayToWhenTargetSettles(
        origin, requests, target, std::nullopt,
        [hold, onDone] {
            hold->Release();
            onDone();
        },
        [hold](const RewardFlyRequest& request) { hold->OnArrived(request); });
}

void LeaderboardRewardPopup::Finish()
{
    if (std::exchange(_finished, true))
        return;
    Close();
    RaiseOnce(Completed, "[LeaderboardRewardPopup] completed handler failed");
}

void LeaderboardRewardPopup::OnRelease()
{
    UI_Popup::OnRelease();
    _reveal.Stop();
    Completed.Clear();
    ClaimHook = {};
    FlyHook = {};
    _claiming = _finished = false;
}

bool LeaderboardWeekEndPopup::Set(int rank)
{
    if (!Object().IsActiveInHierarchy())
        return false;
    _rank = rank;
    _finished = false;
    if (!ClaimHook)
        ClaimHook = ClaimWeek;
    if (_rankLabel)
        _rankLabel->SetText("#" + std::to_string(rank));
    if (_continueButton)
        _continueButton->Rebind([this] { OnContinue(); });
    if (_closeButton)
        _closeButton->Rebind([this] { OnContinue(); });
    if (_decoBurst)
        _decoBurst->Play();
    return true;
}

// Continue, close and dim all end here. The week is claimed although it brings no gold, and the
// flag, set before the claim, keeps a second tap from claiming again.
void LeaderboardWeekEndPopup::OnContinue()
{
    if (std::exchange(_finished, true))
        return;
    try
    {
        const LeaderboardCommandResult result = ClaimHook();
        // A rejection is only logged, as is an exception below; the popup closes either way.
        if (!result.Succeeded)
            Log::Warning("[LeaderboardWeekEndPopup] claim rejected: {0}", result.Failure);
    }
    catch (const std::exception& error)
    {
        Log::Warning("[LeaderboardWeekEndPopup] claim failed: {0}", error);
    }
    Close();
    RaiseOnce(Completed, "[LeaderboardWeekEndPopup] completed handler failed");
}

void LeaderboardWeekEndPopup::OnRelease()
{
    if (_continueButton)
        _continueButton->ClearEvents();
    if (_closeButton)
        _closeButton->ClearEvents();
    Completed.Clear();
    ClaimHook = {};
    _finished = false;
    UI_Popup::OnRelease();
}
} // namespace Pourwell::Leaderboard
