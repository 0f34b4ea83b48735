#pragma once

#include "analytics/analytics_types.h"

#include <functional>

namespace Pourwell::Platform
{
POURWELL_ENUM(InterstitialKind, Clear, Fail, Retry);
POURWELL_ENUM(RewardAdKind, StageClear, LivesRefill, Continue, Item, DailyReward);
POURWELL_ENUM(AdAttemptResult, Impression, NoFill, NotReady, Cancel, Error);

using Analytics::RewardedAdFailureReason;

/// A callback of an ad may always be empty.
using AdCallback = std::function<void()>;
using RewardFailureCallback = std::function<void(RewardedAdFailureReason reason)>;

/// "clear", "fail" or "retry". Throws RangeError for anything else.
std::string LabelOf(InterstitialKind kind);
/// "clear" or "lives". Throws RangeError for a kind without a level gate.
std::string LabelOf(RewardAdKind kind);
[[noreturn]] void RefuseAdKind(RewardAdKind kind);
} // namespace Pourwell::Platform
