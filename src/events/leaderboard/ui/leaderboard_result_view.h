#pragma once

#include "events/leaderboard/leaderboard_snapshot.h"
#include "events/leaderboard/ui/leaderboard_panel_presenter.h"
#include "ui/kit/kit.h"

#include <functional>

namespace Pourwell::Leaderboard
{
/// On the weekly board once the week has ended: the final rank, the gold that waits, and Claim or Continue.
class LeaderboardResultView final : public UiComponent
{
public:
    static LeaderboardResultView& Create(UiRect& parent, const Kit::Box& box);

    /// Raised when the result has been claimed or its popup has finished; the page refreshes.
    Event<> Completed;
    std::function<LeaderboardCommandResult()> ClaimHook;
    /// Opens the reward popup instead of the page's own; returns whether it did.
    std::function<bool(int rank, int gold)> OpenRewardPopupHook;

    void Bind(const LeaderboardPanelPresentation& p);
    void OnAction();
    bool TryOpenRewardPopup(int rank, int gold);
    void Finish();

private:
    void OnCreate() override;

    Ref<Label> _rankValue;
    Ref<Label> _rewardValue;
    Ref<Label> _actionLabel;
    Ref<UI_Button> _actionButton;
    bool _busy = false;
};
} // namespace Pourwell::Leaderboard
