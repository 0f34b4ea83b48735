#pragma once

#include "events/streak_competition/streak_competition_snapshot.h"
#include "ui/ui_popup.h"

#include <limits>
#include <memory>
#include <optional>

namespace Pourwell
{
class RewardDisplayHold;
}

namespace Pourwell::StreakCompetition
{
/// The texts of the reward popup.
struct StreakCompetitionRewardPresentation
{
    std::string Status;
    std::string SurvivorCaption;
    std::string RewardAmount;
    bool ShowDoubleReward = false;
};

namespace StreakCompetitionRewardPopupPresenter
{
StreakCompetitionRewardPresentation Present(int survivorCount, int rewardAmount, bool isDoubleReward);
} // namespace StreakCompetitionRewardPopupPresenter

/// Whether the reward may still be claimed, so that its popup may stay open.
namespace StreakCompetitionRewardPopupPolicy
{
bool CanRemainOpen(StreakCompetitionState state, StreakCompetitionPresentationKind pendingPresentation);
bool CanRemainOpen(const std::optional<StreakCompetitionSnapshot>& snapshot);
} // namespace StreakCompetitionRewardPopupPolicy

/// The two effects of a claim that the service accepted: the icon first, then the coins.
namespace StreakCompetitionRewardClaimUiOrder
{
void Execute(const std::function<void()>& refreshClaimedIcon, const std::function<void()>& playCoinFly);
} // namespace StreakCompetitionRewardClaimUiOrder

/// The won competition's share of the prize: a tap claims it through the service, the coins fly to the counter, and
/// the popup and the panel close. It closes by itself once the reward is no longer claimable.
class StreakCompetitionRewardPopup final : public UI_Popup
{
public:
    static constexpr float PrizeRevealDuration = 0.35f;

    void BuildLayout();
    void Set(const StreakCompetitionSnapshot& snapshot);
    /// A tap on the popup.
    void OnTapped() { Advance(true); }

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Advance(false); }
    bool DimTapPlaysSound() const override { return true; }
    bool KeepsSceneCurrency() const override { return true; }
    void OnRelease() override;

private:
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;

    void Render(const StreakCompetitionSnapshot& snapshot);
    void SetInputEnabled(bool enabled);
    void StartPrizeReveal();
    void Advance(bool playSound);
    void OnClaim(bool playSound);
    void ExecuteClaim(bool playSound);
    void CompleteClaim(const StreakCompetitionSnapshot& claimedSnapshot);
    void CloseFlow(const std::optional<StreakCompetitionSnapshot>& snapshot, bool refreshIcon);
    void ReconcileRejectedClaim(StreakCompetitionFailureReason failure,
                                const std::optional<StreakCompetitionSnapshot>& snapshot);
    void RecoverAfterException();
    void Revalidate();
    void ReleaseCounter();

    Ref<Label> _statusLabel;
    Ref<Label> _survivorCaption;
    Ref<Label> _rewardLabel;
    Ref<Image> _avatarImage;
    Ref<Image> _frameImage;
    Ref<Image> _grandPrizePanel;
    Ref<SceneObject> _doubleRewardMarker;
    Ref<UiRect> _coinSpawnOrigin;
    Ref<GroupAlpha> _interactionGroup;
    Ref<UiRect> _prizeObject;

    std::optional<StreakCompetitionSnapshot> _snapshot;
    Tween _revealTween;
    bool _revealComplete = false;
    bool _claiming = false;
    bool _claimPersisted = false;
    bool _claimCompletionHandled = false;
    std::int64_t _lastValidatedSecond = std::numeric_limits<std::int64_t>::min();
    std::shared_ptr<RewardDisplayHold> _counterHold;
};
} // namespace Pourwell::StreakCompetition
