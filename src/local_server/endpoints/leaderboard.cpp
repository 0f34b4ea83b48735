/*
 * Keeps one best score for each player on a board and answers with ranks. No rank is stored:
 * Entries numbers the whole board on each read, and both the player's own entry and the lists come
 * from it. Submit writes first and reads the rank afterwards, so its answer already counts the new
 * score.
 */
#include "local_server/endpoints/players.h"

namespace Pourwell::LocalServer
{
namespace
{
constexpr const char* StageBoard = "stage";
constexpr int TopCount = 100;
constexpr int NearReach = 5;

/// The player's entry, and those between two ranks. Of equal scores the earlier one ranks higher.
std::vector<Json> Entries(const Call& call, const Json& player, int firstRank, int lastRank)
{
    // The inner query must number all rows before the outer one filters them, or the ranks would
    // count only the rows kept. A null player equals no userId, which leaves the rank range alone
    // to choose.
    return call.db.Rows(R"(
        SELECT * FROM (
            SELECT row_number() OVER (ORDER BY score DESC, at, id) AS rank, id AS userId, name, score
            FROM scores JOIN players ON id = player WHERE board = ?)
        WHERE userId = ? OR rank BETWEEN ? AND ? ORDER BY rank)",
                        {StageBoard, player, firstRank, lastRank});
}

/// Rank and score are 0 without a record.
Json OwnEntry(const Call& call)
{
    // Ranks start at 1, so the range 0 to 0 adds nobody to the player's own row.
    const std::vector<Json> entries = Entries(call, call.player, 0, 0);
    if (entries.empty())
        return call.db.Row("SELECT 0 AS rank, name, 0 AS score FROM players WHERE id = ?", {call.player});
    return entries.front();
}

Json Submit(Call& call)
{
    const int score = call.body["score"].AsInt();
    if (score < 1)
        throw Refusal::Invalid("score must be positive.");
    // Only a higher score replaces the record and its time. With 40 stored, another 40 changes no
    // row and keeps its place among equals, while 41 is written and reported as updated.
    const int changed = call.db.Execute(R"(
        INSERT INTO scores VALUES (?, ?, ?, ?)
        ON CONFLICT DO UPDATE SET score = excluded.score, at = excluded.at WHERE excluded.score > score)",
                                        {StageBoard, call.player, score, call.nowMs});
    const Json me = OwnEntry(call);
    return Json::Object({{"ok", true}, {"updated", changed > 0}, {"rank", me["rank"]}, {"score", me["score"]}});
}

Json GetBoard(Call& call)
{
    const Json me = OwnEntry(call);
    const int rank = me["rank"].AsInt();
    // A player without a record has no neighbours and gets the top list instead.
    const bool isNear = call.request.Query("mode") == "near" && rank > 0;
    // Rank 3 asks for -2 to 8 and gets 1 to 8, as no lower rank exists.
    const std::vector<Json> list =
        isNear ? Entries(call, nullptr, rank - NearReach, rank + NearReach) : Entries(call, nullptr, 1, TopCount);
    return Json::Object({{"me", me}, {"list", ToJson(list)}});
}
} // namespace

Json BestScores(Database& db, const std::string& player)
{
    return ParseColumn(db.Value("SELECT json_group_object(board, score) FROM scores WHERE player = ?", {player}));
}

Routes LeaderboardRoutes()
{
    return {{"POST", "lb/stage", Submit}, {"GET", "lb/stage", GetBoard}};
}
} // namespace Pourwell::LocalServer
