#pragma once

#include "engine/tween/tween.h"
#include "events/leaderboard/leaderboard_snapshot.h"
#include "ui/ui_popup.h"

#include <functional>
#include <vector>

namespace Pourwell
{
class GroupAlpha;
class UI_Button;
class UI_PopupDecoBurst;
} // namespace Pourwell

namespace Pourwell::Leaderboard
{
/// What finishing the guide does: joins the weekly room, and marks the guide seen once the player is in it. A join that
/// fails leaves the guide to open again.
void JoinAndMarkGuideSeen();

/// Fades steps in one after another; a tap shows the fading one at once.
class StepReveal
{
public:
    static constexpr float StepFade = 0.2f;

    /// lastStep runs with the sequence of the last step, to join it.
    void Begin(Tracked& owner, std::vector<Ref<GroupAlpha>> steps, std::function<void()> onComplete,
               std::function<void(Sequence&)> lastStep = {});
    /// Shows the step being revealed and starts the next.
    void Skip();
    /// Shows every step.
    void CompleteAll();
    void Stop();
    bool IsComplete() const { return _complete; }

private:
    void PlayNext();
    void Finish();

    Tracked* _owner = nullptr;
    std::vector<Ref<GroupAlpha>> _steps;
    std::function<void()> _onComplete;
    std::function<void(Sequence&)> _lastStep;
    Tween _tween;
    std::size_t _step = 0;
    bool _complete = true;
};

/// The guide of the weekly room, before the player first joins. Finishing it joins the room.
class LeaderboardInfoPopup final : public UI_Popup
{
public:
    void BuildLayout();
    /// False when the guide has been seen already; the popup then closes.
    bool Set();

    /// Raised once, when it finishes.
    Event<> Completed;
    /// Joins and marks the guide seen; replaceable.
    std::function<void()> JoinHook;

    bool AllowDuplicate() const override { return false; }
    bool DimTapPlaysSound() const override { return true; }
    void OnDimClicked() override { OnContinue(); }
    void OnRelease() override;

    void OnContinue();
    void OnCloseClicked();

private:
    void Finish();

    Ref<UI_Button> _continueButton;
    Ref<UI_Button> _closeButton;
    std::vector<Ref<GroupAlpha>> _animationSteps;
    StepReveal _reveal;
    bool _finished = false;
};

/// The gold of a rewarded rank: revealed step by step, claimed with a tap, and flown to the gold counter.
class LeaderboardRewardPopup final : public UI_Popup
{
public:
    static constexpr float RewardPopDuration = 0.3f;

    void BuildLayout();
    bool Set(int rank, int gold);

    Event<> Completed;
    std::function<LeaderboardCommandResult()> ClaimHook;
    /// Flies the gold and then calls onDone; replaceable.
    std::function<void(int gold, std::function<void()> onDone)> FlyHook;

    int Rank() const { return _rank; }
    int Gold() const { return _gold; }
    bool IsRevealComplete() const { return _reveal.IsComplete(); }
    bool IsClaimed() const { return _claimed; }

    /// A tap on the popup or the dim.
    void Advance();

    bool AllowDuplicate() const override { return false; }
    bool DimTapPlaysSound() const override { return true; }
    bool KeepsSceneCurrency() const override { return true; }
    void OnDimClicked() override { Advance(); }
    void OnRelease() override;

private:
    void Claim();
    void Fly(int gold, std::function<void()> onDone);
    void Finish();

    std::vector<Ref<GroupAlpha>> _animationSteps;
    Ref<UiRect> _rewardPopTarget;
    Ref<UiRect> _tapToClaim;
    Ref<Label> _rankLabel;
    Ref<Label> _goldLabel;
    StepReveal _reveal;
    int _rank = 0;
    int _gold = 0;
    bool _claiming = false;
    bool _claimed = false;
    bool _finished = false;
};

/// The end of a week without a reward: the final rank, acknowledged on continue.
class LeaderboardWeekEndPopup final : public UI_Popup
{
public:
    void BuildLayout();
    bool Set(int rank);

    Event<> Completed;
    std::function<LeaderboardCommandResult()> ClaimHook;
    int Rank() const { return _rank; }

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { OnContinue(); }
    void OnRelease() override;
    void OnContinue();

private:
    Ref<Label> _rankLabel;
    Ref<UI_Button> _continueButton;
    Ref<UI_Button> _closeButton;
    Ref<UI_PopupDecoBurst> _decoBurst;
    int _rank = 0;
    bool _finished = false;
};

/// Runs the handlers of an event once and forgets them; what one throws is logged.
void RaiseOnce(Event<>& completed, std::string_view failure);
} // namespace Pourwell::Leaderboard
