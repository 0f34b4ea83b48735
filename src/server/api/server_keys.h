/*
 * Defines the enumerations that the server API shares and the functions that turn them into wire
 * texts. For leaderboards, player fields and segment categories the enumerator name itself is the
 * key, so it can be sent and parsed without a table. The other enumerations have names in the
 * style of the code and need a conversion of their own.
 */
#pragma once

#include "base/enum.h"

namespace Pourwell::Server
{
// Unknown stands for any text that ToErrorCode does not find. A new code needs its row in the
// table of the source file too.
POURWELL_ENUM(ApiErrorCode, Unknown, NetworkError, Unauthorized, InvalidToken, ValidationError, UnknownGame, NotFound,
              RateLimited, NameChangeCooldown, NameNotAllowed, Banned, AccountConflict, SessionActive, TicketExpired,
              InternalError, AlreadyClaimed, NotClaimed, MailNotFound, MailExpired, Maintenance, AccountUnavailable,
              SaveUnavailable);
POURWELL_ENUM(BoardMode, Top, Near);
POURWELL_ENUM(ResolveTarget, Social, Guest);
// The lowered names also form the keys of the first-ad markers that ForgetAccount deletes, so
// renaming a format changes those keys.
POURWELL_ENUM(AdFormat, Banner, Mrec, Interstitial, Rewarded, AppOpen);

// These names are the server's keys.
POURWELL_ENUM(LeaderboardType, stage);
POURWELL_ENUM(PlayerField, clearlevel, firsttrywins, longestwinstreak, save_meta, save_progress, save_economy,
              save_profile, save_events);
POURWELL_ENUM(SegmentCategory, main, ads, noads_popup, iap);

/// Turns enumerations into the texts of paths, bodies and maps, and back.
class ServerKeys
{
public:
    static std::string ToKey(LeaderboardType type) { return EnumName(type); }
    static std::string ToKey(PlayerField field) { return EnumName(field); }
    static std::string ToKey(SegmentCategory category) { return EnumName(category); }
    // Everything but Near becomes "top", so a further mode would need its own case here.
    static std::string ToKey(BoardMode mode) { return mode == BoardMode::Near ? "near" : "top"; }
    static std::string ToKey(ResolveTarget target) { return target == ResolveTarget::Social ? "social" : "guest"; }
    static std::string ToKey(AdFormat format);

    static ApiErrorCode ToErrorCode(std::string_view raw);
    // An unrecognised key gives an empty optional, which the caller must check.
    static std::optional<LeaderboardType> TryParseLeaderboard(std::string_view key)
    {
        return ParseEnum<LeaderboardType>(key);
    }
    static std::optional<PlayerField> TryParseField(std::string_view key) { return ParseEnum<PlayerField>(key); }
};
} // namespace Pourwell::Server
