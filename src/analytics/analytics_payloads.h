/*
 * Plain value types that carry the arguments of the stage, payment and FreeCash popup events. They
 * enforce nothing themselves: the defaults only give the fields a defined start, and some are
 * refused by the writer, such as the blank order ID of a default IapPaymentPayload. The string
 * fields own their text, so a payload can outlive the texts it was filled from.
 */
#pragma once

#include "analytics/analytics_types.h"
#include "analytics/stage_contexts.h"
#include "base/decimal.h"

#include <cstdint>
#include <optional>
#include <string>

// The arguments of the larger events. The writer that takes one checks it before anything is sent.
namespace Pourwell::Analytics
{
struct StageStartPayload
{
    int Level = 0;
    std::int64_t AttemptId = 0;
    int RetryCount = 0;
    std::string ActiveContents;
    int TimeLimit = 0;
    StageArenaContext Arena;
    StageContentContext Content;
    int DedOzavaRound = 0;
};

struct StageFailPayload
{
    int Level = 0;
    std::int64_t AttemptId = 0;
    int FailIndex = 0;
    StageFailReason FailReason = StageFailReason::Timeout;
    float FillRate = 0.0f;
    double ElapsedSec = 0.0;
    int ContinuePrice = 0;
    // The type is qualified because the field has the same name and would otherwise hide it.
    Analytics::ContinuePriceAvailability ContinuePriceAvailability = Analytics::ContinuePriceAvailability::NotOffered;
    bool ContinueAd = false;
    std::string ActiveContents;
    StageArenaContext Arena;
    StageContentContext Content;
};

struct StageEndPayload
{
    int Level = 0;
    std::int64_t AttemptId = 0;
    StageEndResult Result = StageEndResult::Clear;
    double DurationSec = 0.0;
    int RetryCount = 0;
    float FillRate = 0.0f;
    int FreezeCount = 0;
    int HammerCount = 0;
    int MagnetCount = 0;
    int VacuumCount = 0;
    int ContinueTaken = 0;
    /// Present exactly for a clear.
    std::optional<bool> DoubleTaken;
    int DragCount = 0;
    double DragMilliseconds = 0.0;
    std::string ActiveContents;
    double RemainSeconds = 0.0;
    StageArenaContext Arena;
    StageContentContext Content;
};

struct IapPaymentPayload
{
    std::string OrderId;
    std::string ProductId;
    // The sign is checked on the Decimal itself, and only then is the amount converted to a double
    // for the event.
    Decimal Revenue;
    bool IsFirstPay = false;
    std::string Currency;
    std::string ProductName;
    Analytics::ShopLocation ShopLocation = Analytics::ShopLocation::Unknown;
    // A negative count is sent as 0 instead of being refused.
    int BonusCoin = 0;
};

struct IapPaymentFailurePayload
{
    std::string ProductId;
    std::string FailReason;
};

/// What a FreeCash popup event may add. Absent values are left out.
struct FreeCashPopupDetails
{
    // A 0 is a present value and is sent, here and in the fields below.
    std::optional<int> linkGold;
    std::optional<int> copyVer;
    std::optional<int> linkNoAdsHours;
    std::optional<int> gold;
    std::optional<int> missionCount;
};
} // namespace Pourwell::Analytics
