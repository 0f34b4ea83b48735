#pragma once

#include "base/json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell::FreeCash
{
/// The progress of the rewards-app link. Attendance days count from 1.
struct FreeCashSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "freeCash";

    static constexpr int AttendanceDayCount = 7;
    static constexpr int AttendanceMaskAll = (1 << AttendanceDayCount) - 1;
    static constexpr int MaxCreditedEarnGrantKeys = 256;

    bool linkRewardClaimed = false;
    int lastAutoPopupLevel = 0;
    std::int64_t attendanceDayIndex = 0;
    int attendanceCompletedMask = 0;
    int attendanceClaimedMask = 0;
    /// Credited and not yet paid out.
    int pendingEarnGrants = 0;
    std::vector<std::string> creditedEarnGrantKeys;
    bool unlockPopupShown = false;
    std::int64_t missionPopupDay = 0;
    std::int64_t failChanceDay = 0;
    int failChanceCount = 0;
    std::int64_t noAdsUntilUnix = 0;

    static std::string ToCreditedEarnGrantKey(std::string_view grantId);
    static bool IsValidDay(int day) { return day >= 1 && day <= AttendanceDayCount; }
    /// 0 for a day that is not valid.
    static int Bit(int day) { return IsValidDay(day) ? 1 << (day - 1) : 0; }

    /// Credits a grant once; false for an empty id or one that is credited already.
    bool TryAccrueEarnGrant(std::string_view grantId);

    bool IsAttendanceCompleted(int day) const { return (attendanceCompletedMask & Bit(day)) != 0; }
    bool IsAttendanceClaimed(int day) const { return (attendanceClaimedMask & Bit(day)) != 0; }
    void MarkAttendanceCompleted(int day) { attendanceCompletedMask |= Bit(day); }
    void MarkAttendanceClaimed(int day) { attendanceClaimedMask |= Bit(day); }
    bool AllAttendanceClaimed() const { return attendanceClaimedMask == AttendanceMaskAll; }
    /// 0 when all days are completed.
    int NextAttendanceDay() const;
    /// 0 when there is none.
    int FirstClaimableAttendanceDay() const;

    void Normalize();

    bool operator==(const FreeCashSaveData&) const = default;
    POURWELL_JSON_FIELDS(linkRewardClaimed, lastAutoPopupLevel, attendanceDayIndex, attendanceCompletedMask,
                         attendanceClaimedMask, pendingEarnGrants, creditedEarnGrantKeys, unlockPopupShown,
                         missionPopupDay, failChanceDay, failChanceCount, noAdsUntilUnix)
};
} // namespace Pourwell::FreeCash
