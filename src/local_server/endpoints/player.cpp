/*
 * Handles a player's name, stored fields and account, and supplies PlayerFields, PublicFields and
 * ReadName to the other endpoints. The fields live as one JSON text in the player's row, so a save
 * reads them all, merges the changes and writes them back. Three key lists decide what may be
 * saved and what others may see. A save that alters the public part is announced to the guild,
 * whose rosters show it.
 */
#include "base/format.h"
#include "base/strings.h"
#include "local_server/endpoints/guilds.h"
#include "local_server/endpoints/players.h"
#include "local_server/name_rules.h"

namespace Pourwell::LocalServer
{
namespace
{
// Bounds the raw text only; NameRules judges what is left after trimming.
constexpr int MaxUntrimmedNameLength = 100;
constexpr int NameCooldownSeconds = SecondsPerDay;

constexpr std::string_view CounterFields[] = {"clearlevel", "firsttrywins", "longestwinstreak"};
constexpr std::string_view PublicSaveFields[] = {"save_meta", "save_progress", "save_profile"};
// Accepted by SaveData and returned to the owner, but left out by PublicFields.
constexpr std::string_view PrivateSaveFields[] = {"save_economy", "save_events"};
/// The game writes at most 256 characters to a save field; the rest is room to grow.
constexpr int MaxSaveFieldLength = 4096;

/// The request's "force" only skips the client's own check of the cooldown.
Json ChangeName(Call& call)
{
    // The column holds the time from which a change is allowed again, not that of the last change.
    const int wait =
        call.SecondsUntil(call.db.Value("SELECT name_change_at FROM players WHERE id = ?", {call.player}).AsLong());
    if (wait > 0)
    {
        throw Refusal(Status::TooManyRequests, "NAME_CHANGE_COOLDOWN", "The name was changed a short while ago.",
                      Json::Object({{"retryAfterSec", wait}}));
    }
    // Read before the update, so a name that is refused starts no cooldown.
    const std::string name = ReadName(call);
    call.db.Execute("UPDATE players SET name = ?, name_change_at = ? WHERE id = ?",
                    {name, call.In(NameCooldownSeconds), call.player});
    return Json::Object({{"userId", call.player}, {"name", name}, {"nameChangeInSec", NameCooldownSeconds}});
}

Json GetData(Call& call)
{
    return Json::Object({{"data", PlayerFields(call.db, call.player)}});
}

bool IsSaveField(std::string_view key)
{
    return std::ranges::count(PublicSaveFields, key) + std::ranges::count(PrivateSaveFields, key) > 0;
}

/// A counter is a whole number of at least 0, a save field a text of at most MaxSaveFieldLength characters.
void CheckField(const JsonMember& field)
{
    // The fallback of -1 makes a value that is no whole number fail the test. A counter that fails
    // goes on to the next check, which refuses it, as its key is no save field: "clearlevel" with
    // -3 ends there.
    if (std::ranges::count(CounterFields, field.key) > 0 && field.value.IntOr(-1) >= 0)
        return;
    if (!IsSaveField(field.key) || !field.value.IsString())
        throw Refusal::Invalid(Format("{0} is no player field, or cannot hold that value.", field.key));
    // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, takes two
    // of the 4096.
    if (Utf16Length(field.value.AsString()) > MaxSaveFieldLength)
    {
        throw Refusal(Status::TooLarge, "FIELD_TOO_LARGE",
                      Format("{0} may hold at most {1} characters.", field.key, MaxSaveFieldLength),
                      Json::Object({{"field", field.key}, {"maxLength", MaxSaveFieldLength}}));
    }
}

/// A member's level and statistics in their mates' rosters come from these fields, and the mates read them again on
/// a push.
void TellMatesOfProfileChange(const Call& call, const std::string& shownBefore)
{
    // Both sides are serialized public fields, so saving only "save_economy", or the same values
    // again, sends no push. This must run after the update, with the earlier text taken before it.
    if (PublicFields(call.db, call.player).Dump() == shownBefore)
        return;
    if (const std::optional<Membership> mine = FindMembership(call, call.player))
        PushToGuild(call, mine->guild, Json::Object({{"type", "guild"}, {"event", "profile"}}));
}

/// Nothing of a request is stored unless every field fits.
Json SaveData(Call& call)
{
    // Starting from the stored fields keeps those that the request does not name.
    Json fields = PlayerFields(call.db, call.player);
    const std::string shownBefore = PublicFields(call.db, call.player).Dump();
    // Changes go to the local copy, and a refusal leaves the loop before the update is reached.
    for (const JsonMember& field : call.body["data"].Members())
    {
        CheckField(field);
        fields.Set(field.key, field.value);
    }
    call.db.Execute("UPDATE players SET data = ? WHERE id = ?", {fields, call.player});
    TellMatesOfProfileChange(call, shownBefore);
    // The owner gets the whole merged set, the private fields included.
    return GetData(call);
}

Json GetOtherData(Call& call)
{
    return Json::Object({{"userId", call.argument}, {"data", PublicFields(call.db, call.argument)}});
}

Json DeleteAccount(Call& call)
{
    // Works on the caller's membership, so it runs while the account's row is still there. The
    // session ends last, once the account is gone.
    AbandonGuild(call);
    call.db.Execute("DELETE FROM players WHERE id = ?", {call.player});
    call.sockets.EndSession(call.player);
    return Json::Object({{"userId", call.player}, {"deleted", true}});
}
} // namespace

Json PlayerFields(Database& db, const std::string& player)
{
    const Json text = db.Value("SELECT data FROM players WHERE id = ?", {player});
    // Null stands for a missing row here, so handlers that go through this function need no check
    // of their own for an unknown player.
    if (text.IsNull())
        throw Refusal::NotFound("There is no such player.");
    return ParseColumn(text);
}

Json PublicFields(Database& db, const std::string& player)
{
    const Json fields = PlayerFields(db, player);
    Json shown = Json::Object();
    for (const JsonMember& field : fields.Members())
    {
        // Stored values are tested again on reading. One of the wrong type or length is left out,
        // and the rest of the profile still shows.
        const bool isCounter = std::ranges::count(CounterFields, field.key) > 0 && field.value.IsNumber();
        const bool isPublicSave = std::ranges::count(PublicSaveFields, field.key) > 0 && field.value.IsString() &&
                                  Utf16Length(field.value.AsString()) <= MaxSaveFieldLength;
        if (isCounter || isPublicSave)
            shown.Set(field.key, field.value);
    }
    return shown;
}

std::string ReadName(const Call& call)
{
    // Blanks around the name count toward the limit of 100. A name of blanks alone passes the
    // minimum of 1 and is empty after trimming, which leaves it to NameRules.
    std::string name = NormalizeComposed(Trim(call.Text("name", 1, MaxUntrimmedNameLength)));
    if (!NameRules::IsAllowed(name))
        throw Refusal(Status::BadRequest, "NAME_NOT_ALLOWED", "That name is not allowed.");
    return name;
}

Routes PlayerRoutes()
{
    return {
        {"PUT", "player/name", ChangeName},      {"GET", "player/data", GetData},     {"PUT", "player/data", SaveData},
        {"GET", "players/*/data", GetOtherData}, {"DELETE", "player", DeleteAccount},
    };
}
} // namespace Pourwell::LocalServer
