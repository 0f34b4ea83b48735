#pragma once

#include "events/streak_competition/streak_competition_service.h"
#include "ui/ui_popup.h"
#include "ui/widgets/second_ticker.h"
#include "ui/widgets/ui_button.h"

#include <optional>

namespace Pourwell::StreakCompetition
{
/// Starts an attempt, for free or with the double-reward fee in gold. The service decides; a refusal leaves the popup
/// usable, and a lack of gold opens the store. After a start the reveal or the panel opens once this has closed.
class StreakCompetitionStartPopup final : public UI_Popup
{
public:
    static constexpr int SpendCoinCount = 10;

    void BuildLayout();
    /// Without a snapshot the service's. Throws RangeError for an undefined entry point.
    void Set(const std::optional<StreakCompetitionSnapshot>& snapshot, StreakCompetitionEntryPoint entryPoint);

    void OnFreeClicked() { StartAttempt(StreakCompetitionEntryMode::Free); }
    void OnDoubleRewardClicked() { StartAttempt(StreakCompetitionEntryMode::DoubleReward); }
    void OnCloseClicked();
    void StartAttempt(StreakCompetitionEntryMode mode);
    void CompleteStart();

    bool AllowDuplicate() const override { return false; }
    bool KeepsSceneCurrency() const override { return true; }
    void OnDimClicked() override { OnCloseClicked(); }
    void OnRelease() override;

private:
    /// Counts down the attempt's length while the day's end cuts it.
    void OnUpdate() override;
    void PlayGoldSpend(int cost);

    Ref<UI_Button> _freeButton;
    Ref<UI_Button> _doubleRewardButton;
    Ref<UI_Button> _closeButton;
    Ref<Label> _doubleRewardCostLabel;
    Ref<Label> _descriptionLabel;
    Ref<Label> _prizeLabel;
    Ref<Label> _doublePrizeLabel;
    Ref<Label> _hoursLabel;
    SecondTicker _ticker;

    bool _submitting = false;
    int _doubleRewardCost = 0;
    StreakCompetitionEntryPoint _entryPoint = StreakCompetitionEntryPoint::Lobby;
    std::optional<StreakCompetitionSnapshot> _panelSnapshotAfterClose;
};
} // namespace Pourwell::StreakCompetition
