/*
 * Puts limited offers into the lobby as side icons with a countdown, and opens their popups by
 * click or on entering the lobby. The base class builds the icon and refreshes it on ticks; each
 * derived icon supplies the remaining time and the click action. The static auto-open methods need
 * no icon instance: they ask the offer's runtime whether an opening is due and return whether
 * something was shown, while the two gift offers first settle an overdue free gift.
 */
#include "store/ui/icons/offer_lobby_icons.h"

#include "analytics/analytics_event_context.h"
#include "analytics/analytics_events.h"
#include "lobby/ui/lobby_side_icon.h"
#include "store/offers/black_friday_runtime.h"
#include "store/offers/christmas.h"
#include "store/offers/halloween_pack.h"
#include "store/offers/season_gift_runtime.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/gift_packs/black_friday_pack_popup.h"
#include "store/ui/gift_packs/season_gift_pack_popup.h"
#include "store/ui/promo/message_bottle_popup.h"
#include "store/ui/promo/seasonal_pack_popups.h"
#include "store/ui/promo/supply_drop_popup.h"
#include "store/ui/showcase/play_reward_notice_presenter.h"
#include "store/ui/showcase/purchase_complete_presenter.h"

namespace Pourwell::Store
{
namespace
{
using Analytics::AnalyticsEventContext;
using GiftPack = OnePlusOnePackPopup;

// Shared by the seasonal packs. The runtime picks the kind of opening, the popup type turns it
// into a trigger, and that same kind is what gets marked as done.
template <typename Runtime, typename Popup>
bool TryAutoOpenPack(const SeasonalPackStatus& status)
{
    const SeasonalPackAutoOpen kind = Runtime::ResolveAutoOpen(status);
    // None ends the expression here, so no popup is opened and nothing is marked.
    return kind != SeasonalPackAutoOpen::None &&
           OpenOffer<Popup>(Popup::TriggerFor(kind), [kind] { Runtime::MarkAutoOpened(kind); });
}
} // namespace

// The add function creates the concrete icon type, which lets this code stay out of the template
// in the header.
void OfferLobbyIcon::Build(UiRect& column, const Look& look, OfferLobbyIcon& (*add)(UiRect& root))
{
    const Lobby::LobbySideIcon parts = Lobby::LobbySideIcon::Create(column, look.name, look.pictureKey, look.tone);
    OfferLobbyIcon& icon = add(parts.root);
    icon._remainingLabel = parts.label;
    // OnClicked is virtual, so binding the base's method still runs the derived icon's version.
    parts.button.SetEvent(&icon, &OfferLobbyIcon::OnClicked);
}

void OfferLobbyIcon::Refresh()
{
    const std::optional<std::int64_t> remaining = RemainingSeconds();
    // Only a missing value hides the icon. A remaining time of 0 is still a value and leaves it
    // shown.
    SetActive(remaining.has_value());
    if (remaining)
        _remainingLabel->SetText(MessageBottleOffer::FormatRemaining(*remaining));
}

void OfferLobbyIcon::OnUpdate()
{
    // Limits the status query and the text change to ticks instead of doing them on every update.
    if (_ticker.Tick())
        Refresh();
}

bool HalloweenPackLobbyIcon::TryAutoOpenForLobbyEntry()
{
    return TryAutoOpenPack<HalloweenPackRuntime, HalloweenPackPopup>(HalloweenPackRuntime::GetStatus());
}

std::optional<std::int64_t> HalloweenPackLobbyIcon::RemainingSeconds() const
{
    return RemainingIfVisible(HalloweenPackRuntime::GetStatus());
}

void HalloweenPackLobbyIcon::OnClicked()
{
    OpenOffer<HalloweenPackPopup>(SeasonalPackPopup::TriggerLobbyIcon);
}

bool ChristmasPackLobbyIcon::TryAutoOpenForLobbyEntry()
{
    // The status is passed in because this runtime names its query GetPackStatus, unlike the
    // Halloween one.
    return TryAutoOpenPack<ChristmasRuntime, ChristmasPackPopup>(ChristmasRuntime::GetPackStatus());
}

std::optional<std::int64_t> ChristmasPackLobbyIcon::RemainingSeconds() const
{
    return RemainingIfVisible(ChristmasRuntime::GetPackStatus());
}

void ChristmasPackLobbyIcon::OnClicked()
{
    OpenOffer<ChristmasPackPopup>(SeasonalPackPopup::TriggerLobbyIcon);
}

bool MessageBottleLobbyIcon::TryAutoOpenForLobbyEntry()
{
    // One snapshot serves both the decision and the mark, so what is marked is the offer that was
    // judged, even if the runtime's status changes in between.
    const MessageBottleStatus status = MessageBottleRuntime::GetStatus();
    return MessageBottleRuntime::ShouldAutoOpen(status) &&
           OpenOffer<MessageBottlePopup>(MessageBottlePopup::TriggerAuto,
                                         [&] { MessageBottleRuntime::MarkAutoOpened(status); });
}

std::optional<std::int64_t> MessageBottleLobbyIcon::RemainingSeconds() const
{
    return RemainingIfVisible(MessageBottleRuntime::GetStatus());
}

void MessageBottleLobbyIcon::OnClicked()
{
    OpenOffer<MessageBottlePopup>(MessageBottlePopup::TriggerIcon);
}

std::optional<std::int64_t> SupplyDropLobbyIcon::RemainingSeconds() const
{
    return RemainingIfVisible(SupplyDropRuntime::GetStatus());
}

void SupplyDropLobbyIcon::OnClicked()
{
    OpenOffer<SupplyDropPopup>(SupplyDropPopup::TriggerIcon);
}

bool BlackFridayLobbyIcon::TryAutoOpenForLobbyEntry()
{
    // The claim has already been made when this branch is entered, so the rest only reports and
    // shows it. The branch returns, which leaves any automatic opening to a later call.
    if (const BlackFridayTier* tier = BlackFridayRuntime::ClaimOverdueFree())
    {
        // Without a current level only the report is skipped; the player still sees the reward.
        if (const std::optional<int> level = AnalyticsEventContext::TryGetCurrentLevel())
            Analytics::AnalyticsEvents::SeasonPack(*level, BlackFridayOffer::Season, GiftPack::PlacePopup,
                                                   GiftPack::TriggerPeriodEnd, "claim", tier->Tier);
        return PurchaseCompletePresenter::TryShow(RewardDisplay::ForBlackFridayFree(*tier));
    }
    return BlackFridayRuntime::ShouldAutoOpen(BlackFridayRuntime::GetStatus()) &&
           OpenOffer<BlackFridayPackPopup>(GiftPack::TriggerAutoFirst, BlackFridayRuntime::MarkAutoOpened);
}

std::optional<std::int64_t> BlackFridayLobbyIcon::RemainingSeconds() const
{
    return RemainingIfVisible(BlackFridayRuntime::GetStatus());
}

void BlackFridayLobbyIcon::OnClicked()
{
    OpenOffer<BlackFridayPackPopup>(GiftPack::TriggerLobbyIcon);
}

bool SeasonGiftLobbyIcon::TryAutoOpenForLobbyEntry()
{
    // As with Black Friday, a successful overdue claim takes the place of an automatic opening in
    // this call.
    if (const std::optional<SeasonGiftClaim> claim = SeasonGiftRuntime::ClaimOverdueFree())
    {
        // Uses the slot stored in the claim, since the slot now on sale may be a different one.
        if (const std::optional<int> level = AnalyticsEventContext::TryGetCurrentLevel())
            SeasonGiftAnalytics::Track(*level, GiftPack::PlacePopup, GiftPack::TriggerPeriodEnd, "claim", claim->slot);
        return PurchaseCompletePresenter::TryShow(
            RewardDisplay::ForSeasonGift(claim->reward, claim->profileItemIds, PlayRewardNoticePresenter::ProfileIcon));
    }
    const SeasonGiftStatus status = SeasonGiftRuntime::GetStatus();
    const SeasonGiftAutoOpen kind = SeasonGiftRuntime::ResolveAutoOpen(status);
    // For None this gives the first trigger, which goes unused because the return below stops
    // before opening.
    const std::string_view trigger =
        kind == SeasonGiftAutoOpen::Last ? GiftPack::TriggerAutoLast : GiftPack::TriggerAutoFirst;
    return kind != SeasonGiftAutoOpen::None &&
           OpenOffer<SeasonGiftPackPopup>(trigger, [&] { SeasonGiftRuntime::MarkAutoOpened(status); });
}

std::optional<std::int64_t> SeasonGiftLobbyIcon::RemainingSeconds() const
{
    return RemainingIfVisible(SeasonGiftRuntime::GetStatus());
}

void SeasonGiftLobbyIcon::OnClicked()
{
    // The icon is only refreshed on ticks, so the offer may have ended since it was last drawn.
    // Asking again avoids opening a popup whose Set throws when nothing is on sale.
    if (RemainingSeconds())
        OpenOffer<SeasonGiftPackPopup>(GiftPack::TriggerLobbyIcon);
}
} // namespace Pourwell::Store
