#include "base/format.h"
#include "base/strings.h"
#include "local_server/endpoints/guilds.h"
#include "local_server/endpoints/players.h"

namespace Pourwell::LocalServer
{
namespace
{
constexpr int MinNameLength = 2;
constexpr int MaxNameLength = 12;
constexpr int MaxUntrimmedNameLength = 100;
constexpr int NameCooldownSeconds = SecondsPerDay;
/// Nobody shall pass for the game's staff.
constexpr std::string_view ReservedWords[] = {"admin", "moderator", "official", "pourwell", "운영자", "관리자"};

constexpr std::string_view CounterFields[] = {"clearlevel", "firsttrywins", "longestwinstreak"};
constexpr std::string_view PublicSaveFields[] = {"save_meta", "save_progress", "save_profile"};
constexpr std::string_view PrivateSaveFields[] = {"save_economy", "save_events"};

bool IsAllowedName(const std::string& name)
{
    const auto breaksLabels = [](char32_t character) {
        return IsControl(character) || character == U'<' || character == U'>';
    };
    return Utf16Length(name) >= MinNameLength && Utf16Length(name) <= MaxNameLength &&
           std::ranges::none_of(ToCodePoints(name), breaksLabels) &&
           std::ranges::none_of(ReservedWords, [&](std::string_view word) { return ContainsIgnoreCase(name, word); });
}

/// The request's "force" only skips the client's own check of the cooldown.
Json ChangeName(Call& call)
{
    const int wait =
        call.SecondsUntil(call.db.Value("SELECT name_change_at FROM players WHERE id = ?", {call.player}).AsLong());
    if (wait > 0)
    {
        throw Refusal(Status::TooManyRequests, "NAME_CHANGE_COOLDOWN", "The name was changed a short while ago.",
                      Json::Object({{"retryAfterSec", wait}}));
    }
    const std::string name = ReadName(call);
    call.db.Execute("UPDATE players SET name = ?, name_change_at = ? WHERE id = ?",
                    {name, call.In(NameCooldownSeconds), call.player});
    return Json::Object({{"userId", call.player}, {"name", name}, {"nameChangeInSec", NameCooldownSeconds}});
}

Json GetData(Call& call)
{
    return Json::Object({{"data", PlayerFields(call.db, call.player)}});
}

bool FitsField(const JsonMember& field)
{
    if (std::ranges::count(CounterFields, field.key) > 0)
        return field.value.IntOr(-1) >= 0;
    return field.value.IsString() &&
           std::ranges::count(PublicSaveFields, field.key) + std::ranges::count(PrivateSaveFields, field.key) > 0;
}

Json SaveData(Call& call)
{
    Json fields = PlayerFields(call.db, call.player);
    for (const JsonMember& field : call.body["data"].Members())
    {
        if (!FitsField(field))
            throw Refusal::Invalid(Format("{0} is no player field, or cannot hold that value.", field.key));
        fields.Set(field.key, field.value);
    }
    call.db.Execute("UPDATE players SET data = ? WHERE id = ?", {fields, call.player});
    return GetData(call);
}

Json GetOtherData(Call& call)
{
    return Json::Object({{"userId", call.argument}, {"data", PublicFields(call.db, call.argument)}});
}

Json DeleteAccount(Call& call)
{
    AbandonGuild(call);
    call.db.Execute("DELETE FROM players WHERE id = ?", {call.player});
    call.sockets.EndSession(call.player);
    return Json::Object({{"userId", call.player}, {"deleted", true}});
}
} // namespace

Json PlayerFields(Database& db, const std::string& player)
{
    const Json text = db.Value("SELECT data FROM players WHERE id = ?", {player});
    if (text.IsNull())
        throw Refusal::NotFound("There is no such player.");
    return ParseColumn(text);
}

Json PublicFields(Database& db, const std::string& player)
{
    Json fields = PlayerFields(db, player);
    for (const std::string_view key : PrivateSaveFields)
        fields.Remove(key);
    return fields;
}

std::string ReadName(const Call& call)
{
    std::string name = NormalizeComposed(Trim(call.Text("name", 1, MaxUntrimmedNameLength)));
    if (!IsAllowedName(name))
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
