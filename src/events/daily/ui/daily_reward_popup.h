#pragma once

#include "analytics/analytics_types.h"
#include "events/daily/daily_reward_service.h"
#include "events/daily/ui/daily_reward_row.h"
#include "platform/ads/ad_attempt.h"
#include "ui/ui_popup.h"

#include <array>

namespace Pourwell::Kit
{
class ProgressBar;
}

namespace Pourwell::Daily
{
/// The day's free grant and its ad grants, with the gauge of the ads watched and the time until the next day. What
/// may be claimed is the service's to say; the popup shows its snapshots and passes the taps on.
class DailyRewardPopup final : public UI_Popup
{
public:
    static constexpr std::string_view TriggerAuto = "auto";
    static constexpr std::string_view TriggerIcon = "icon";
    /// The gauge's fill after 0, 1, 2 and 3 or more ad grants.
    static constexpr std::array<float, 4> GaugeStops{0.12104283f, 0.40595904f, 0.6927374f, 1.0f};

    using FailedAd = std::function<void(Analytics::RewardedAdFailureReason reason)>;
    /// Shows a rewarded ad in place of the ads layer: calls one of the two when it is over.
    using ShowAd = std::function<void(std::function<void()> onRewarded, FailedAd onFailed)>;

    /// Opens it once in a run of the app when something waits, from the lobby's entry. Answers whether it opened.
    static bool TryAutoOpenForLobbyEntry();
    /// The flight of a claimed grant from its row to its counter.
    static void PlayReward(const DailyRewardRow& row, const DailyRewardGrant& grant);

    void BuildLayout();
    void Set(std::string_view trigger = TriggerIcon);
    void Bind(DailyRewardService& service, const DailyRewardConfig& config, std::function<int()> clearLevel,
              ShowAd showAd);
    void Refresh();
    void ClaimFree();
    void ClaimAd(int index);

    bool AllowDuplicate() const override { return false; }
    void Close() override;
    void OnDimClicked() override { Close(); }
    void OnRelease() override;

private:
    void BindToRuntime();
    void OnUpdate() override;
    void Track(std::string_view action, int adSlot = 0) const;
    bool StillShows(std::uint32_t binding) const;
    void AfterAd(std::uint32_t binding, const std::optional<DailyRewardGrant>& paid, int index);

    Ref<DailyRewardRow> _freeRow;
    std::vector<Ref<DailyRewardRow>> _adRows;
    Ref<UI_Button> _close;
    Ref<Kit::ProgressBar> _gauge;
    Ref<Label> _timer;

    DailyRewardService* _service = nullptr;
    const DailyRewardConfig* _config = nullptr;
    std::function<int()> _clearLevel;
    ShowAd _showAd;
    std::uint32_t _binding = 0;
    bool _runtimeBound = false;
    float _elapsed = 0.0f;
    std::string _trigger{TriggerIcon};
    bool _closeSent = false;
    bool _closeBound = false;
};
} // namespace Pourwell::Daily
