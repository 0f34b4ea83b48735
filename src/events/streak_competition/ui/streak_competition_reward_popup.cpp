/*
 * Shows the prize of a won competition, turns a tap into a claim and then closes together with the
 * competition panel. Set draws a freshly read snapshot and starts the prize reveal; a tap during
 * the reveal finishes it, and a later tap claims. An accepted claim refreshes the lobby icon,
 * flies the coins and closes, while a refusal or an exception rereads the state and either closes
 * or lets the player try again. Until a claim is accepted, the state is checked again as the
 * server second changes and when focus returns.
 */
#include "events/streak_competition/ui/streak_competition_reward_popup.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

#include "account/profile/profile_runtime.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "app/settings/setting.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/time.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_panel.h"
#include "events/streak_competition/ui/streak_competition_sfx.h"
#include "events/streak_competition/ui/streak_competition_ui_command_guard.h"
#include "events/streak_competition/ui/ui_streak_competition_lobby_icon.h"
#include "localization/loc.h"
#include "server/time/server_time.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/reward_fly/reward_fly.h"

namespace Pourwell::StreakCompetition
{
namespace
{
using Kind = StreakCompetitionPresentationKind;
using Reason = StreakCompetitionFailureReason;

void LogCommandException(const std::exception& error)
{
    Log::Error("[StreakCompetitionRewardPopup] Command reconciliation failed: {0}", error);
}

// Reads the service's current state through the command guard. Empty means that the read failed,
// which callers must keep apart from a snapshot whose reward can no longer be claimed.
std::optional<StreakCompetitionSnapshot> ReadSnapshot()
{
    StreakCompetitionSnapshot snapshot;
    if (!StreakCompetitionUiCommandGuard::TryExecute<StreakCompetitionSnapshot>(
            [] { return StreakCompetitionRuntime::Service().Snapshot(); }, LogCommandException, snapshot))
        return std::nullopt;
    return snapshot;
}
} // namespace

StreakCompetitionRewardPresentation StreakCompetitionRewardPopupPresenter::Present(int survivorCount, int rewardAmount,
                                                                                   bool isDoubleReward)
{
    // The caption counts the other winners, so the player is taken off: 5 survivors give 4, and
    // both 1 and 0 give 0. A negative reward is likewise shown as 0.
    return {.Status = Loc::Get("IQ_YouWin"),
            .SurvivorCaption = Loc::Get("IQ_SharedWith", Format("{0:N0}", std::max(0, survivorCount - 1))),
            .RewardAmount = Format("{0:N0}", std::max(0, rewardAmount)),
            .ShowDoubleReward = isDoubleReward};
}

bool StreakCompetitionRewardPopupPolicy::CanRemainOpen(StreakCompetitionState state, Kind pendingPresentation)
{
    // Both conditions are needed: a completed competition whose pending presentation is no longer
    // Victory has nothing left to claim here.
    return state == StreakCompetitionState::Completed && pendingPresentation == Kind::Victory;
}

bool StreakCompetitionRewardPopupPolicy::CanRemainOpen(const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    return snapshot && CanRemainOpen(snapshot->State, snapshot->PendingPresentation.kind);
}

void StreakCompetitionRewardClaimUiOrder::Execute(const std::function<void()>& refreshClaimedIcon,
                                                  const std::function<void()>& playCoinFly)
{
    // Either callback may be empty and is then skipped. The icon goes first because the coin
    // callback can finish at once and close the popup.
    if (refreshClaimedIcon)
        refreshClaimedIcon();
    if (playCoinFly)
        playCoinFly();
}

void StreakCompetitionRewardPopup::Set(const StreakCompetitionSnapshot& snapshot)
{
    Initialize();
    // The state is read again because the passed snapshot may have aged before the popup opened.
    // The argument serves only to refresh the icon when this read fails.
    const std::optional<StreakCompetitionSnapshot> fresh = ReadSnapshot();
    if (!fresh)
    {
        CloseFlow(snapshot, true);
        return;
    }
    _snapshot = fresh;
    if (!StreakCompetitionRewardPopupPolicy::CanRemainOpen(_snapshot))
    {
        CloseFlow(_snapshot, true);
        return;
    }
    Render(*_snapshot);
    _claiming = false;
    _claimPersisted = false;
    _claimCompletionHandled = false;
    // No real time equals the smallest value, so the next OnUpdate validates without waiting for
    // the second to change.
    _lastValidatedSecond = std::numeric_limits<std::int64_t>::min();
    SetInputEnabled(true);
    StartPrizeReveal();
    StreakCompetitionSfx::Play(StreakCompetitionSfxKind::Win);
}

void StreakCompetitionRewardPopup::Render(const StreakCompetitionSnapshot& snapshot)
{
    const StreakCompetitionRewardPresentation texts = StreakCompetitionRewardPopupPresenter::Present(
        snapshot.FinalSurvivorCount, snapshot.RewardAmount, snapshot.IsDoubleReward);
    _statusLabel->SetText(texts.Status);
    _survivorCaption->SetText(texts.SurvivorCaption);
    _rewardLabel->SetText(texts.RewardAmount);
    const Profile::ProfileService& profile = Profile::ProfileRuntime::Profile();
    _avatarImage->SetSpriteKey(profile.SelectedAvatar().Icon);
    _frameImage->SetSpriteKey(profile.SelectedFrame().Icon);
    _grandPrizePanel->SetSpriteKey(texts.ShowDoubleReward ? "common/coin_pile_6" : "common/coin_pile_5");
    _doubleRewardMarker->SetActive(texts.ShowDoubleReward);
}

void StreakCompetitionRewardPopup::SetInputEnabled(bool enabled)
{
    _interactionGroup->SetInteractable(enabled);
    _interactionGroup->SetBlocksHits(enabled);
}

void StreakCompetitionRewardPopup::StartPrizeReveal()
{
    // A popup that is set again may still have a reveal running, and its callback must not end the
    // new one.
    _revealTween.Kill();
    if (!_prizeObject)
    {
        // With no prize to scale there is no tween to wait for, so the first tap claims directly.
        _revealComplete = true;
        return;
    }
    _revealComplete = false;
    SceneObject& prize = _prizeObject->Object();
    prize.SetLocalScale(0.0f);
    // The tween runs on unscaled time, so a slowed or stopped game clock does not hold up the
    // reveal, and it is linked to this popup because its callback writes to it.
    _revealTween =
        Tween::Scale(prize, 1.0f, PrizeRevealDuration).Ease(Ease::OutBack).Unscaled().Link(*this).OnComplete([this] {
            _revealTween = {};
            _revealComplete = true;
        });
}

void StreakCompetitionRewardPopup::Advance(bool playSound)
{
    if (_revealComplete)
    {
        OnClaim(playSound);
        return;
    }
    // The first tap only brings the reveal to its end. The tween's callback sets _revealComplete,
    // so claiming takes another tap.
    if (_revealTween)
        _revealTween.Complete();
}

void StreakCompetitionRewardPopup::OnClaim(bool playSound)
{
    // Stops a second tap from sending another claim. CloseFlow sets the same flag, so a popup on
    // its way out refuses claims too.
    if (_claiming || !_snapshot)
        return;
    _claiming = true;
    SetInputEnabled(false);
    try
    {
        ExecuteClaim(playSound);
    }
    catch (const std::exception& error)
    {
        LogCommandException(error);
        RecoverAfterException();
    }
}

void StreakCompetitionRewardPopup::ExecuteClaim(bool playSound)
{
    Time::SetScale(1.0f);
    if (playSound)
        Setting::PlaySFX(AudioLibrarySounds::Button);
    // Taken before the claim because _snapshot is replaced by the result below, while the hold and
    // the coins must use the same amount.
    const int rewardAmount = std::max(0, _snapshot->RewardAmount);
    // The counter keeps the balance from before the claim until the coins arrive.
    _counterHold = RewardDisplayHold::Begin(rewardAmount, RewardFlyPlan::SpriteCountForGold(rewardAmount), false);
    StreakCompetitionCommandResult result;
    // Both ways of failing from here, the exception and the refusal, lead to a method that
    // releases the hold first, so the counter does not stay behind.
    if (!StreakCompetitionUiCommandGuard::TryExecute<StreakCompetitionCommandResult>(
            [] { return StreakCompetitionRuntime::Service().ClaimReward(); }, LogCommandException, result))
    {
        RecoverAfterException();
        return;
    }
    _snapshot = result.Snapshot;
    if (!result.Succeeded)
    {
        ReconcileRejectedClaim(result.Failure, result.Snapshot);
        return;
    }
    // From here on OnUpdate and OnApplicationFocus stop revalidating. Otherwise the claimed state
    // would fail the policy and close the popup while the coins are still in the air.
    _claimPersisted = true;
    const StreakCompetitionSnapshot claimed = result.Snapshot;
    // The coins land after a return to the title may have taken this popup away: the counter is given back all the
    // same, but the claim's end then leads nowhere.
    const std::function<void()> complete = WhileOpen([this, claimed] { CompleteClaim(claimed); });
    StreakCompetitionRewardClaimUiOrder::Execute(
        [claimed] { UI_StreakCompetitionLobbyIcon::RefreshActive(claimed); },
        [this, rewardAmount, complete] {
            // The callbacks share ownership of the hold instead of reaching it through the popup,
            // whose own pointer may be cleared before the coins arrive.
            const std::shared_ptr<RewardDisplayHold> hold = _counterHold;
            const auto done = [complete, hold] {
                if (hold)
                    hold->Release();
                complete();
            };
            // Without coins or a place to start them nothing would ever land, so the claim is
            // completed here directly.
            if (rewardAmount == 0 || !_coinSpawnOrigin)
            {
                done();
                return;
            }
            RewardFly::Play(*_coinSpawnOrigin, RewardFlyPlan::ForRewardDisplay({.Gold = rewardAmount}), done,
                            [hold](const RewardFlyRequest& request) {
                                if (hold)
                                    hold->OnArrived(request);
                            });
        });
}

void StreakCompetitionRewardPopup::CompleteClaim(const StreakCompetitionSnapshot& claimedSnapshot)
{
    // The first call wins and later ones return, so the flow is closed once per claim.
    if (std::exchange(_claimCompletionHandled, true))
        return;
    ReleaseCounter();
    CloseFlow(claimedSnapshot, false);
}

void StreakCompetitionRewardPopup::CloseFlow(const std::optional<StreakCompetitionSnapshot>& snapshot, bool refreshIcon)
{
    // Blocks OnClaim during closing, whichever path led here.
    _claiming = true;
    SetInputEnabled(false);
    if (refreshIcon)
    {
        // A failing icon refresh is logged and swallowed so that the popup and the panel still
        // close.
        try
        {
            UI_StreakCompetitionLobbyIcon::RefreshActive(snapshot);
        }
        catch (const std::exception& error)
        {
            LogCommandException(error);
        }
    }
    Close();
    if (const Ref<StreakCompetitionPanel> panel = GameServices::UI().GetPanel<StreakCompetitionPanel>())
        panel->Close();
}

void StreakCompetitionRewardPopup::ReconcileRejectedClaim(Reason failure,
                                                          const std::optional<StreakCompetitionSnapshot>& snapshot)
{
    ReleaseCounter();
    const std::optional<StreakCompetitionSnapshot> fresh = ReadSnapshot();
    // The snapshot that came with the refusal stands in when the fresh read fails.
    _snapshot = fresh ? fresh : snapshot;
    // These three reasons close the popup even if the snapshot still looks claimable. After
    // another failure the popup stays open for a new try, provided the policy allows it.
    if (failure == Reason::InvalidState || failure == Reason::Expired || failure == Reason::NoReward ||
        !StreakCompetitionRewardPopupPolicy::CanRemainOpen(_snapshot))
    {
        CloseFlow(_snapshot, true);
        return;
    }
    Render(*_snapshot);
    _claiming = false;
    SetInputEnabled(true);
}

void StreakCompetitionRewardPopup::RecoverAfterException()
{
    ReleaseCounter();
    // If this read fails too, the old snapshot stays and input returns, so the player can try the
    // claim again.
    if (const std::optional<StreakCompetitionSnapshot> fresh = ReadSnapshot())
    {
        _snapshot = fresh;
        if (!StreakCompetitionRewardPopupPolicy::CanRemainOpen(_snapshot))
        {
            CloseFlow(_snapshot, true);
            return;
        }
        Render(*_snapshot);
    }
    _claiming = false;
    SetInputEnabled(true);
}

void StreakCompetitionRewardPopup::Revalidate()
{
    const std::optional<StreakCompetitionSnapshot> fresh = ReadSnapshot();
    if (!fresh)
    {
        // A failed read does not close the popup. It only undoes a claim in progress, so that the
        // player is not left with disabled input.
        if (_claiming)
        {
            ReleaseCounter();
            _claiming = false;
            SetInputEnabled(true);
        }
        return;
    }
    _snapshot = fresh;
    if (StreakCompetitionRewardPopupPolicy::CanRemainOpen(_snapshot))
        Render(*_snapshot);
    else
        CloseFlow(_snapshot, true);
}

void StreakCompetitionRewardPopup::OnUpdate()
{
    if (!_snapshot || _claimPersisted || IsClosing())
        return;
    const std::int64_t now = Server::ServerTime::NowUnix();
    // Limits the service reads from OnUpdate to one per server second, however many frames that
    // second has.
    if (now == _lastValidatedSecond)
        return;
    _lastValidatedSecond = now;
    Revalidate();
}

void StreakCompetitionRewardPopup::OnApplicationFocus(bool focused)
{
    if (!focused || !_snapshot || _claimPersisted || IsClosing())
        return;
    // Time may have passed in the background, so the throttle is reset and the state is checked at
    // once.
    _lastValidatedSecond = std::numeric_limits<std::int64_t>::min();
    Revalidate();
}

void StreakCompetitionRewardPopup::ReleaseCounter()
{
    // The member is emptied before the release, so a repeated call finds nothing to release.
    if (const std::shared_ptr<RewardDisplayHold> hold = std::exchange(_counterHold, nullptr))
        hold->Release();
}

void StreakCompetitionRewardPopup::OnRelease()
{
    _revealTween.Kill();
    // A reveal killed halfway leaves the prize at a partial scale, so full size is restored for
    // the next use.
    if (_prizeObject)
        _prizeObject->Object().SetLocalScale(1.0f);
    _revealComplete = false;
    ReleaseCounter();
    _snapshot.reset();
    _claiming = false;
    _claimPersisted = false;
    _claimCompletionHandled = false;
    _lastValidatedSecond = std::numeric_limits<std::int64_t>::min();
    UI_Popup::OnRelease();
}
} // namespace Pourwell::StreakCompetition
