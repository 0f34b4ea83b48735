/*
 * Offers a free or a paid entry into the competition and leads on to its panel. Set fills the
 * texts and buttons, and a button press asks the service to start the attempt. On success the
 * resulting snapshot is stored, the paid entry first flies its coins, and the popup closes.
 * OnRelease then passes the stored snapshot to the lobby routing, so whether the panel opens
 * depends on that snapshot being there.
 */
#include "events/streak_competition/ui/streak_competition_start_popup.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

#include "app/player/player_data.h"
#include "base/date_time.h"
#include "base/format.h"
#include "events/common/ui/language_bound_text.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_icon_presenter.h"
#include "events/streak_competition/ui/streak_competition_lobby_routing.h"
#include "localization/loc.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/shop/store_popup.h"
#include "ui/reward_fly/reward_fly.h"

namespace Pourwell::StreakCompetition
{
namespace
{
// Sets how many coins fly for a price, not the price itself.
constexpr int GoldPerSpentCoin = 4;

std::string BigPrizeText(int pool)
{
    return Loc::Get("IQ_BigPrize", Format("{0:N0}", pool));
}

/// The hours of an attempt, or, where the day's cycle ends sooner and takes the attempt with it, what is left of it.
std::string AttemptLengthText()
{
    const StreakCompetitionService& service = StreakCompetitionRuntime::Service();
    const int hours = service.Config().AttemptHours;
    const std::int64_t seconds = service.AttemptSecondsFromNow();
    // With 8 configured hours the limit is 28800 seconds: at or above it the text names the 8
    // hours, and with 18000 seconds left it shows that duration instead. The product is computed
    // in 64 bits so that it cannot overflow an int.
    if (seconds >= std::int64_t{hours} * SecondsPerHour)
        return Loc::Get("IQ_HoursPerAttempt", hours);
    return StreakCompetitionIconPresenter::FormatDuration(seconds);
}
} // namespace

void StreakCompetitionStartPopup::Set(const std::optional<StreakCompetitionSnapshot>& snapshot,
                                      StreakCompetitionEntryPoint entryPoint)
{
    if (!IsDefined(entryPoint))
        throw RangeError("entryPoint");
    Initialize();
    // A caller without a snapshot gets the service's current state.
    const StreakCompetitionSnapshot shown = snapshot ? *snapshot : StreakCompetitionRuntime::Service().Snapshot();
    const StreakCompetitionConfig& config = StreakCompetitionRuntime::Config();
    _entryPoint = entryPoint;
    // Kept so that the coins flown later match the price on the label.
    _doubleRewardCost = shown.DoubleEntryCost;
    _doubleRewardCostLabel->SetText(Format("{0:N0}", _doubleRewardCost));
    SetLanguageBoundText(*_descriptionLabel, [wins = shown.MaxWins] { return Loc::Get("IQ_StartDesc", wins); });
    SetLanguageBoundText(*_prizeLabel, [pool = config.NormalRewardPool] { return BigPrizeText(pool); });
    SetLanguageBoundText(*_doublePrizeLabel, [pool = config.DoubleRewardPool] { return BigPrizeText(pool); });
    SetLanguageBoundText(*_hoursLabel, AttemptLengthText);
    _freeButton->Rebind([this] { OnFreeClicked(); });
    _doubleRewardButton->Rebind([this] { OnDoubleRewardClicked(); });
    _closeButton->Rebind([this] { OnCloseClicked(); });
    _submitting = false;
}

void StreakCompetitionStartPopup::OnUpdate()
{
    // The remaining time shrinks while the popup is open, so the text is bound anew on each tick.
    if (_ticker.Tick())
        SetLanguageBoundText(*_hoursLabel, AttemptLengthText);
}

void StreakCompetitionStartPopup::OnCloseClicked()
{
    // Once an attempt is being started, closing is left to CompleteStart.
    if (!_submitting)
        Close();
}

void StreakCompetitionStartPopup::StartAttempt(StreakCompetitionEntryMode mode)
{
    if (_submitting)
        return;
    // Set before the service call so that a second press cannot start or pay for another attempt.
    // After a success it stays set until the popup is released.
    _submitting = true;
    const StreakCompetitionCommandResult result = StreakCompetitionRuntime::Service().StartAttempt(mode, _entryPoint);
    if (!result.Succeeded)
    {
        _submitting = false;
        // Missing gold leads to the store. After any refusal the buttons work again, so the player
        // can retry on returning.
        if (result.Failure == StreakCompetitionFailureReason::InsufficientGold)
            Store::OpenOffer<Store::StorePopup>(Analytics::StoreEntryPoint::InsufficientGold);
        return;
    }
    // Stored before the coins fly, because CompleteStart and OnRelease both rely on it.
    _panelSnapshotAfterClose = result.Snapshot;
    if (mode == StreakCompetitionEntryMode::Free)
        CompleteStart();
    else
        PlayGoldSpend(_doubleRewardCost);
}

void StreakCompetitionStartPopup::PlayGoldSpend(int cost)
{
    const int amount = std::max(0, cost);
    const Ref<UiRect> start = FlyTargetRegistry::Resolve(FlyTarget::Gold());
    // With nowhere to fly from or nothing to pay, no coin would land to finish the start, so it is
    // finished here.
    if (!start || amount == 0)
    {
        CompleteStart();
        return;
    }
    // One coin flies per 4 gold, at least one and at most SpendCoinCount: a cost of 3 gives 1
    // coin, and 100 gives 25 unless the cap is lower.
    const RewardFlyRequests coins{
        {Sprites::Find("common/coin"), std::min(SpendCoinCount, std::max(1, amount / GoldPerSpentCoin)), {}}};
    // The coins land after a return to the title may have taken this popup away, and must then lead nowhere.
    RewardFly::PlayTo(*start, coins, _doubleRewardButton->GetRect(), std::nullopt,
                      WhileOpen([this] { CompleteStart(); }));
}

void StreakCompetitionStartPopup::CompleteStart()
{
    const Ref<StreakCompetitionStartPopup> self = this;
    // The hold is placed before Close and ends by itself: its condition turns false when OnRelease
    // takes the snapshot out.
    StreakCompetitionLobbyRouting::HoldWhileClosing(
        [self] { return self && self->_panelSnapshotAfterClose.has_value(); });
    Close();
}

void StreakCompetitionStartPopup::OnRelease()
{
    // Moved out first, so it outlives the cleanup, cannot be used twice and leaves none behind for
    // the next opening.
    const std::optional<StreakCompetitionSnapshot> snapshot = std::exchange(_panelSnapshotAfterClose, std::nullopt);
    if (_freeButton)
        _freeButton->ClearEvents();
    if (_doubleRewardButton)
        _doubleRewardButton->ClearEvents();
    if (_closeButton)
        _closeButton->ClearEvents();
    _submitting = false;
    UI_Popup::OnRelease();
    // Comes last, once this popup has finished its own release. A popup closed without a started
    // attempt has no snapshot and opens nothing.
    if (snapshot)
        StreakCompetitionLobbyRouting::OpenPendingAfterFrame(*snapshot);
}
} // namespace Pourwell::StreakCompetition
