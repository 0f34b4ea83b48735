/*
 * Shows how many hearts the player has and lets them get more, by gold, by an ad or by a feature's
 * own offer. Set starts an opening, and from then on OnUpdate repaints through Refresh until the
 * popup begins to close. The handlers check the state again for themselves, because what is on
 * screen dates from the last repaint. Gold and ad both end in CloseWithHearts, while _busy blocks
 * every other purchase from the start of an ad until its answer.
 */
#include "game_scene/ui/popups/heart_refill_popup.h"

#include "analytics/analytics_events.h"
#include "app/economy/heart_refill.h"
#include "app/economy/heart_system.h"
#include "app/economy/level_economy.h"
#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "freecash/ui/free_cash_entry.h"
#include "game_scene/ui/popups/button_pair.h"
#include "game_scene/ui/popups/rewarded_offer.h"
#include "game_scene/ui/stage_looks.h"
#include "game_scene/ui/stage_screen_hooks.h"
#include "platform/ads/ads_manager.h"
#include "ui/reward_fly/reward_fly.h"

namespace Pourwell::Game
{
namespace
{
// One constant serves the label, the gold check, the purchase and the report, so they cannot
// disagree.
constexpr int Price = LevelEconomy::GoldHeartRefill;

int MissingHearts()
{
    // RefreshHeart comes first so that the subtraction uses the counts it leaves. With a maximum
    // of 5 and 7 held, the difference of -2 becomes 0, and callers can read 0 as full.
    HeartSystem::RefreshHeart();
    return std::max(PlayerData::MaxHeart() - PlayerData::Heart(), 0);
}
} // namespace

bool HeartRefillPopup::Initialize()
{
    if (!StagePopup::Initialize())
        return false;
    _refillButton->SetEvent(this, &HeartRefillPopup::OnRefill);
    _adButton->SetEvent(this, &HeartRefillPopup::OnAd);
    _closeButton->SetEvent(this, &HeartRefillPopup::OnUserClose);
    _extraButton->SetEvent(this, &HeartRefillPopup::OnExtra);
    return true;
}

void HeartRefillPopup::Set(int requestLevel, bool isLobby)
{
    // The check precedes every assignment, so a refused level leaves the popup as it was.
    if (requestLevel < 1)
        throw RangeError("requestLevel must be positive.");
    _requestLevel = requestLevel;
    _isLobby = isLobby;
    _busy = false;
    _freeCashChanceOffered = false;
    Refresh();
    FadeIn();
}

void HeartRefillPopup::OnUserClose()
{
    // The callback may come late, so it holds a Ref and tests it instead of using a bare this.
    // During an ad no chance is offered and the popup simply closes.
    if (!_freeCashChanceOffered && !_busy &&
        FreeCash::FreeCashChance::TryOpenHeart([popup = Ref<HeartRefillPopup>(*this)](bool claimed) {
            if (popup)
                popup->OnFreeCashChanceResolved(claimed);
        }))
    {
        _freeCashChanceOffered = true;
        return;
    }
    Close();
}

void HeartRefillPopup::OnFreeCashChanceResolved(bool claimed)
{
    if (!IsActiveAndEnabled())
        return;
    if (claimed)
        Refresh();
    else
        Close();
}

void HeartRefillPopup::OnUpdate()
{
    // While it closes it keeps the look that the player acted on.
    if (!IsClosing())
        Refresh();
}

void HeartRefillPopup::Refresh()
{
    // This must stay ahead of the count below, since MissingHearts also refreshes the hearts.
    const bool full = MissingHearts() == 0;
    ShowPrice(*_refillCostText, Price);
    ShowButtonPair(*_refillButton, !full, *_adButton,
                   !full && Platform::AdsManager::CanShowReward(Platform::RewardAdKind::LivesRefill));
    _heartCountText->SetText(ToString(PlayerData::Heart()));
    _timerRow->SetActive(!full);
    _timerText->SetText(HeartSystem::GetTimeNextHeartString());
    const std::optional<HeartRefillExtra> extra = OfferedExtra();
    _extraButton->Object().SetActive(extra.has_value());
    // The label is asked for a second time here, after OfferedExtra tested it, hence the fallback
    // to an empty text.
    if (extra)
        _extraText->SetText(extra->label().value_or(""));
}

std::optional<HeartRefillExtra> HeartRefillPopup::OfferedExtra() const
{
    for (const HeartRefillExtra& extra : FeatureRegistry::HeartRefillExtras())
    {
        if (extra.label && extra.label())
            return extra;
    }
    return std::nullopt;
}

void HeartRefillPopup::OnExtra()
{
    const std::optional<HeartRefillExtra> extra = OfferedExtra();
    if (_busy || !extra || !extra->open)
        return;
    // The extra is a copy held by this function, so its open can still be called after Close.
    Close();
    extra->open();
}

void HeartRefillPopup::OnRefill()
{
    const int missing = MissingHearts();
    if (_busy || missing == 0)
        return;
    if (PlayerGold() < Price)
    {
        StageScreenHooks::OpenStore(Analytics::StoreEntryPoint::InsufficientGold);
        return;
    }

    const int gained = HeartRefill::TryBuyFull(Price);
    if (gained == 0)
        return;
    // The gold is already spent here, so a failed report must not keep the hearts from being
    // shown.
    Guarded("[HeartRefillPopup] Spend report failed", [this] {
        Analytics::AnalyticsEvents::GoldSpent(_requestLevel, Analytics::GoldSink::HeartRefill, Price,
                                              PlayerData::Gold());
    });
    CloseWithHearts(gained);
}

void HeartRefillPopup::OnAd()
{
    if (std::exchange(_busy, true))
        return;

    // The ad may outlast the popup. The grant therefore writes to a shared count and never touches
    // this, and onDone asks isOpen before it does.
    const auto gained = std::make_shared<int>(0);
    const auto grant = [gained] {
        *gained = HeartRefill::GrantAdHeart();
        // A player who filled up during the ad gains 0. That still counts as paid, so the popup
        // closes, but without flying hearts.
        return AdGrant{.hearts = *gained, .worthAnything = *gained > 0};
    };
    const auto onDone = [this, isOpen = StillOpen(), gained](bool paid) {
        if (!isOpen())
            return;
        _busy = false;
        if (paid)
            CloseWithHearts(*gained);
    };
    RewardedOffer{.kind = Platform::RewardAdKind::LivesRefill, .level = _requestLevel, .inLobby = _isLobby}.Show(
        grant, onDone);
}

void HeartRefillPopup::CloseWithHearts(int gained)
{
    if (gained > 0)
        RewardFly::Play(_heartIcon->GetRect(), RewardFlyPlan::ForHeart(gained, _heartIcon->GetSprite()));
    Close();
}
} // namespace Pourwell::Game
