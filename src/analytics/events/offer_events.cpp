/*
 * Builds the shop, offer and popup analytics events. Each public function starts an EventDraft
 * with the event's wire name, chains its fields and ends with Send, so one call means one event.
 * Several popups start from a shared helper and append what is special to them. No state is kept
 * between calls, and opening the store is the one action here that also tells the ads mediation.
 */
#include "analytics/analytics_events.h"

#include "analytics/events/event_draft.h"
#include "analytics/mediation_event_tracker.h"

namespace Pourwell::Analytics::AnalyticsEvents
{
namespace
{
// Returns the draft unsent, so the caller can still append fields; the event goes out only when
// the caller adds Send.
EventDraft PopupEvent(std::string name, int level, Text trigger, Text action)
{
    return EventDraft(std::move(name)).Level(level).Text("trigger", trigger).Text("action", action);
}
} // namespace

void StoreOpened(int level, StoreEntryPoint entryPoint)
{
    EventDraft("kt_store_open").Level(level).Choice("entry_point", entryPoint).Send();
    // The mediation's own shop event takes no arguments, so the level and entry point travel only
    // in the draft above.
    MediationEventTracker::GameShopEnter();
}

void ProductClicked(int level, Text productId, StoreSectionId section)
{
    EventDraft("kt_product_click").Level(level).Text("product_id", productId).Choice("section", section).Send();
}

void HalloweenPackPopup(int level, Text trigger, Text action)
{
    PopupEvent("kt_halloween_pack_popup", level, trigger, action).Send();
}

void ChristmasPackPopup(int level, Text trigger, Text action)
{
    PopupEvent("kt_christmas_pack_popup", level, trigger, action).Send();
}

void StarterPopup(int level, Text trigger, Text action, Text productId)
{
    PopupEvent("kt_starter_popup", level, trigger, action).Text("product_id", productId).Send();
}

void BottlePopup(int level, Text trigger, Text action, Text window)
{
    PopupEvent("kt_bottle_popup", level, trigger, action).Text("window", window).Send();
}

// The wire name is kt_ltd_offer and shares no word with the function's except "offer"; the buy and
// fallback events below follow the same pattern.
void SupplyDropOffer(int level, Text trigger, Text action, int tier)
{
    PopupEvent("kt_ltd_offer", level, trigger, action).Positive("tier", tier).Send();
}

void SupplyDropOfferBuy(int level, int tier, Text round, int hoursInRound)
{
    EventDraft("kt_ltd_offer_buy")
        .Level(level)
        .Positive("tier", tier)
        .Text("round", round)
        .Any("hours_in_round", hoursInRound)
        .Send();
}

void SupplyDropOfferFallback(int level, Text shownId, Text boughtId)
{
    EventDraft("kt_ltd_offer_fallback").Level(level).Text("shown_id", shownId).Text("bought_id", boughtId).Send();
}

// Adds trigger and action itself instead of starting from PopupEvent, which puts season and place
// ahead of them in the chain.
void SeasonPack(int level, Text season, Text place, Text trigger, Text action, int slotTier)
{
    EventDraft("kt_season_pack")
        .Level(level)
        .Text("season", season)
        .Text("place", place)
        .Text("trigger", trigger)
        .Text("action", action)
        .Positive("slot_tier", slotTier)
        .Send();
}

void NoAdsPopup(int level, NoAdsPopupTrigger trigger, NoAdsPopupAction action, Text productId)
{
    // The draft needs a name because product_id is optional: the chain has to stop for the test
    // and go on with the same object.
    EventDraft event("kt_noads_popup");
    event.Level(level).Choice("trigger", trigger).Choice("action", action);
    // With an empty id the field is left out altogether, rather than sent as an empty text.
    if (!productId.empty())
        event.Any("product_id", productId);
    event.Send();
}

void DailyRewardPopup(int level, Text trigger, Text action, int adSlot)
{
    EventDraft event = PopupEvent("kt_daily_reward_popup", level, trigger, action);
    // Slots count from 1 here. An adSlot of 2 adds ad_slot = 2, while 0 or a negative value sends
    // the event without the field.
    if (adSlot > 0)
        event.Any("ad_slot", adSlot);
    event.Send();
}

void DailyDeliveryPopup(int level, Text trigger, Text action, int day)
{
    PopupEvent("kt_daily_delivery_popup", level, trigger, action).Positive("day", day).Send();
}

// Carries no player level, unlike the other events around it; the cell goes through Positive and
// the ladder through NonNegative, so only the ladder may be 0.
void LadderOfferBuy(int cell, int priceCents, int ladder)
{
    EventDraft("kt_ladder_offer_buy")
        .Positive("cell", cell)
        .NonNegative("price_cents", priceCents)
        .NonNegative("ladder", ladder)
        .Send();
}
} // namespace Pourwell::Analytics::AnalyticsEvents
