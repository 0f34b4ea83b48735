#pragma once

#include "app/static_event.h"

namespace Pourwell
{
/// The one way to add gold.
class GoldWallet
{
public:
    /// Each income with its amount, for the ad mediation's resource report.
    static inline StaticEvent<int> EarnReported;

    /// Ignores an amount of 0 or less. Throws OverflowError, with nothing changed, when the sum does not fit.
    static void Earn(int amount);
    /// For gold that the caller has added by itself.
    static void ReportCommittedEarn(int amount);
};
} // namespace Pourwell
