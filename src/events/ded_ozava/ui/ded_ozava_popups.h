#pragma once

#include "engine/tween/tween.h"
#include "events/ded_ozava/ui/ded_ozava_reward_slots.h"
#include "events/ded_ozava/ui/ded_ozava_ui.h"
#include "ui/live_event/ui_paged_info_popup.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/reward_fly/reward_fly_plan.h"
#include "ui/ui_popup.h"
#include "ui/widgets/second_ticker.h"

namespace Pourwell
{
class GroupAlpha;
class UiRig;
} // namespace Pourwell

namespace Pourwell::DedOzava
{
class DedOzavaRewardSlots;

/// The entry screen of a round: its goal and a start button, which walks a first-time player through the guide
/// first. After the event it is the end screen, whose button leads to a milestone reward that was not claimed.
class DedOzavaStartPopup final : public UI_Popup
{
public:
    void BuildLayout();
    void Set();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }
    void Close() override;

    bool IsEndMode() const { return _endMode; }

private:
    void OnUpdate() override;
    void Apply(const OptionalSnapshot& snapshot);
    void OnButton();
    void DoStart();
    void OnGuideDone();

    Ref<Label> _remaining;
    Ref<Label> _description;
    Ref<UI_Button> _button;
    Ref<Label> _buttonLabel;
    Ref<UI_Button> _close;
    Ref<UI_Button> _info;
    Ref<UiRect> _startArt;
    Ref<UiRect> _endArt;
    bool _endMode = false;
    bool _starting = false;
    SecondTicker _ticker;
};

/// The race's guide, step after step; a tap after the last step closes it and raises Completed.
class DedOzavaInfoPopup final : public UI_PagedInfoPopup
{
public:
    void BuildLayout();
};

/// A milestone's chest: it opens, its rewards arc out into their slots, and a tap claims them, closes the popup and
/// flies them to the counters.
class DedOzavaRewardPopup final : public UI_Popup
{
public:
    static constexpr float StepFadeDuration = 0.2f;
    static constexpr float FlyAfterClose = 0.15f;
    static constexpr std::string_view ChestIdle = "A_idle";
    static constexpr std::string_view ChestOpen = "C_open";
    static constexpr std::string_view ChestOpenIdle = "D_open_idle";

    void BuildLayout();
    bool Set(int milestone);

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Advance(); }
    bool DimTapPlaysSound() const override { return true; }
    bool KeepsSceneCurrency() const override { return true; }
    void OnRelease() override;

    void Advance();
    bool IsRevealComplete() const { return _revealComplete; }
    const UiRig& Chest() const { return *_chest; }

    /// From a claim, which closes the popup, until its rewards have landed and the race's next screen has opened.
    static bool IsHandingOver();

private:
    static Reward RewardFor(int milestone);
    void OnUpdate() override;
    void FitToSafeArea();
    void LayoutRewards();
    void BeginReveal();
    void OpenChest();
    void WaitForLid();
    void PopRewards();
    void CompleteReveal();
    void FinishReveal();
    void Claim();
    /// Closes after a claim that failed to save, and leads nowhere: the reward waits for a later try.
    void CloseAfterFailure();
    static void Fly(Vec2 start, const RewardFlyRequests& requests, const std::shared_ptr<RewardDisplayHold>& hold,
                    std::function<void()> onDone);

    /// Faded in one after another; the last comes with the rewards.
    std::vector<Ref<GroupAlpha>> _steps;
    Ref<UiRig> _chest;
    /// The chest's colour for each milestone.
    std::vector<std::string_view> _chestSkins{DedOzavaMilestoneChest::Skins.begin(),
                                              DedOzavaMilestoneChest::Skins.end()};
    /// Where the rewards come out, in the chest's space.
    Vec2 _chestMouth{0.0f, 130.0f};
    Ref<DedOzavaRewardSlots> _rewards;
    /// As wide as the shown rewards.
    Ref<UiRect> _shelf;
    /// Where the rewards fly from when they are claimed.
    Ref<UiRect> _rewardPopTarget;
    Ref<UiRect> _body;
    Ref<Label> _tapToClaim;
    Ref<UI_Button> _tapArea;
    Tween _reveal;
    std::vector<std::pair<Ref<UiRect>, Vec2>> _slotTargets;
    bool _chestOpened = false;
    bool _awaitingLid = false;
    float _lidWait = 0.0f;
    bool _revealComplete = false;
    bool _claiming = false;
    int _milestone = -1;
    Reward _reward;
};
} // namespace Pourwell::DedOzava
