/*
 * Builds the server's tables and carries an older database forward, with SQLite's user_version as
 * the mark of how far it has come. PrepareDatabase runs the steps in order inside one transaction.
 * Each script ends by raising the version, which is what makes the next step apply, so a new
 * database passes through all of them. The first step also fills in teams with made-up members,
 * whose names and levels are computed from a running number and so come out alike in each new
 * database.
 */
#include "local_server/store/schema.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "local_server/endpoints/guilds.h"

namespace Pourwell::LocalServer
{
namespace
{
// Times are Unix milliseconds. Tokens, tickets, guest ids and social ids are kept only as hashes. Whatever belongs to
// a player or a guild goes with it.
constexpr const char* Tables = R"(
CREATE TABLE players (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, name_change_at INTEGER NOT NULL DEFAULT 0,
    social_hash TEXT UNIQUE, token_hash TEXT UNIQUE, session_device TEXT, away INTEGER NOT NULL DEFAULT 1,
    last_seen_at INTEGER NOT NULL, rejoin_at INTEGER NOT NULL DEFAULT 0, rejoin_reason TEXT,
    data TEXT NOT NULL DEFAULT '{}', props TEXT NOT NULL DEFAULT '{}', seeded INTEGER NOT NULL DEFAULT 0);
CREATE TABLE devices (hash TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players ON DELETE CASCADE);
CREATE TABLE tickets (
    hash TEXT PRIMARY KEY, device TEXT NOT NULL, social_hash TEXT NOT NULL, expires_at INTEGER NOT NULL,
    guest TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    social TEXT NOT NULL REFERENCES players ON DELETE CASCADE);
CREATE TABLE scores (
    board TEXT, player TEXT REFERENCES players ON DELETE CASCADE, score INTEGER NOT NULL, at INTEGER NOT NULL,
    PRIMARY KEY (board, player));
CREATE TABLE purchases (
    player TEXT REFERENCES players ON DELETE CASCADE, store TEXT, transaction_id TEXT, product TEXT NOT NULL,
    price REAL NOT NULL, currency TEXT, order_id TEXT, at INTEGER NOT NULL,
    PRIMARY KEY (player, store, transaction_id));
CREATE TABLE first_ads (
    player TEXT REFERENCES players ON DELETE CASCADE, format TEXT, revenue REAL NOT NULL, country TEXT, network TEXT,
    PRIMARY KEY (player, format));

CREATE TABLE mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT REFERENCES players ON DELETE CASCADE, title TEXT NOT NULL,
    body TEXT NOT NULL, rewards TEXT NOT NULL, at INTEGER NOT NULL, expires_at INTEGER NOT NULL);
CREATE TABLE mail_claims (
    mail INTEGER REFERENCES mail ON DELETE CASCADE, player TEXT REFERENCES players ON DELETE CASCADE,
    deleted INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (mail, player));

CREATE TABLE guilds (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, folded_name TEXT NOT NULL UNIQUE, description TEXT NOT NULL,
    public INTEGER NOT NULL, data TEXT NOT NULL, created_at INTEGER NOT NULL, chat_seq INTEGER NOT NULL DEFAULT 0);
CREATE TABLE members (
    player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    guild TEXT NOT NULL REFERENCES guilds ON DELETE CASCADE, role TEXT NOT NULL, joined_at INTEGER NOT NULL);
CREATE INDEX members_by_guild ON members (guild);
CREATE TABLE applications (
    guild TEXT REFERENCES guilds ON DELETE CASCADE, player TEXT REFERENCES players ON DELETE CASCADE,
    at INTEGER NOT NULL, PRIMARY KEY (guild, player));
CREATE TABLE chat (
    guild TEXT REFERENCES guilds ON DELETE CASCADE, seq INTEGER, type TEXT NOT NULL,
    player TEXT REFERENCES players ON DELETE CASCADE, name TEXT, text TEXT, event TEXT, role TEXT, at INTEGER NOT NULL,
    PRIMARY KEY (guild, seq));
CREATE TABLE hearts (
    sender TEXT REFERENCES players ON DELETE CASCADE, receiver TEXT REFERENCES players ON DELETE CASCADE,
    day INTEGER, claimed INTEGER NOT NULL, PRIMARY KEY (sender, receiver, day));
CREATE INDEX hearts_by_receiver ON hearts (receiver);
PRAGMA user_version = 1;
)";

/// A database of the first version gains these.
constexpr const char* SecondVersion = R"(
CREATE TABLE heart_claims (
    player TEXT REFERENCES players ON DELETE CASCADE, claim TEXT, answer TEXT NOT NULL, PRIMARY KEY (player, claim));
PRAGMA user_version = 2;
)";

/// A database of the second version gains these: whom a team removed, and until when it stays closed to them.
constexpr const char* ThirdVersion = R"(
CREATE TABLE kicks (
    guild TEXT REFERENCES guilds ON DELETE CASCADE, player TEXT REFERENCES players ON DELETE CASCADE,
    until INTEGER NOT NULL, PRIMARY KEY (guild, player));
