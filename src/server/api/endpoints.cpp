/*
 * Maps each call of the game server to its HTTP method, path and body, and hands these to the
 * shared ApiClient, which adds the token, sends, and reads the answer into the record named as the
 * template argument. The functions are not coroutines: they build path and body at once and return
 * the client's task, so failures of the exchange reach whoever awaits it. Ids and search text that
 * go into a path are escaped, while keys from ServerKeys go in as they are.
 */
#include "server/api/endpoints.h"

#include "base/encoding.h"
#include "base/format.h"
#include "engine/system/application.h"
#include "server/api/api_client.h"

namespace Pourwell::Server
{
namespace
{
// Sent with each login as a fixed value; the device is not asked.
constexpr const char* LoginOs = "android";
// Differs from an empty JSON object: the client then sends neither a body nor a Content-Type
// header.
constexpr std::nullopt_t NoBody = std::nullopt;

// Optional members without a value are left out instead of being sent as null. A PatchGuildRequest
// with only a description thus does not mention "public" at all.
template <typename Record>
Json ToBody(const Record& record)
{
    return ToJson(record, {.omitNulls = true});
}

/// A request whose one member is absent goes without a body, as it did before it had one.
template <typename Member, typename Record>
ApiClient::Body BodyUnlessEmpty(const std::optional<Member>& member, const Record& record)
{
    // Only the given member decides. A record that gains a second member would lose it here
    // whenever the first is absent.
    return member ? ApiClient::Body(ToBody(record)) : NoBody;
}

// The part that both kinds of login share. The callers add either the saved token and social id,
// or the ticket and the choice.
LoginRequest NewLoginRequest(const std::string& guestId)
{
    LoginRequest request;
    request.guestId = guestId;
    request.os = LoginOs;
    request.appVersion = Application::Version();
    return request;
}
} // namespace

// Both optionals may be absent, and then the guest id alone identifies the player. If the guest
// and social accounts differ, the task ends in an AccountConflictException, whose ticket goes to
// ResolveConflictAsync.
Task<LoginResponse> AuthApi::LoginAsync(const std::string& guestId, const std::optional<std::string>& savedToken,
                                        const std::optional<std::string>& socialId, std::stop_token cancel) const
{
    LoginRequest request = NewLoginRequest(guestId);
    request.socialId = socialId;
    request.token = savedToken;
    return _api.PostAsync<LoginResponse>("/auth/login", ToBody(request), cancel);
}

// The second step of a login that met a conflict. It goes to the same path as the first, but with
// the ticket and the chosen side in place of the token and social id, and it too answers with a
// LoginResponse.
Task<LoginResponse> AuthApi::ResolveConflictAsync(const std::string& guestId, const std::string& ticket,
                                                  ResolveTarget target, std::stop_token cancel) const
{
    LoginRequest request = NewLoginRequest(guestId);
    request.ticket = ticket;
    request.resolve = ServerKeys::ToKey(target);
    return _api.PostAsync<LoginResponse>("/auth/login", ToBody(request), cancel);
}

Task<CheckResponse> AuthApi::CheckAsync(std::stop_token cancel) const
{
    return _api.GetAsync<CheckResponse>("/auth/check", cancel);
}

Task<AwayResponse> AuthApi::AwayAsync(std::stop_token cancel) const
{
    return _api.PostAsync<AwayResponse>("/auth/away", NoBody, cancel);
}

Task<ChangeNameResponse> AuthApi::ChangeNameAsync(const std::string& name, bool force, std::stop_token cancel) const
{
    // A false force is still sent, since only nulls are left out.
    return _api.PutAsync<ChangeNameResponse>("/player/name", ToBody(ChangeNameRequest{name, force}), cancel);
}

Task<ScoreResponse> LeaderboardApi::SubmitAsync(LeaderboardType type, int score, std::stop_token cancel) const
{
    return _api.PostAsync<ScoreResponse>("/lb/" + ServerKeys::ToKey(type), ToBody(ScoreRequest{score}), cancel);
}

Task<BoardResponse> LeaderboardApi::GetBoardAsync(LeaderboardType type, BoardMode mode, std::stop_token cancel) const
{
    // The board type is part of the path and the mode is a query parameter, so one board has the
    // same path here as in SubmitAsync.
    return _api.GetAsync<BoardResponse>("/lb/" + ServerKeys::ToKey(type) + "?mode=" + ServerKeys::ToKey(mode), cancel);
}

Task<PlayerDataResponse> PlayerDataApi::GetAsync(std::stop_token cancel) const
{
    return _api.GetAsync<PlayerDataResponse>("/player/data", cancel);
}

Task<OtherPlayerDataResponse> PlayerDataApi::GetOtherAsync(const std::string& userId, std::stop_token cancel) const
{
    // Escaped, so that a slash or a question mark in an id cannot change which path is called.
    return _api.GetAsync<OtherPlayerDataResponse>("/players/" + EscapeUri(userId) + "/data", cancel);
}

// Sends just the fields in the list, each under its server key, so a caller can save a few without
// having the rest at hand.
Task<PlayerDataResponse> PlayerDataApi::SaveAsync(const FieldValues& values, std::stop_token cancel) const
{
    PlayerDataRequest request;
    for (const auto& [field, value] : values)
        request.data.Set(ServerKeys::ToKey(field), value);
    return _api.PutAsync<PlayerDataResponse>("/player/data", ToBody(request), cancel);
}

Task<DeleteAccountResponse> PlayerDataApi::DeleteAccountAsync(std::stop_token cancel) const
{
    // The path bears no id: the account is the one that the bearer token stands for.
    return _api.DeleteAsync<DeleteAccountResponse>("/player", cancel);
}

Task<std::vector<MailEntry>> MailApi::ListAsync(std::stop_token cancel) const
{
    // The answer is a bare JSON array, not an object with a list inside.
    return _api.GetAsync<std::vector<MailEntry>>("/mail", cancel);
}

Task<ClaimResponse> MailApi::ClaimAsync(const std::string& mailId, std::stop_token cancel) const
{
    return _api.PostAsync<ClaimResponse>("/mail/" + EscapeUri(mailId) + "/claim", NoBody, cancel);
}

Task<ClaimAllResponse> MailApi::ClaimAllAsync(const ClaimAllRequest& request, std::stop_token cancel) const
{
    // Without ids the request has no body. An empty list of ids still counts as present and is
    // sent.
    return _api.PostAsync<ClaimAllResponse>("/mail/claim-all", BodyUnlessEmpty(request.ids, request), cancel);
}

Task<OkResponse> MailApi::DeleteAsync(const std::string& mailId, std::stop_token cancel) const
{
    return _api.DeleteAsync<OkResponse>("/mail/" + EscapeUri(mailId), cancel);
}

Task<MyGuildResponse> GuildApi::GetMineAsync(std::stop_token cancel) const
{
    // The singular path means the player's own guild, and the plural one below means guilds found
    // by search or id.
    return _api.GetAsync<MyGuildResponse>("/guild", cancel);
}

Task<std::vector<GuildSummaryDto>> GuildApi::SearchAsync(const std::string& query, std::stop_token cancel) const
{
    // An empty search drops the parameter altogether instead of sending an empty q. The text is
    // escaped, since an ampersand in it would otherwise begin another parameter.
    return _api.GetAsync<std::vector<GuildSummaryDto>>(query.empty() ? "/guilds" : "/guilds?q=" + EscapeUri(query),
                                                       cancel);
}

Task<GuildDto> GuildApi::GetAsync(const std::string& guildId, std::stop_token cancel) const
{
    return _api.GetAsync<GuildDto>("/guilds/" + EscapeUri(guildId), cancel);
}

Task<GuildDto> GuildApi::CreateAsync(const CreateGuildRequest& request, std::stop_token cancel) const
{
    return _api.PostAsync<GuildDto>("/guilds", ToBody(request), cancel);
}

// Success does not yet mean membership: the result in the answer tells a waiting application from
// a completed join.
Task<GuildJoinResponse> GuildApi::JoinAsync(const std::string& guildId, std::stop_token cancel) const
{
    return _api.PostAsync<GuildJoinResponse>("/guilds/" + EscapeUri(guildId) + "/join", NoBody, cancel);
}

Task<OkResponse> GuildApi::CancelJoinAsync(const std::string& guildId, std::stop_token cancel) const
{
    // The same path as JoinAsync, with DELETE to take the application back.
    return _api.DeleteAsync<OkResponse>("/guilds/" + EscapeUri(guildId) + "/join", cancel);
}

// The id is that of the applicant, not of a request. The guild is not named, as the path concerns
// the player's own.
Task<OkResponse> GuildApi::AcceptAsync(const std::string& userId, std::stop_token cancel) const
{
    return _api.PostAsync<OkResponse>("/guild/requests/" + EscapeUri(userId) + "/accept", NoBody, cancel);
}

Task<OkResponse> GuildApi::RejectAsync(const std::string& userId, std::stop_token cancel) const
{
    return _api.PostAsync<OkResponse>("/guild/requests/" + EscapeUri(userId) + "/reject", NoBody, cancel);
}

Task<OkResponse> GuildApi::KickAsync(const std::string& userId, std::stop_token cancel) const
{
    return _api.DeleteAsync<OkResponse>("/guild/members/" + EscapeUri(userId), cancel);
}

Task<OkResponse> GuildApi::SetRoleAsync(const std::string& userId, const std::string& role,
                                        std::stop_token cancel) const
{
    // The role goes out as given, without a check against the known ones.
    return _api.PutAsync<OkResponse>("/guild/members/" + EscapeUri(userId) + "/role", ToBody(GuildRoleRequest{role}),
                                     cancel);
}

Task<GuildDto> GuildApi::PatchAsync(const PatchGuildRequest& request, std::stop_token cancel) const
{
    // Names no guild, so it can change only the player's own.
    return _api.SendPatchAsync<GuildDto>("/guild", ToBody(request), cancel);
}

Task<GuildLeaveResponse> GuildApi::LeaveAsync(std::stop_token cancel) const
{
    return _api.PostAsync<GuildLeaveResponse>("/guild/leave", NoBody, cancel);
}

Task<HeartSendResponse> GuildApi::SendHeartAsync(const std::string& userId, std::stop_token cancel) const
{
    return _api.PostAsync<HeartSendResponse>("/guild/hearts/" + EscapeUri(userId), NoBody, cancel);
}

Task<HeartClaimResponse> GuildApi::ClaimHeartsAsync(const HeartClaimRequest& request, std::stop_token cancel) const
{
    // With a claimId the body carries it, which makes the call repeatable after a lost answer.
    // Without one there is no body.
    return _api.PostAsync<HeartClaimResponse>("/guild/hearts/claim", BodyUnlessEmpty(request.claimId, request), cancel);
}

Task<GuildChatMessageDto> GuildApi::SendChatAsync(const std::string& text, std::stop_token cancel) const
{
    return _api.PostAsync<GuildChatMessageDto>("/guild/chat", ToBody(GuildChatRequest{text}), cancel);
}

Task<GuildChatListResponse> GuildApi::GetChatAsync(int after, std::stop_token cancel) const
{
    // An after of 120 gives "/guild/chat?after=120".
    return _api.GetAsync<GuildChatListResponse>(Format("/guild/chat?after={0}", after), cancel);
}

Task<PurchaseResponse> PurchaseApi::LogAsync(const PurchaseRequest& purchase, std::stop_token cancel) const
{
    return _api.PostAsync<PurchaseResponse>("/purchases", ToBody(purchase), cancel);
}

Task<SegmentsResponse> SegmentApi::GetAsync(std::stop_token cancel) const
{
    return _api.GetAsync<SegmentsResponse>("/segments", cancel);
}

Task<FirstAdResponse> SegmentApi::FirstAdAsync(const FirstAdRequest& ad, std::stop_token cancel) const
{
    return _api.PostAsync<FirstAdResponse>("/ads/first", ToBody(ad), cancel);
}

Task<PropsResponse> SegmentApi::PropsAsync(const PropsRequest& props, std::stop_token cancel) const
{
    return _api.PostAsync<PropsResponse>("/props", ToBody(props), cancel);
}
} // namespace Pourwell::Server
