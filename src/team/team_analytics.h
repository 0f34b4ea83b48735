/*
 * Defines the reports that team code makes about the player's actions, and the fixed texts to fill
 * them with. Callers can work against ITeamAnalytics, while TeamAnalytics passes the reports on to
 * the analytics events. The parameters are plain strings, so the compiler does not check that a
 * text belongs to its parameter; the constants are grouped by parameter to help with that.
 */
#pragma once

#include "team/team_rules.h"

namespace Pourwell::Team
{
/// Hears what the player does with teams.
class ITeamAnalytics
{
public:
    using Text = const std::string&;

    // Virtual, so that an implementation can be deleted through the interface.
    virtual ~ITeamAnalytics() = default;

    // Text is a reference. A constant passed here becomes a temporary string that ends with the
    // call, so an implementation that keeps a text must copy it.
    virtual void Joined(Text teamId, Text method, int memberCount, bool isPublic) = 0;
    virtual void JoinFailed(Text method, Text reason) = 0;
    virtual void Applied(Text teamId, Text action) = 0;
    virtual void Left(Text teamId, Text reason, Text role, int memberCount) = 0;
    virtual void Managed(Text teamId, Text action, Text role) = 0;
    virtual void HeartSent(Text teamId, Text mode, int count, int gold, int sentToday) = 0;
    virtual void HeartClaimed(int count, int senders, int droppedFull, int bankAfter) = 0;
    virtual void HeartUsed(Text mode, int count, int bankAfter) = 0;
};

/// Sends each report as the analytics event of its name.
class TeamAnalytics final : public ITeamAnalytics
{
public:
    void Joined(Text teamId, Text method, int memberCount, bool isPublic) override;
    void JoinFailed(Text method, Text reason) override;
    void Applied(Text teamId, Text action) override;
    void Left(Text teamId, Text reason, Text role, int memberCount) override;
    void Managed(Text teamId, Text action, Text role) override;
    void HeartSent(Text teamId, Text mode, int count, int gold, int sentToday) override;
    void HeartClaimed(int count, int senders, int droppedFull, int bankAfter) override;
    void HeartUsed(Text mode, int count, int bankAfter) override;
};

/// The texts that the reports carry.
namespace TeamAnalyticsValue
{
// Texts for the method of Joined and JoinFailed.
inline constexpr const char* MethodQuickJoin = "quick_join";
inline constexpr const char* MethodJoin = "join";
inline constexpr const char* MethodApproved = "approved";
inline constexpr const char* MethodCreate = "create";

// Reasons for JoinFailed. The Fail overloads give the other four but not this one, which a caller
// must pass itself.
inline constexpr const char* FailNoCandidate = "no_candidate";
inline constexpr const char* FailFull = "full";
inline constexpr const char* FailLevel = "level";
inline constexpr const char* FailCooldown = "cooldown";
inline constexpr const char* FailError = "error";

// Actions for Applied.
inline constexpr const char* Apply = "apply";
inline constexpr const char* Cancel = "cancel";

// Reasons for Left.
inline constexpr const char* LeaveSelf = "leave";
inline constexpr const char* LeaveKicked = "kicked";
inline constexpr const char* LeaveDisbanded = "disbanded";

// Actions for Managed.
inline constexpr const char* ManageAccept = "accept";
inline constexpr const char* ManageReject = "reject";
inline constexpr const char* ManageKick = "kick";
inline constexpr const char* ManageSetVice = "set_vice";
inline constexpr const char* ManageSetMember = "set_member";
inline constexpr const char* ManageGiveLeader = "give_leader";
inline constexpr const char* ManageEdit = "edit";

// Modes for the heart reports.
inline constexpr const char* ModeOne = "one";
inline constexpr const char* ModeAll = "all";

// The returned texts are literals, so the pointers stay valid for the whole run.
const char* Role(TeamRole role);
const char* Fail(JoinBlock block);
const char* Fail(std::string_view errorCode);
} // namespace TeamAnalyticsValue
} // namespace Pourwell::Team
