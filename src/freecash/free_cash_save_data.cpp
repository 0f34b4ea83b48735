/*
 * Keeps the attendance days as bit masks and the credited grants as short hashes, so that a grant
 * reported again is not counted twice. Normalize brings a record back within its limits.
 */
#include "freecash/free_cash_save_data.h"

#include "base/hashes.h"
#include "base/numbers.h"
#include "events/common/record_repair.h"

#include <algorithm>

namespace Pourwell::FreeCash
{
namespace
{
// Stored keys have this length, so changing it would let grants credited earlier count again.
constexpr std::size_t GrantKeyLength = 16;

int FirstDayIn(int mask)
{
    for (int day = 1; day <= FreeCashSaveData::AttendanceDayCount; ++day)
    {
        // Day 1 is the lowest bit: mask 6 gives day 2.
        if ((mask & FreeCashSaveData::Bit(day)) != 0)
            return day;
    }
    return 0;
}
} // namespace

std::string FreeCashSaveData::ToCreditedEarnGrantKey(std::string_view grantId)
{
    return Sha256Hex(grantId).substr(0, GrantKeyLength);
}

bool FreeCashSaveData::TryAccrueEarnGrant(std::string_view grantId)
{
    const std::string key = ToCreditedEarnGrantKey(grantId);
    if (grantId.empty() || std::ranges::count(creditedEarnGrantKeys, key) > 0)
        return false;
    creditedEarnGrantKeys.push_back(key);
    // The oldest keys drop out first; a grant whose key is gone would count as new.
    KeepLast(creditedEarnGrantKeys, MaxCreditedEarnGrantKeys);
    pendingEarnGrants = SaturatingAdd(pendingEarnGrants, 1);
    return true;
}

int FreeCashSaveData::NextAttendanceDay() const
{
    // The inverted mask also has bits set above the last day, which FirstDayIn does not look at.
    return FirstDayIn(~attendanceCompletedMask);
}

int FreeCashSaveData::FirstClaimableAttendanceDay() const
{
    return FirstDayIn(attendanceCompletedMask & ~attendanceClaimedMask);
}

void FreeCashSaveData::Normalize()
{
    std::erase(creditedEarnGrantKeys, "");
    KeepLast(creditedEarnGrantKeys, MaxCreditedEarnGrantKeys);
    RaiseToZero(pendingEarnGrants, lastAutoPopupLevel, missionPopupDay, failChanceDay, failChanceCount);
    RaiseToZero(noAdsUntilUnix, attendanceDayIndex);
    attendanceCompletedMask &= AttendanceMaskAll;
    // Needs the completed mask trimmed first, so that no claimed day is left without its completed
    // one.
    attendanceClaimedMask &= attendanceCompletedMask;
}
} // namespace Pourwell::FreeCash
