#pragma once

#include "events/daily/daily_delivery_service.h"
#include "events/daily/ui/daily_delivery_day_cell.h"
#include "ui/ui_popup.h"

#include <array>

namespace Pourwell::Daily
{
/// When the lobby opens the daily delivery by itself.
struct DailyDeliveryLobbyRouting
{
    static bool ShouldAutoOpen(const std::optional<DailyDeliverySnapshot>& snapshot, bool shownThisAppOpen);
};

/// The week of the daily delivery: a cell for each day, the claim of today's, and the time until the next day. A
/// claim closes it shortly after. What may be claimed is the service's to say.
class DailyDeliveryPopup final : public UI_Popup
{
public:
    static constexpr float CloseDelayAfterClaim = 0.6f;
    static constexpr std::string_view TriggerAuto = "auto";
    static constexpr std::string_view TriggerIcon = "icon";
    static constexpr int DayCount = 7;

    void BuildLayout();
    void Set(std::string_view trigger = TriggerAuto);
    void Refresh();
    void OnClaimClicked();
    void Close() override;
    void OpenChestPreview(const DailyDeliveryDayReward* reward);
    void HideChestPreview();

    bool AllowDuplicate() const override { return false; }
    void OnDimClicked() override { Close(); }

private:
    DailyDeliveryIconSet IconSet() const;
    void UpdateCountdown();
    void PlayRewardFly(const DailyDeliveryDayCell& cell, const DailyDeliveryDayReward& reward) const;
    void CloseAfterClaim();
    void Track(std::string_view action, int day) const;
    void OnUpdate() override;

    std::array<Ref<DailyDeliveryDayCell>, DayCount> _cells;
    Ref<UI_Button> _claimButton;
    Ref<UI_Button> _closeButton;
    Ref<Label> _timerLabel;
    Ref<UiRect> _chestPreviewBubble;
    Ref<UiRect> _chestPreviewRewardRoot;
    SpritePtr _unlimitedHeartPreviewIcon;
    SpritePtr _goldFlyIcon;

    std::optional<DailyDeliverySnapshot> _snapshot;
    float _timerElapsed = 0.0f;
    int _previewedChestDay = 0;
    bool _closing = false;
    std::vector<Ref<DailyDeliveryRewardIcon>> _previewIcons;
    std::string _trigger{TriggerAuto};
    bool _viewSent = false;
    bool _claimed = false;
    bool _handlersBound = false;
    Tween _closeDelay;
};
} // namespace Pourwell::Daily
