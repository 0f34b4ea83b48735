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
    /// Also when the player's language changes while it is shown.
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
};

/// Hands out one stage's reward: a tap claims it through the race, the reward flies to its counters, and the game
/// goes on to the start popup or the panel.
class OtterRaceRewardPopup final : public UI_Popup
{
public:
    void BuildLayout();
    void Set(int stage, const Reward& reward);

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Claim(); }
    void OnRelease() override;

private:
    void ApplyTitle();
    void Claim();
    void RouteOn();

    Ref<Label> _title;
    Ref<UiRect> _rewards;
    Ref<UI_Button> _claimButton;
    Ref<UI_Button> _closeButton;
    Ref<UiRect> _popTarget;
    int _stage = 0;
    Reward _reward;
    bool _claiming = false;
};

/// How the race is played, page after page; finishing it marks the guide completed.
class OtterRaceInfoPopup final : public UI_PagedInfoPopup
{
public:
    void BuildLayout();
    void Close() override;
};
} // namespace Pourwell::OtterRace
