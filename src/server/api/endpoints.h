/*
 * Declares the game server's calls, grouped by subject into small classes over one shared
 * ApiClient. A caller makes the client, builds the groups it needs on it, and awaits the task that
 * a call returns. A refusal, a network failure or an unusable answer comes out of that task as an
 * ApiException. The groups hold nothing but the reference to the client, so a token set there
 * counts for the later calls of them all.
 */
#pragma once

#include "engine/tasks/task.h"
#include "server/api/guild_records.h"
#include "server/api/mail_records.h"
#include "server/api/report_records.h"
#include "server/api/server_keys.h"

namespace Pourwell::Server
{
// A declaration is enough for a reference, so users of the groups need not include the client's
// header.
class ApiClient;

using FieldValues = std::vector<std::pair<PlayerField, Json>>;

/// A family of the game server's calls: each builds a path and a body, and leaves all else to the client.
class EndpointGroup
{
public:
    // The groups below inherit this constructor through their using lines, so each is built from a
    // client alone.
    explicit EndpointGroup(const ApiClient& api) : _api(api) {}

protected:
    // Not owned: the client must outlive the group. Being const, it also keeps the groups from
    // setting the token.
    const ApiClient& _api;
};

// Logging in does not log the client in. The caller has to take what it needs from the
// LoginResponse and pass the token to ApiClient::SetToken itself.
class AuthApi : public EndpointGroup
{
public:
    using EndpointGroup::EndpointGroup;

    Task<LoginResponse> LoginAsync(const std::string& guestId, const std::optional<std::string>& savedToken,
                                   const std::optional<std::string>& socialId, std::stop_token cancel) const;
    // Needs the ticket of an AccountConflictException, which also tells in how many seconds it
    // expires.
    Task<LoginResponse> ResolveConflictAsync(const std::string& guestId, const std::string& ticket,
                                             ResolveTarget target, std::stop_token cancel) const;
    Task<CheckResponse> CheckAsync(std::stop_token cancel) const;
    Task<AwayResponse> AwayAsync(std::stop_token cancel) const;
    Task<ChangeNameResponse> ChangeNameAsync(const std::string& name, bool force, std::stop_token cancel) const;
};

class LeaderboardApi : public EndpointGroup
{
public:
    using EndpointGroup::EndpointGroup;

    Task<ScoreResponse> SubmitAsync(LeaderboardType type, int score, std::stop_token cancel) const;
    // The mode selects the view of the board, and is no part of the board's identity.
    Task<BoardResponse> GetBoardAsync(LeaderboardType type, BoardMode mode, std::stop_token cancel) const;
};

// Reads and saves the data of the player whose token is set; GetOtherAsync alone takes a user id.
class PlayerDataApi : public EndpointGroup
{
public:
    using EndpointGroup::EndpointGroup;

    Task<PlayerDataResponse> GetAsync(std::stop_token cancel) const;
    Task<OtherPlayerDataResponse> GetOtherAsync(const std::string& userId, std::stop_token cancel) const;
    // Takes pairs of field and value, and leaves fields that are not listed out of the request.
    Task<PlayerDataResponse> SaveAsync(const FieldValues& values, std::stop_token cancel) const;
    Task<DeleteAccountResponse> DeleteAccountAsync(std::stop_token cancel) const;
};

class MailApi : public EndpointGroup
{
public:
    using EndpointGroup::EndpointGroup;

    Task<std::vector<MailEntry>> ListAsync(std::stop_token cancel) const;
    Task<ClaimResponse> ClaimAsync(const std::string& mailId, std::stop_token cancel) const;
    // Takes the whole request, because its ids are optional: without them the call goes out with
    // no body.
    Task<ClaimAllResponse> ClaimAllAsync(const ClaimAllRequest& request, std::stop_token cancel) const;
    Task<OkResponse> DeleteAsync(const std::string& mailId, std::stop_token cancel) const;
};

// Calls that take a guildId address any guild, and those that take a userId address a person in
// relation to the player's own guild. The others concern the player's own guild, apart from
// searching and creating.
class GuildApi : public EndpointGroup
{
public:
    using EndpointGroup::EndpointGroup;

    Task<MyGuildResponse> GetMineAsync(std::stop_token cancel) const;
    // An empty query asks for the list without a filter.
    Task<std::vector<GuildSummaryDto>> SearchAsync(const std::string& query, std::stop_token cancel) const;
    Task<GuildDto> GetAsync(const std::string& guildId, std::stop_token cancel) const;
    Task<GuildDto> CreateAsync(const CreateGuildRequest& request, std::stop_token cancel) const;
    Task<GuildJoinResponse> JoinAsync(const std::string& guildId, std::stop_token cancel) const;
    Task<OkResponse> CancelJoinAsync(const std::string& guildId, std::stop_token cancel) const;
    Task<OkResponse> AcceptAsync(const std::string& userId, std::stop_token cancel) const;
    Task<OkResponse> RejectAsync(const std::string& userId, std::stop_token cancel) const;
    Task<OkResponse> KickAsync(const std::string& userId, std::stop_token cancel) const;
    Task<OkResponse> SetRoleAsync(const std::string& userId, const std::string& role, std::stop_token cancel) const;
    // Members of the request without a value are not sent, so a caller fills in only what is to
    // change.
    Task<GuildDto> PatchAsync(const PatchGuildRequest& request, std::stop_token cancel) const;
    Task<GuildLeaveResponse> LeaveAsync(std::stop_token cancel) const;
    Task<HeartSendResponse> SendHeartAsync(const std::string& userId, std::stop_token cancel) const;
    // To ask again after a lost answer, pass the same claimId as before. A new one would make it
    // another claim.
    Task<HeartClaimResponse> ClaimHeartsAsync(const HeartClaimRequest& request, std::stop_token cancel) const;
    Task<GuildChatMessageDto> SendChatAsync(const std::string& text, std::stop_token cancel) const;
    Task<GuildChatListResponse> GetChatAsync(int after, std::stop_token cancel) const;
};

// Reports a purchase to the game server; nothing here starts or completes one.
class PurchaseApi : public EndpointGroup
{
public:
    using EndpointGroup::EndpointGroup;

    Task<PurchaseResponse> LogAsync(const PurchaseRequest& purchase, std::stop_token cancel) const;
};

// Groups the reading of segments with the two reports about the player, the first ad and the
// props.
class SegmentApi : public EndpointGroup
{
public:
    using EndpointGroup::EndpointGroup;

    Task<SegmentsResponse> GetAsync(std::stop_token cancel) const;
    Task<FirstAdResponse> FirstAdAsync(const FirstAdRequest& ad, std::stop_token cancel) const;
    Task<PropsResponse> PropsAsync(const PropsRequest& props, std::stop_token cancel) const;
};
} // namespace Pourwell::Server