PRAGMA user_version = 3;
)";

// A team to be created with the first version. The minimum level is stored with the guild and also
// bounds the levels of its members, and the member count says how many players SeedMember is
// called for.
struct SeededTeam
{
    const char* id;
    const char* name;
    const char* description;
    bool isPublic;
    int minLevel;
    int members;
};

// The ids also begin the ids of the members, as in otters-1. Names must differ by more than case,
// because their lower-case form goes into a unique column and a clash would undo the whole
// creation.
constexpr SeededTeam SeededTeams[] = {
    {"otters", "Otter Pals", "Everyone is welcome. Lives daily!", true, 0, 12},
    {"tidepool", "Tide Pool", "A small crew that plays for fun.", true, 0, 4},
    {"pearls", "Pearl Divers", "Ask to join, and say hello.", false, 0, 9},
    {"reef", "Busy Reef", "Every place is taken, sorry!", true, 0, MaxGuildMembers},
    {"deep", "Deep Water", "For old hands only.", true, 150, 7},
};

/// No member can stand below the level that opens the team tab, nor above the game's last stage.
constexpr int LowestMemberLevel = 80;
// Must not be below the minimum level of a seeded team, or the divisor in SeedMember could reach
// zero. From 80 there are 109 levels to spread over, from 150 there are 39.
constexpr int HighestMemberLevel = 188;

// The 8 starts and 9 ends share no factor, so a pair comes back only after 72 numbers: 0 gives
// SunnyFin, 8 gives SunnyStar and 9 gives MistyFin. Adding or removing a word can shorten that
// cycle.
constexpr const char* NameStarts[] = {"Sunny", "Misty", "Coral", "Pebble", "Maple", "Minty", "Berry", "Sandy"};
constexpr const char* NameEnds[] = {"Fin", "Paw", "Shell", "Wave", "Drop", "Kelp", "Crab", "Gull", "Star"};

// The place counts within the team and settles id and role; the number runs on across teams and
// settles name and level.
void SeedMember(Database& db, const SeededTeam& team, int place, int number, std::int64_t nowMs)
{
    constexpr int LevelStride = 37;
    const std::string id = Format("{0}-{1}", team.id, place + 1);
    const std::string name =
        Format("{0}{1}", NameStarts[number % CountOf(NameStarts)], NameEnds[number % CountOf(NameEnds)]);
    const int lowest = std::max(LowestMemberLevel, team.minLevel);
    // Steps through the range by a stride that shares no factor with its size, so neighbours get
    // scattered levels without early repeats. With a lowest level of 80, number 2 gives 80 + 74 =
    // 154, and number 3 wraps round to 80 + 111 % 109 = 82.
    const int level = lowest + number * LevelStride % (HighestMemberLevel - lowest + 1);
    db.Execute("INSERT INTO players (id, name, last_seen_at, data, seeded) VALUES (?, ?, ?, ?, 1)",
               {id, name, nowMs, Json::Object({{"clearlevel", level}})});
    const char* role = place == 0 ? LeaderRole : (place == 1 ? ViceRole : MemberRole);
    // Follows the player's own row, which the foreign key of this one refers to. The guild's row
    // is already there, as CreateFirstVersion inserts it before the members.
    db.Execute("INSERT INTO members VALUES (?, ?, ?, ?)", {id, team.id, role, nowMs});
}

void CreateFirstVersion(Database& db, std::int64_t nowMs)
{
    db.RunScript(Tables);
    int number = 0;
    for (const SeededTeam& team : SeededTeams)
    {
        // The values go by position, so they have to match the order of the columns in the table;
        // the closing 0 is chat_seq.
        db.Execute("INSERT INTO guilds VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
                   {team.id, team.name, ToLower(team.name), team.description, team.isPublic,
                    Json::Object({{"minLevel", team.minLevel}}), nowMs});
        for (int place = 0; place < team.members; ++place)
            SeedMember(db, team, place, number++, nowMs);
    }
}
} // namespace

void PrepareDatabase(Database& db, std::int64_t nowMs)
{
    // The version is read under the write lock, so a second process that opens the same file waits
    // and then finds the finished version. When a step fails, its tables and the raised version
    // are undone together.
    Transaction transaction(db);
    if (db.Value("PRAGMA user_version").AsInt() == 0)
        CreateFirstVersion(db, nowMs);
    // Read afresh rather than chained with else: the step before may just have raised it. A
    // database at version 2 skips to the last script, and one at 3 is left as it is.
    if (db.Value("PRAGMA user_version").AsInt() == 1)
        db.RunScript(SecondVersion);
    if (db.Value("PRAGMA user_version").AsInt() == 2)
        db.RunScript(ThirdVersion);
    transaction.Commit();
}
} // namespace Pourwell::LocalServer
