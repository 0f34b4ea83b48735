#pragma once

#include "events/endless_treasure/endless_treasure_ladder.h"

/// The ladder's analytics events. Cells are given by position, and sent by number. A failure is only logged.
namespace Pourwell::EndlessTreasure::EndlessTreasureAnalytics
{
void Open(const EndlessTreasureLadder& ladder, int position, int weekKey);
/// A cell was claimed or bought.
void Step(const EndlessTreasureLadder& ladder, int position);
/// A paid cell now blocks the way.
void Locked(const EndlessTreasureLadder& ladder, int position);
void Offer(const EndlessTreasureLadder& ladder, int position, bool click);
void OfferBuy(const EndlessTreasureLadder& ladder, int position);
/// Of the week that has ended.
void Reset(int claimedCount, int paidCount, int ladderKind);
} // namespace Pourwell::EndlessTreasure::EndlessTreasureAnalytics
