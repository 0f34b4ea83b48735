#pragma once

#include "engine/tween/tween.h"
#include "events/common/reward.h"
#include "events/otter_race/otter_race_snapshot.h"
#include "ui/live_event/ui_paged_info_popup.h"
#include "ui/ui_popup.h"

#include <array>
#include <optional>

namespace Pourwell
{
class OtterRaceRewardTooltip;
}

namespace Pourwell::OtterRace
{
/// Invites the player into a race that waits to start: the three stages, the goal, the time left and the start.
class OtterRaceStartPopup final : public UI_Popup
{
public:
    void BuildLayout();
    void Set();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    void OnRelease() override;

private:
    void OnUpdate() override;
    /// Also when the player's language changes while it is shown, and once a second for the time left.
    void Refresh();
    void Apply(const std::optional<OtterRaceSnapshot>& snapshot);
    void OnStartTapped();
    void DoStart();
    void ShowStageReward(int stage);
    void HideRewardTooltips();

    struct StageCell
    {
        Ref<UiRect> lockedRoot;
        Ref<UiRect> doneRoot;
        Ref<UiRect> currentHighlight;
        Ref<Label> label;
        Ref<OtterRaceRewardTooltip> tooltip;
    };

    Ref<Label> _remainingLabel;
    Ref<Label> _description;
    Ref<UI_Button> _startButton;
    Ref<UI_Button> _closeButton;
    Ref<UiRect> _giftBadge;
    std::array<StageCell, 3> _cells;
    std::int64_t _lastRefreshSecond = 0;
};

/// Where the game goes once a stage's reward has been claimed.
POURWELL_ENUM(OtterRaceAfterClaim, None, StartPopup, ReopenPanel);

namespace OtterRaceRewardPopupRouting
{
OtterRaceAfterClaim After(const std::optional<OtterRaceSnapshot>& after);
}

/// Hands out one stage's reward: its parts fade in one after another and the reward pops with a sound; a tap shows
/// them all at once, the next claims the reward through the race, the reward flies to its counters, and the game
/// goes on to the start popup or the panel.
class OtterRaceRewardPopup final : public UI_Popup
{
public:
    static constexpr float StepFadeDuration = 0.2f;
    static constexpr float RewardPopDuration = 0.3f;

    void BuildLayout();
    void Set(int stage, const Reward& reward);
    /// What a tap does.
    void Advance();
    bool IsRevealComplete() const { return _revealComplete; }
    bool IsClaimed() const { return _claimed; }

    bool AllowDuplicate() const override { return false; }
    bool KeepsSceneCurrency() const override { return true; }
    void OnDimClicked() override { Advance(); }
    void OnRelease() override;

private:
    void ApplyTitle();
    void BeginReveal();
    void PlayNext();
    void CompleteReveal();
    void Claim();
    void Finish(OtterRaceAfterClaim route);

    Ref<Label> _title;
    Ref<UiRect> _rewards;
    Ref<UI_Button> _closeButton;
    Ref<UiRect> _popTarget;
    Ref<UiRect> _tapToClaim;
    std::vector<Ref<UiRect>> _animationSteps;
    std::vector<Ref<GroupAlpha>> _groups;
    Tween _revealTween;
    int _step = 0;
    int _stage = 0;
    Reward _reward;
    bool _revealComplete = false;
    bool _claiming = false;
    bool _claimed = false;
};

/// How the race is played, page after page; finishing it marks the guide completed.
class OtterRaceInfoPopup final : public UI_PagedInfoPopup
{
public:
    void BuildLayout();
    void Close() override;
};
} // namespace Pourwell::OtterRace
