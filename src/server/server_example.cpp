/*
 * Walks through the GameServer calls a game makes, from login and conflict resolution to scores,
 * leaderboard and renaming, and writes each outcome to the log. Login starts by itself in OnStart,
 * while the public operations wait to be called. Requests carry DestroyToken, which ties them to
 * the life of the component.
 */
#include "server/server_example.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "server/game_server.h"

namespace Pourwell::Server
{
void ServerExample::OnEnable()
{
    GameServer::OnSynced().Add(this, &ServerExample::OnServerSynced);
}

// Pairs with OnEnable; without it the event would keep calling a component that is disabled or
// gone.
void ServerExample::OnDisable()
{
    GameServer::OnSynced().Remove(this);
}

void ServerExample::OnStart()
{
    LogIn();
}

Task<> ServerExample::LogIn()
{
    // C++ forbids co_await inside a catch block, so the handler stores the task here and it is
    // awaited after the try. An error that ShowConflictPopup rethrows therefore leaves LogIn
    // without passing the handlers above.
    Task<> resolution;
    try
    {
        co_await GameServer::Initialized(DestroyToken());
        Log::Info("[예시] 로그인 {0} — {1}", GameServer::IsLoggedIn() ? "성공" : "실패", GameServer::PlayerName());
    }
    catch (const AccountConflictException& conflict)
    {
        // The conflict is passed by value, because the caught exception ends with this block while
        // the task goes on.
        resolution = ShowConflictPopup(conflict);
    }
    catch (const ApiException& error)
    {
        Log::Error("[예시] 로그인 실패: {0}", error);
    }
    co_await resolution;
}

void ServerExample::OnServerSynced()
{
    // Ordinary syncs are ignored; only one that switched the account is reported.
    if (!GameServer::AccountChanged())
        return;
    Log::Info("[예시] 계정이 바뀌었습니다. 서버 기준 clearLevel={0} best={1}",
              GameServer::GetInt(PlayerField::clearlevel), GameServer::GetScore(LeaderboardType::stage));
}

// Logs both sides and resolves at once without asking. Either side may be absent, hence the empty
// names.
Task<> ServerExample::ShowConflictPopup(AccountConflictException conflict)
{
    Log::Warning("[예시] 계정 충돌 — {0}초 안에 선택해야 합니다\n  이 기기 : {1} ({2})\n  소셜    : {3} ({4})",
                 conflict.ExpiresInSec(), conflict.Guest() ? conflict.Guest()->name : "", Summarize(conflict.Guest()),
                 conflict.Social() ? conflict.Social()->name : "", Summarize(conflict.Social()));
    try
    {
        co_await GameServer::ResolveConflictAsync(conflict.Ticket(), ResolveTarget::Social, DestroyToken());
        Log::Info("[예시] 충돌 해소 완료 — {0}", GameServer::PlayerName());
    }
    catch (const ApiException& error)
    {
        // An expired ticket is an expected outcome that calls for a new login; other errors go on
        // to the caller.
        if (error.Code() != ApiErrorCode::TicketExpired)
            throw;
        Log::Warning("[예시] ticket 이 만료됐습니다. 로그인부터 다시 하세요.");
    }
}

// A side with the score stage 120 and the data clearlevel 7 gives "stage 120점, clearlevel 7".
std::string ServerExample::Summarize(const std::optional<ConflictSide>& side)
{
    if (!side)
        return "없음";
    std::vector<std::string> items;
    for (const auto& [key, score] : side->scores)
        items.push_back(Format("{0} {1}점", key, score));
    if (side->hasData)
    {
        for (const auto& [key, value] : side->data)
            items.push_back(Format("{0} {1}", key, value.StringOr(value.Dump())));
    }
    else
    {
        items.emplace_back("저장된 데이터 없음");
    }
    // The list is empty only when the side has data but that data and the scores hold no entries,
    // since a side without data has added its own note above.
    return items.empty() ? "기록 없음" : Join(items, ", ");
}

Task<> ServerExample::OnStageCleared(int score)
{
    try
    {
        const auto answer = co_await GameServer::SubmitScoreAsync(LeaderboardType::stage, score, DestroyToken());
        // There are three outcomes: a new record, an older score that stands, and no answer, which
        // logs nothing.
        if (answer && answer->updated)
            Log::Info("[예시] 신기록! {0}점 · {1}등", answer->score, answer->rank);
        else if (answer)
            Log::Info("[예시] 기존 {0}점 유지", answer->score);
    }
    catch (const ApiException& error)
    {
        Log::Warning("[예시] 점수 등록 실패: {0}", error);
    }
}

Task<> ServerExample::ShowLeaderboard()
{
    try
    {
        const BoardResponse board =
            co_await GameServer::GetBoardAsync(LeaderboardType::stage, BoardMode::Near, DestroyToken());
        // The player's own entry can be absent, or present without a record; both read as no
        // record yet.
        if (board.me && board.me->HasRecord())
            Log::Info("[예시] 내 순위 {0}위 · {1}점", board.me->rank, board.me->score);
        else
            Log::Info("[예시] 아직 기록이 없습니다");
        for (const BoardEntry& entry : board.list)
        {
            Log::Info("[예시] {0}위 {1} {2}점{3}", entry.rank, entry.name, entry.score,
                      entry.userId == GameServer::UserId() ? " ← 나" : "");
        }
    }
    catch (const ApiException& error)
    {
        Log::Error("[예시] 랭킹 조회 실패: {0}", error);
    }
}

Task<> ServerExample::ChangeName(std::string newName)
{
    // Spares a request that the local state already rules out. The server can still refuse, so the
    // cooldown is handled again below.
    if (!GameServer::CanChangeName())
    {
        const DateTime left = DateTime::FromUnix(GameServer::NameChangeAvailableAt().Unix() - WallClock::UnixSeconds());
        Log::Info("[예시] {0}시간 {1}분 뒤에 바꿀 수 있습니다", left.Hour(), left.Minute());
        co_return;
    }
    try
    {
        if (const auto answer = co_await GameServer::ChangeNameAsync(newName, false, DestroyToken()))
            Log::Info("[예시] 이름 변경됨: {0}", answer->name);
    }
    catch (const ApiException& error)
    {
        if (error.Code() == ApiErrorCode::NameNotAllowed)
            Log::Info("[예시] 사용할 수 없는 단어가 들어 있습니다");
        else if (error.Code() == ApiErrorCode::NameChangeCooldown)
            Log::Info("[예시] {0}초 뒤에 다시 시도하세요", error.RetryAfterSec());
        else
            Log::Warning("[예시] 이름 변경 실패: {0}", error);
    }
}
} // namespace Pourwell::Server
