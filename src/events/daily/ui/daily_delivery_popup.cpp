/*
 * Runs an opening of the delivery popup from Set to Close. Set clears what the opening before left
 * behind, syncs with the service, and closes again if nothing can be claimed; otherwise Refresh
 * fills the cells from the snapshot. A claim is paid by the service, then the popup syncs again,
 * redraws, plays its animations and schedules the close. The snapshot only decides what is drawn
 * and whether the button reacts. BuildLayout has to run before Set, which uses the buttons without
 * a check.
 */
#include "events/daily/ui/daily_delivery_popup.h"

#include "analytics/analytics_event_context.h"
#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "events/achievements/achievement_runtime.h"
#include "events/achievements/achievement_service.h"
#include "events/daily/daily_delivery_runtime.h"
#include "events/daily/ui/daily_countdown.h"
#include "ui/reward_fly/reward_fly.h"

namespace Pourwell::Daily
{
namespace
{
int CurrentClearLevel()
{
    return PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0;
}

// With three claimed, indexes 0 to 2 are claimed, and index 3 is today's only while it can be
// claimed. Otherwise it is drawn as a future day.
DailyDeliveryDayCellState StateOf(int index, const DailyDeliverySnapshot& snapshot)
{
    if (index < snapshot.ClaimedCount)
        return DailyDeliveryDayCellState::Claimed;
    if (index == snapshot.ClaimedCount && snapshot.CanClaim)
        return DailyDeliveryDayCellState::Today;
    return DailyDeliveryDayCellState::Future;
}
} // namespace

bool DailyDeliveryLobbyRouting::ShouldAutoOpen(const std::optional<DailyDeliverySnapshot>& snapshot,
                                               bool shownThisAppOpen)
{
    return snapshot && !shownThisAppOpen && snapshot->IsUnlocked && snapshot->CanClaim;
}

void DailyDeliveryPopup::Set(std::string_view trigger)
{
    _trigger = trigger.empty() ? std::string(TriggerAuto) : std::string(trigger);
    _viewSent = false;
    _claimed = false;
    // Set runs for each opening, while the popup and its buttons may be reused, so the handlers
    // are bound only the first time.
    if (!std::exchange(_handlersBound, true))
    {
        _claimButton->SetEvent(this, &DailyDeliveryPopup::OnClaimClicked);
        _closeButton->SetEvent(this, &DailyDeliveryPopup::Close);
    }
    _closing = false;
    // A delayed close still waiting from an earlier claim must not reach this opening.
    _closeDelay.Kill();
    HideChestPreview();

    _snapshot = DailyDeliveryRuntime::Service().Sync(CurrentClearLevel());
    if (!_snapshot->CanClaim)
    {
        UI_Popup::Close();
        return;
    }
    Refresh();
    // The day told is the next one to claim: with three claimed, it is 4. _viewSent is set
    // afterwards, so that Close tells of a popup left unclaimed only if it was really shown.
    Track("view", _snapshot->ClaimedCount + 1);
    _viewSent = true;
}

void DailyDeliveryPopup::Refresh()
{
    if (!_snapshot)
        return;
    const DailyDeliveryConfig& config = DailyDeliveryRuntime::Config();
    for (int index = 0; index < DayCount; ++index)
    {
        // Days count from 1 and cells from 0, so index 0 is day 1.
        const DailyDeliveryDayReward* reward = config.GetDay(index + 1);
        if (!reward || !_cells[index])
            continue;
        std::function<void()> onChest;
        // The handler keeps this pointer beyond the call, so the config's day must outlive the
        // cell's use of it.
        if (reward->IsChest)
            onChest = [this, reward] { OpenChestPreview(reward); };
        _cells[index]->Set(reward, StateOf(index, *_snapshot), std::move(onChest));
    }
    _claimButton->SetInteractable(_snapshot->CanClaim && !_closing);
    UpdateCountdown();
}

void DailyDeliveryPopup::UpdateCountdown()
{
    if (_timerLabel && _snapshot && _snapshot->IsUnlocked)
        _timerLabel->SetText(FormatCountdownUntil(_snapshot->NextMidnightUnix));
}

void DailyDeliveryPopup::OnUpdate()
{
    _timerElapsed += Time::UnscaledDelta();
    if (_timerElapsed < 1.0f)
        return;
    // The part above one second is dropped. That adds no drift, because the text is worked out
    // from the server's clock each time.
    _timerElapsed = 0.0f;
    UpdateCountdown();
}

void DailyDeliveryPopup::OnClaimClicked()
{
    if (!_snapshot || !_snapshot->CanClaim || _closing)
        return;
    HideChestPreview();
    const int clearLevel = CurrentClearLevel();
    const std::optional<DailyDeliveryDayReward> reward = DailyDeliveryRuntime::Service().TryClaim(clearLevel);
    // Synced after a refusal too, so the popup shows what holds now. The redraw must come before
    // PlayClaimed, as Set would put the check mark back to its final size.
    _snapshot = DailyDeliveryRuntime::Service().Sync(clearLevel);
    Refresh();
    if (!reward)
        return;

    // A popup left open past midnight may pay another day than the one that it showed: the day paid is the one told.
    _claimed = true;
    Track("claim", reward->Day);
    if (reward->Day == DayCount)
        Achievements::AchievementRuntime::Record(&Achievements::AchievementService::RecordDeliveryDay7Claimed);
    const int cellIndex = reward->Day - 1;
    if (cellIndex >= 0 && cellIndex < DayCount && _cells[cellIndex])
    {
        _cells[cellIndex]->PlayClaimed();
        PlayRewardFly(*_cells[cellIndex], *reward);
    }
    CloseAfterClaim();
}

// A chest's contents fly too, since only the amounts are looked at. A reward without a picture is
// left out, and unlimited hearts send one sprite however many minutes they give.
void DailyDeliveryPopup::PlayRewardFly(const DailyDeliveryDayCell& cell, const DailyDeliveryDayReward& reward) const
{
    RewardFlyRequests requests;
    if (reward.Gold > 0 && _goldFlyIcon)
        requests.push_back({_goldFlyIcon, RewardFlyPlan::SpriteCountForGold(reward.Gold), FlyTarget::Gold()});
    for (const ItemGrant& grant : reward.Items)
    {
        if (const SpritePtr icon = RewardIcons::OfItem(grant.Item))
            requests.push_back({icon, RewardFlyPlan::SpriteCountForItem(grant.Count), FlyTarget::Item(grant.Item)});
    }
    if (reward.UnlimitedHeartMinutes > 0 && _unlimitedHeartPreviewIcon)
        requests.push_back({_unlimitedHeartPreviewIcon, 1, FlyTarget::Heart()});
    if (!requests.empty())
        RewardFly::Play(cell.RewardAnchor(), requests);
}

void DailyDeliveryPopup::CloseAfterClaim()
{
    // The first call wins: a later one returns here and does not restart the delay. While _closing
    // is set, a further claim is refused and Close sends no event.
    if (std::exchange(_closing, true))
        return;
    _claimButton->SetInteractable(false);
    // Only for this opening: a popup taken away meanwhile, by its own close or by the manager's, waits in the pool for
    // the next, which the close must not reach.
    _closeDelay = Tween::DelayedCall(*this, CloseDelayAfterClaim, WhileOpen([this] { UI_Popup::Close(); })).Unscaled();
}

void DailyDeliveryPopup::Close()
{
    // "close" is told only for a popup that was viewed and left without a claim. Clearing
    // _viewSent keeps a second call from telling it twice.
    if (_viewSent && !_claimed && !_closing)
    {
        Track("close", _snapshot ? _snapshot->ClaimedCount + 1 : 1);
        _viewSent = false;
    }
    UI_Popup::Close();
}

void DailyDeliveryPopup::OpenChestPreview(const DailyDeliveryDayReward* reward)
{
    if (!reward || !_chestPreviewBubble)
        return;
    // A second tap on the same chest hides its preview; a tap on another chest replaces it.
    if (_chestPreviewBubble->Object().IsActiveSelf() && _previewedChestDay == reward->Day)
    {
        HideChestPreview();
        return;
    }
    // This also sets the previewed day to 0, so the new day must be stored after it.
    HideChestPreview();
    _previewedChestDay = reward->Day;
    const DailyDeliveryIconSet icons = IconSet();
    if (icons.makeIcon && _chestPreviewRewardRoot)
    {
        const auto add = [&](SpritePtr sprite, std::string label) {
            DailyDeliveryRewardIcon& icon = icons.makeIcon(*_chestPreviewRewardRoot);
            icon.Set(std::move(sprite), std::move(label));
            _previewIcons.emplace_back(icon);
        };
        if (reward->UnlimitedHeartMinutes > 0)
            add(_unlimitedHeartPreviewIcon, DailyDeliveryDayCell::FormatMinutes(reward->UnlimitedHeartMinutes));
        if (reward->Gold > 0)
            add(_goldFlyIcon, Format("{0:N0}", reward->Gold));
        for (const ItemGrant& grant : reward->Items)
            add(RewardIcons::OfItem(grant.Item), Format("x{0}", grant.Count));
    }
    _chestPreviewBubble->SetActive(true);
}

void DailyDeliveryPopup::HideChestPreview()
{
    // Days start at 1, so 0 matches no chest, and the next tap opens the preview.
    _previewedChestDay = 0;
    if (_chestPreviewBubble)
        _chestPreviewBubble->SetActive(false);
    for (const Ref<DailyDeliveryRewardIcon>& icon : _previewIcons)
    {
        if (icon)
            icon->Object().Destroy();
    }
    _previewIcons.clear();
}

void DailyDeliveryPopup::Track(std::string_view action, int day) const
{
    // Without a current level above 0 the event is dropped, and the popup goes on as usual.
    const std::optional<int> level = Analytics::AnalyticsEventContext::TryGetCurrentLevel();
    if (!level || *level <= 0 || day <= 0)
        return;
    Guarded("[DailyDeliveryPopup] analytics failed",
            [&] { Analytics::AnalyticsEvents::DailyDeliveryPopup(*level, _trigger, action, day); });
}
} // namespace Pourwell::Daily
