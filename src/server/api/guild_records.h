#pragma once

#include "base/json.h"

// The wire records of teams, which the server calls guilds. Roles are "member", "vice" and "leader".
namespace Pourwell::Server
{
struct CreateGuildRequest
{
    std::string name;
    std::optional<std::string> description;
    bool isPublic = false;
    Json data;

    void Fields(JsonFields& fields)
    {
        fields("name", name);
        fields("description", description);
        fields("public", isPublic);
        fields("data", data);
    }
};

/// What is absent stays as it is.
struct PatchGuildRequest
{
    std::optional<std::string> description;
    std::optional<bool> isPublic;
    Json data;

    void Fields(JsonFields& fields)
    {
        fields("description", description);
        fields("public", isPublic);
        fields("data", data);
    }
};

struct GuildRoleRequest
{
    std::string role;

    POURWELL_JSON_FIELDS(role)
};

struct GuildChatRequest
{
    std::string text;

    POURWELL_JSON_FIELDS(text)
};

struct GuildMemberDto
{
    std::string userId;
    std::string name;
    std::optional<std::string> role;
    std::int64_t joinedAt = 0;
    bool online = false;
    std::int64_t lastSeenAt = 0;
    Json data;
    bool heartSent = false;
    bool heartFull = false;

    POURWELL_JSON_FIELDS(userId, name, role, joinedAt, online, lastSeenAt, data, heartSent, heartFull)
};

struct GuildDto
{
    std::string id;
    std::string name;
    std::string description;
    bool isPublic = false;
    int memberCount = 0;
    int maxMembers = 0;
    std::string leader;
    std::int64_t createdAt = 0;
    Json data;
    int chatSeq = 0;
    std::vector<GuildMemberDto> members;

    void Fields(JsonFields& fields)
    {
        fields("id", id);
        fields("name", name);
        fields("description", description);
        fields("public", isPublic);
        fields("memberCount", memberCount);
        fields("maxMembers", maxMembers);
        fields("leader", leader);
        fields("createdAt", createdAt);
        fields("data", data);
        fields("chatSeq", chatSeq);
        fields("members", members);
    }
};

struct GuildSummaryDto
{
    std::string id;
    std::string name;
    std::string description;
    bool isPublic = false;
    int memberCount = 0;
    int maxMembers = 0;
    Json data;

    void Fields(JsonFields& fields)
    {
        fields("id", id);
        fields("name", name);
        fields("description", description);
        fields("public", isPublic);
        fields("memberCount", memberCount);
        fields("maxMembers", maxMembers);
        fields("data", data);
    }
};

struct GuildHeartsDto
{
    int pending = 0;
    int sentToday = 0;
    int dailyCap = 0;
    std::string contribType;

    POURWELL_JSON_FIELDS(pending, sentToday, dailyCap, contribType)
};

struct GuildCooldownDto
{
    std::string reason;
    std::int64_t endsAt = 0;

    POURWELL_JSON_FIELDS(reason, endsAt)
};

struct GuildRequestDto
{
    std::string userId;
    std::string name;
    std::int64_t at = 0;

    POURWELL_JSON_FIELDS(userId, name, at)
};

struct MyGuildResponse
{
    std::optional<GuildDto> guild;
    std::optional<std::string> role;
    std::vector<GuildRequestDto> requests;
    /// An array of guild ids, or of objects with "id" or "guildId".
    Json applied;
    std::optional<GuildCooldownDto> cooldown;
    bool chatEnabled = false;
    std::optional<GuildHeartsDto> hearts;

    POURWELL_JSON_FIELDS(guild, role, requests, applied, cooldown, chatEnabled, hearts)
};

struct GuildJoinResponse
{
    /// "applied" is an application that waits. Anything else is a completed join.
    std::string result;

    POURWELL_JSON_FIELDS(result)
};

struct GuildLeaveResponse
{
    bool disbanded = false;

    POURWELL_JSON_FIELDS(disbanded)
};

struct HeartSendResponse
{
    bool delivered = false;

    POURWELL_JSON_FIELDS(delivered)
};

struct HeartSenderDto
{
    std::string userId;
    std::string name;
    int count = 0;

    POURWELL_JSON_FIELDS(userId, name, count)
};

/// A claim that bears an id is answered again, as it was the first time, when that id comes once more: so a claim
/// whose answer was lost can be asked for again. One without takes what is pending.
struct HeartClaimRequest
{
    std::optional<std::string> claimId;

    POURWELL_JSON_FIELDS(claimId)
};

struct HeartClaimResponse
{
    int hearts = 0;
    std::vector<HeartSenderDto> from;

    POURWELL_JSON_FIELDS(hearts, from)
};

struct GuildChatMessageDto
{
    int seq = 0;
    std::string type;
    std::string userId;
    std::string name;
    std::string text;
    std::string event;
    std::string role;
    std::int64_t at = 0;

    POURWELL_JSON_FIELDS(seq, type, userId, name, text, event, role, at)
};

struct GuildChatListResponse
{
    int seq = 0;
    std::vector<GuildChatMessageDto> messages;

    POURWELL_JSON_FIELDS(seq, messages)
};
} // namespace Pourwell::Server
