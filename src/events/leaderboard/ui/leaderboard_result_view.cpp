/*
 * Builds the card that shows the final rank and gold of an ended week, and carries its button
 * press through to a reward popup or a direct claim. Bind writes the texts; OnAction sets _busy,
 * reads a fresh snapshot and picks one of the two ways. Both end in Finish, which frees the button
 * and raises Completed.
 */
#include "events/leaderboard/ui/leaderboard_result_view.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "events/leaderboard/leaderboard_runtime.h"
#include "events/leaderboard/ui/leaderboard_popups.h"
#include "ui/ui_manager.h"

namespace Pourwell::Leaderboard
{
LeaderboardResultView& LeaderboardResultView::Create(UiRect& parent, const Kit::Box& box)
{
    UiRect& card = Kit::Card(parent, "Result", box);
    LeaderboardResultView& view = card.Add<LeaderboardResultView>();
    Kit::Paragraph(card, "Title", Kit::Key("LB_WeekEnded"), {{-150, 62}, {560, 70}}, 46);
    Kit::Paragraph(card, "RankCaption", Kit::Key("LB_FinalRank"), {{-300, -26}, {250, 60}}, 38);
    view._rankValue = Kit::Text(card, "RankValue", "", {{-300, -80}, {250, 80}}, 64, Tone::Gold);
    Kit::Picture(card, "Coin", "common/coin", {{-90, -60}, {90, 90}});
    view._rewardValue = Kit::Text(card, "RewardValue", "", {{40, -60}, {170, 80}}, 64, Tone::Gold);
    const Kit::ButtonParts action = Kit::TextButton(card, "ActionButton", "", {{290, -20}, {300, 150}});
    view._actionButton = action.button;
    view._actionLabel = action.label;
    return view;
}

void LeaderboardResultView::OnCreate()
{
    // A hook assigned earlier is kept; otherwise the claim goes to the running service.
    if (!ClaimHook)
        ClaimHook = [] { return LeaderboardRuntime::Service().Claim(); };
    if (_actionButton)
        _actionButton->Rebind([this] { OnAction(); });
}

void LeaderboardResultView::Bind(const LeaderboardPanelPresentation& p)
{
    if (_rankValue)
        _rankValue->SetText(p.RankText);
    if (_rewardValue)
        _rewardValue->SetText(p.RewardText);
    if (_actionLabel)
        _actionLabel->SetText(p.ActionLabel);
    // A bind that arrives while an action is under way must not enable the button again.
    if (_actionButton)
        _actionButton->SetInteractable(!_busy);
}

void LeaderboardResultView::OnAction()
{
    if (_busy)
        return;
    _busy = true;
    if (_actionButton)
        _actionButton->SetInteractable(false);

    LeaderboardSnapshot snapshot;
    if (!Guarded("[LeaderboardResultView] Snapshot failed",
                 [&] { snapshot = LeaderboardRuntime::Service().Snapshot(); }))
        return Finish();
    // With gold waiting, the popup takes over and its completion leads to Finish, so this path
    // must not call it again. With no gold, or when the popup did not open, the claim below runs
    // instead.
    if (snapshot.PendingGold >= 1 && TryOpenRewardPopup(snapshot.LastRank, snapshot.PendingGold))
        return;
    Guarded("[LeaderboardResultView] Claim failed", [this] {
        const LeaderboardCommandResult result = ClaimHook();
        if (!result.Succeeded)
            Log::Warning("[LeaderboardResultView] Claim rejected: {0}", result.Failure);
    });
    Finish();
}

bool LeaderboardResultView::TryOpenRewardPopup(int rank, int gold)
{
    if (OpenRewardPopupHook)
    {
        if (!OpenRewardPopupHook(rank, gold))
            return false;
        // The hook has no completion to wait for, so the action ends as soon as it has accepted.
        Finish();
        return true;
    }
    const Ref<LeaderboardRewardPopup> popup = GameServices::UI().OpenPopup<LeaderboardRewardPopup>();
    if (!popup || !popup->Set(rank, gold))
        return false;
    popup->Completed.Add(this, &LeaderboardResultView::Finish);
    return true;
}

void LeaderboardResultView::Finish()
{
    // Cleared before Completed is raised, since a listener that binds this view again reads _busy
    // to set the button.
    _busy = false;
    if (_actionButton)
        _actionButton->SetInteractable(true);
    Completed.Raise();
}
} // namespace Pourwell::Leaderboard
