/*
 * Carries the answers and requests of the account calls as plain structs with no logic beyond one
 * check on a score. The field list that closes a record names the members that travel, so a new
 * member has to be added there as well. A login answer goes from LoginResponse through Apply into
 * the session, the preferences and the account caches. Members with a default keep it when nothing
 * fills them, while an optional tells a missing value from an empty one.
 */
#pragma once

#include "base/json.h"
#include "base/ordered_map.h"

// The wire records of login, player data and leaderboards. In all records an absent text reads as empty, an absent
// Json as null, and time stamps are Unix milliseconds.
namespace Pourwell::Server
{
using JsonMap = OrderedMap<std::string, Json>;
using ScoreMap = OrderedMap<std::string, int>;
using LabelMap = OrderedMap<std::string, std::string>;

struct OkResponse
{
    bool ok = false;

    POURWELL_JSON_FIELDS(ok)
};

using AwayResponse = OkResponse;

struct LoginRequest
{
    std::optional<std::string> guestId;
    std::optional<std::string> socialId;
    std::optional<std::string> name;
    std::optional<std::string> token;
    std::optional<std::string> ticket;
    std::optional<std::string> resolve;
    std::optional<std::string> os;
    std::optional<std::string> appVersion;

    POURWELL_JSON_FIELDS(guestId, socialId, name, token, ticket, resolve, os, appVersion)
};

// Apply refuses an answer with an empty token or userId before it changes any state, so those two
// are the required members.
struct LoginResponse
{
    std::string token;
    std::string userId;
    std::string name;
    // A span in seconds and not a time stamp: with 3600 received at 12:00 UTC, the name can be
    // changed again from 13:00 UTC.
    int nameChangeInSec = 0;
    // Above 0 the player is banned for that long, yet the login itself still succeeds.
    int banSec = 0;
    JsonMap data;
    ScoreMap scores;
    LabelMap segments;
    JsonMap segmentData;

    POURWELL_JSON_FIELDS(token, userId, name, nameChangeInSec, banSec, data, scores, segments, segmentData)
};

/// One of the two accounts between which the player must choose.
struct ConflictSide
{
    std::string userId;
    std::string name;
    ScoreMap scores;
    JsonMap data;
    bool hasData = false;

    POURWELL_JSON_FIELDS(userId, name, scores, data, hasData)
};

struct CheckResponse
{
    bool ok = false;
    std::string userId;
    std::int64_t epochMs = 0;

    POURWELL_JSON_FIELDS(ok, userId, epochMs)
};

struct DeleteAccountResponse
{
    std::string userId;
    bool deleted = false;

    POURWELL_JSON_FIELDS(userId, deleted)
};

struct ChangeNameRequest
{
    std::string name;
    bool force = false;

    POURWELL_JSON_FIELDS(name, force)
};

struct ChangeNameResponse
{
    std::string userId;
    std::string name;
    int nameChangeInSec = 0;

    POURWELL_JSON_FIELDS(userId, name, nameChangeInSec)
};

struct PlayerDataRequest
{
    JsonMap data;

    POURWELL_JSON_FIELDS(data)
};

struct PlayerDataResponse
{
    std::optional<JsonMap> data;

    POURWELL_JSON_FIELDS(data)
};

struct OtherPlayerDataResponse
{
    std::string userId;
    // Json and not JsonMap, so a value that is no object, null included, can be held too.
    Json data;

    POURWELL_JSON_FIELDS(userId, data)
};

struct ScoreRequest
{
    int score = 0;

    POURWELL_JSON_FIELDS(score)
};

struct ScoreResponse
{
    bool ok = false;
    bool updated = false;
    int rank = 0;
    int score = 0;

    POURWELL_JSON_FIELDS(ok, updated, rank, score)
};

struct BoardEntry
{
    int rank = 0;
    std::string userId;
    std::string name;
    int score = 0;

    POURWELL_JSON_FIELDS(rank, userId, name, score)
};

struct MeEntry
{
    int rank = 0;
    std::string name;
    int score = 0;

    // The default score of 0 means no record, so a fresh MeEntry has none and a score of 1 is the
    // lowest that counts.
    bool HasRecord() const { return score > 0; }

    POURWELL_JSON_FIELDS(rank, name, score)
};

struct BoardResponse
{
    std::optional<MeEntry> me;
    std::vector<BoardEntry> list;

    POURWELL_JSON_FIELDS(me, list)
};
} // namespace Pourwell::Server
