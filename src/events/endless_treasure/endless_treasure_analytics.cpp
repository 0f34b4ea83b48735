/*
 * Reports what happens on the ladder to analytics. Most events go through TrackCell, which adds
 * the cell and the ladder, then Track and Send, where the tracker call is guarded. OfferBuy goes
 * to its own typed event, and Reset sends plain totals without a cell.
 */
#include "events/endless_treasure/endless_treasure_analytics.h"

#include "analytics/analytics_events.h"
#include "analytics/game_event_tracker.h"
#include "base/log.h"
#include "events/endless_treasure/endless_treasure_offer.h"

namespace Pourwell::EndlessTreasure::EndlessTreasureAnalytics
{
namespace
{
using Parameters = Analytics::GameEventTracker::Parameters;

void Send(const std::function<void()>& send)
{
    Guarded("[EndlessTreasure] Analytics failed", send, LogLevel::Warning);
}

void Track(const std::string& eventName, const Parameters& parameters)
{
    Send([&] { Analytics::GameEventTracker::EndlessTreasure(eventName, parameters); });
}

void TrackCell(const std::string& eventName, const EndlessTreasureLadder& ladder, int position, Parameters details = {})
{
    // The cell goes first and the ladder last, around the event's own details: an offer sends
    // cell, price_cents, ladder.
    details.insert(details.begin(), {"cell", ladder.NumberAt(position)});
    details.push_back({"ladder", static_cast<int>(ladder.Kind())});
    Track(eventName, details);
}

// Meant for paid cells, as the table checks demand a ladder product only of those.
int CentsAt(const EndlessTreasureLadder& ladder, int position)
{
    return EndlessTreasureOffer::Cents(ladder.CellAt(position).ProductId);
}
} // namespace

void Open(const EndlessTreasureLadder& ladder, int position, int weekKey)
{
    TrackCell("kt_ladder_open", ladder, position, {{"week", weekKey}});
}

void Step(const EndlessTreasureLadder& ladder, int position)
{
    // A cell with an empty reward, as paid cells are built, is reported as Bundle, because KindOf
    // needs exactly one kind of goods for another answer.
    const EndlessTreasureRewardKind kind = EndlessTreasureReward::KindOf(ladder.CellAt(position).Reward);
    TrackCell("kt_ladder_step", ladder, position, {{"reward_kind", static_cast<int>(kind)}});
}

void Locked(const EndlessTreasureLadder& ladder, int position)
{
    TrackCell("kt_ladder_locked", ladder, position);
}

void Offer(const EndlessTreasureLadder& ladder, int position, bool click)
{
    TrackCell(click ? "kt_ladder_offer_click" : "kt_ladder_offer_show", ladder, position,
              {{"price_cents", CentsAt(ladder, position)}});
}

void OfferBuy(const EndlessTreasureLadder& ladder, int position)
{
    // The number and the price are looked up inside the lambda, so these lookups are guarded as
    // well.
    Send([&] {
        Analytics::AnalyticsEvents::LadderOfferBuy(ladder.NumberAt(position), CentsAt(ladder, position),
                                                   static_cast<int>(ladder.Kind()));
    });
}

void Reset(int claimedCount, int paidCount, int ladderKind)
{
    Track("kt_ladder_reset", {{"claimed_count", claimedCount}, {"paid_count", paidCount}, {"ladder", ladderKind}});
}
} // namespace Pourwell::EndlessTreasure::EndlessTreasureAnalytics
