/*
 * Answers reads of player data, the name cooldown and scores from the shared facade state, and
 * fills that state from server responses. The getters convert whatever JSON the data cache holds
 * and never wait for a request. Saving and refreshing both end in AdoptData, which replaces that
 * cache, while name changes and score submissions write their own results back. Mail, boards and
 * other players' data go to the caller without being kept.
 */
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "server/facade/facade_state.h"
#include "server/game_server.h"

namespace Pourwell::Server
{
namespace
{
Json FieldValue(PlayerField field)
{
    return Facade().caches.data.GetOr(ServerKeys::ToKey(field));
}

template <typename T>
T RequireParsed(std::optional<T> parsed, PlayerField field)
{
    if (!parsed)
        throw FormatError(Format("The text of the player field {0} is not in the expected form.", field));
    return *parsed;
}

// Notes the session revision before waiting and compares it afterwards, so that an answer
// belonging to an earlier session cannot overwrite the current one's data. With revision 4 at the
// start and 5 on return, the response is dropped without an error.
Task<> AdoptData(Task<PlayerDataResponse> call)
{
    const std::int64_t revision = Facade().sessionRevision;
    const PlayerDataResponse response = co_await Guarded(call);
    // The cache is replaced as a whole: a field missing from the response is gone afterwards.
    if (Facade().sessionRevision == revision && response.data)
        Facade().caches.data = *response.data;
}

void StartNameCooldown(int seconds)
{
    Facade().nameChangeAvailableAt = WallClock::UtcNow().AddSeconds(seconds);
}
} // namespace

bool GameServer::HasDataField(PlayerField field)
{
    return Facade().caches.data.Contains(ServerKeys::ToKey(field));
}

std::string GameServer::GetString(PlayerField field, std::string_view defaultValue)
{
    const Json value = FieldValue(field);
    if (value.IsNull() || value.IsString())
        return value.StringOr(defaultValue);
    // Numbers, arrays and objects come back as their JSON text, not as the default.
    return value.IsBool() ? ToString(value.AsBool()) : value.Dump();
}

// Integers are handled before other numbers so that they do not pass through a double. Fractions
// round half to even: 2.5 gives 2 and 3.5 gives 4. Text has to parse as a whole number, or
// FormatError is thrown; the default serves null, arrays and objects.
int GameServer::GetInt(PlayerField field, int defaultValue)
{
    const Json value = FieldValue(field);
    if (value.IsInteger())
        return CheckedCast<int>(value.AsLong());
    if (value.IsNumber())
        return CheckedCast<int>(TruncateToLong(RoundHalfToEven(value.AsDouble())));
    if (value.IsString())
        return CheckedCast<int>(RequireParsed(ParseLong(value.AsString()), field));
    return value.IsBool() ? static_cast<int>(value.AsBool()) : defaultValue;
}

bool GameServer::GetBool(PlayerField field, bool defaultValue)
{
    const Json value = FieldValue(field);
    // Fractions count too: 0.5 is true.
    if (value.IsNumber())
        return value.AsDouble() != 0.0;
    if (value.IsString())
        return RequireParsed(ParseBool(Trim(value.AsString())), field);
    return value.BoolOr(defaultValue);
}

Task<> GameServer::SaveDataAsync(PlayerField field, Json value, std::stop_token cancel)
{
    return SaveDataAsync(FieldValues{{field, std::move(value)}}, cancel);
}

Task<> GameServer::SaveDataAsync(FieldValues values, std::stop_token cancel)
{
    EnsureInitialized();
    // An empty set of values sends no request and leaves the cache alone.
    if (!values.empty())
        co_await AdoptData(Apis().playerData.SaveAsync(values, cancel));
}

Task<> GameServer::RefreshDataAsync(std::stop_token cancel)
{
    co_await AdoptData(Apis().playerData.GetAsync(cancel));
}

Task<Json> GameServer::GetPlayerDataAsync(std::string userId, std::stop_token cancel)
{
    co_return (co_await Guarded(Apis().playerData.GetOtherAsync(userId, cancel))).data;
}

Task<> GameServer::DeleteAccountAsync(std::stop_token cancel)
{
    const DeleteAccountResponse response = co_await Guarded(Apis().playerData.DeleteAccountAsync(cancel));
    // Throwing here keeps the local account, because ForgetAccount runs only after a confirmed
    // deletion.
    if (!response.deleted)
        throw ApiException("DELETE_NOT_CONFIRMED", "서버가 계정 삭제를 확정하지 않았습니다", StatusOk);
    ForgetAccount();
}

DateTime GameServer::NameChangeAvailableAt()
{
    return Facade().nameChangeAvailableAt;
}

bool GameServer::CanChangeName()
{
    return WallClock::UtcNow() >= NameChangeAvailableAt();
}

Task<std::optional<ChangeNameResponse>> GameServer::ChangeNameAsync(std::string name, bool force,
                                                                    std::stop_token cancel)
{
    EnsureInitialized();
    if (!force && !CanChangeName())
    {
        Log::Warning("[Server] 이름 변경 쿨타임 중입니다. CanChangeName 으로 먼저 막으세요.");
        co_return std::nullopt;
    }
    try
    {
        const ChangeNameResponse response = co_await Guarded(Apis().auth.ChangeNameAsync(name, force, cancel));
        // Keeps the name the server answered with, which need not equal the one requested.
        Facade().playerName = response.name;
        StartNameCooldown(response.nameChangeInSec);
        co_return response;
    }
    catch (const ApiException& error)
    {
        // A refusal for the cooldown also tells how long to wait. Storing that corrects
        // CanChangeName for the next attempt, and the caller still gets the exception.
        if (error.Code() == ApiErrorCode::NameChangeCooldown)
            StartNameCooldown(error.RetryAfterSec());
        throw;
    }
}

int GameServer::GetScore(LeaderboardType type)
{
    return Facade().caches.scores.GetOr(ServerKeys::ToKey(type));
}

Task<std::optional<ScoreResponse>> GameServer::SubmitScoreAsync(LeaderboardType type, int score, std::stop_token cancel)
{
    EnsureInitialized();
    // A tie is not sent either: with 120 cached, 120 returns nothing and 121 goes out.
    if (GetScore(type) >= score)
        co_return std::nullopt;
    const ScoreResponse response = co_await Guarded(Apis().leaderboard.SubmitAsync(type, score, cancel));
    Facade().caches.scores.Set(ServerKeys::ToKey(type), response.score);
    co_return response;
}

Task<BoardResponse> GameServer::GetBoardAsync(LeaderboardType type, BoardMode mode, std::stop_token cancel)
{
    return Guarded(Apis().leaderboard.GetBoardAsync(type, mode, cancel));
}

Task<std::vector<MailEntry>> GameServer::GetMailAsync(std::stop_token cancel)
{
    co_return co_await Guarded(Apis().mail.ListAsync(cancel));
}

int GameServer::CountUnreceived(const std::vector<MailEntry>& mail)
{
    return static_cast<int>(std::ranges::count(mail, false, &MailEntry::received));
}

Task<ClaimResponse> GameServer::ClaimMailDetailedAsync(const std::string& mailId, std::stop_token cancel)
{
    return Guarded(Apis().mail.ClaimAsync(mailId, cancel));
}

// The id is taken by value so that the reference handed to ClaimMailDetailedAsync stays valid
// while this coroutine waits. Absent rewards become an empty list.
Task<RewardList> GameServer::ClaimMailAsync(std::string mailId, std::stop_token cancel)
{
    co_return (co_await ClaimMailDetailedAsync(mailId, cancel)).rewards.value_or(RewardList());
}

Task<ClaimAllResponse> GameServer::ClaimAllMailDetailedAsync(std::stop_token cancel)
{
    return Guarded(Apis().mail.ClaimAllAsync({}, cancel));
}

Task<ClaimAllResponse> GameServer::ClaimAllMailDetailedAsync(std::vector<std::string> mailIds, std::stop_token cancel)
{
    return Guarded(Apis().mail.ClaimAllAsync({std::move(mailIds)}, cancel));
}

Task<RewardList> GameServer::ClaimAllMailAsync(std::stop_token cancel)
{
    co_return (co_await ClaimAllMailDetailedAsync(cancel)).rewards.value_or(RewardList());
}

Task<> GameServer::DeleteMailAsync(std::string mailId, std::stop_token cancel)
{
    co_await Guarded(Apis().mail.DeleteAsync(mailId, cancel));
}
} // namespace Pourwell::Server
