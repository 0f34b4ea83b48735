/*
 * Translates between the server's guild records and the game's team types. ToState and ToInfo
 * build the large records from the smaller mappers, and TeamDataCodec handles the free-form
 * settings in both directions. Values of an unexpected kind fall back to a default or are skipped,
 * so one odd field does not cost the whole answer. The role texts are spelled in ToWire alone, and
 * ToRole compares against them.
 */
#include "team/team_dto_mapper.h"

#include "account/cloud/player_cloud_save_codec.h"
#include "base/numbers.h"

namespace Pourwell::Team
{
namespace
{
// Keeps a missing or wrongly typed value apart from an empty string, which is returned as a value.
std::optional<std::string> Str(const Json& object, std::string_view key)
{
    return object[key].IsString() ? std::optional(object[key].AsString()) : std::nullopt;
}
} // namespace

Json TeamDataCodec::Write(const std::optional<TeamData>& data)
{
    Json json = Json::Object();
    if (!data)
        return json;
    // An unset flag or emblem is left out of the object, while minLevel is written even when it is
    // 0.
    if (data->Flag)
        json.Set("flag", *data->Flag);
    if (data->Emblem)
        json.Set("emblem", *data->Emblem);
    json.Set("minLevel", data->MinLevel);
    return json;
}

TeamData TeamDataCodec::Read(const Json& data)
{
    const Json& minLevel = data["minLevel"];
    // A minLevel sent as the string "5" is no integer and gives 0.
    return {Str(data, "flag"), minLevel.IsInteger() ? minLevel.IntOr(0) : 0, Str(data, "emblem")};
}

TeamRole TeamDtoMapper::ToRole(const std::optional<std::string>& role)
{
    // No role at all means None, unlike an unknown text, which makes a Member.
    if (!role)
        return TeamRole::None;
    for (const TeamRole known : {TeamRole::Leader, TeamRole::Vice})
    {
        if (*role == ToWire(known))
            return known;
    }
    return TeamRole::Member;
}

const char* TeamDtoMapper::ToWire(TeamRole role)
{
    switch (role)
    {
    case TeamRole::Leader:
        return "leader";
    case TeamRole::Vice:
        return "vice";
    // None has no text of its own, so written and read back it becomes Member.
    default:
        return "member";
    }
}

TeamInfo TeamDtoMapper::ToInfo(const Server::GuildDto& guild)
{
    std::vector<TeamMember> members;
    std::ranges::transform(guild.members, std::back_inserter(members), ToMember);
    // MemberCount is the server's own number, not the size of Members, so the two can differ.
    return {.Id = guild.id,
            .Name = guild.name,
            .Description = guild.description,
            .IsPublic = guild.isPublic,
            .MemberCount = guild.memberCount,
            .MaxMembers = guild.maxMembers,
            .Data = TeamDataCodec::Read(guild.data),
            .ChatSeq = guild.chatSeq,
            .Members = std::move(members)};
}

TeamMember TeamDtoMapper::ToMember(const Server::GuildMemberDto& member)
{
    return {.UserId = member.userId,
            .Name = member.name,
            .Role = ToRole(member.role),
            .Online = member.online,
            .LastSeenAtMs = member.lastSeenAt,
            .Profile = ReadProfile(member.data),
            .HeartSent = member.heartSent,
            .HeartFull = member.heartFull};
}

TeamSummary TeamDtoMapper::ToSummary(const Server::GuildSummaryDto& guild)
{
    TeamSummary summary{guild.id, guild.name, guild.description, guild.isPublic, guild.memberCount, guild.maxMembers};
    // Null data leaves Data as it was constructed, whereas ToInfo reads the data in any case.
    if (!guild.data.IsNull())
        summary.Data = TeamDataCodec::Read(guild.data);
    return summary;
}

TeamChatMessage TeamDtoMapper::ToChat(const Server::GuildChatMessageDto& line)
{
    // The values go by position and must follow the field order of TeamChatMessage. Any type other
    // than "system" counts as a player's line.
    return {line.seq, line.type == "system", line.userId, line.name, line.text, line.event, line.role, line.at};
}

MyTeamState TeamDtoMapper::ToState(const Server::MyGuildResponse& response)
{
    MyTeamState state;
    // Team stays empty without a guild, and TeamChat takes that as being in no team. Cooldown and
    // hearts are likewise filled only when the answer has them.
    if (response.guild)
        state.Team = ToInfo(*response.guild);
    state.Role = ToRole(response.role);
    for (const Server::GuildRequestDto& request : response.requests)
        state.Requests.push_back({request.userId, request.name, request.at});
    if (response.cooldown)
    {
        state.CooldownReason = response.cooldown->reason;
        state.CooldownEndsAtMs = response.cooldown->endsAt;
    }
    state.ChatEnabled = response.chatEnabled;
    if (response.hearts)
        state.Hearts = TeamHearts{response.hearts->pending, response.hearts->sentToday, response.hearts->dailyCap};
    state.AppliedTeamIds = ReadApplied(response.applied);
    return state;
}

std::vector<std::string> TeamDtoMapper::ReadApplied(const Json& applied)
{
    std::vector<std::string> ids;
    if (!applied.IsArray())
        return ids;
    for (const Json& entry : applied.Items())
    {
        // An entry is either the id itself or an object with "id" or "guildId". So ["a", {"id":
        // "b"}, {"guildId": "c"}] gives a, b and c. If "id" is present, "guildId" is not tried,
        // even when "id" is unusable.
        const Json& id = entry.IsObject() ? entry[entry.Has("id") ? "id" : "guildId"] : entry;
        if (!id.StringOr().empty())
            ids.push_back(id.AsString());
    }
    return ids;
}

std::optional<PublicProfile> TeamDtoMapper::ReadProfile(const Json& fields)
{
    std::optional<PublicProfile> profile = Account::PlayerCloudSaveCodec::TryReadPublicProfile(
        fields["save_meta"].StringOr(), fields["save_progress"].StringOr(), fields["save_profile"].StringOr());
    // The plain level is used only when no cloud save could be read; the profile's other fields
    // then keep their defaults. Without a numeric clearlevel either, the result is empty.
    if (!profile && fields["clearlevel"].IsNumber())
        profile.emplace().ClearLevel = TruncateToInt(fields["clearlevel"].AsDouble());
    return profile;
}
} // namespace Pourwell::Team
