/*
 * Checks a mail before it is sent: Parse turns one ITEM=AMOUNT argument into the numbers that are
 * stored, and Store writes the finished draft as a row whose rewards are JSON text.
 */
#include "local_server/mail_draft.h"

#include "base/date_time.h"
#include "base/format.h"
#include "base/strings.h"
#include "local_server/store/database.h"

namespace Pourwell::LocalServer
{
namespace
{
/// In the order of their ids, from 1.
constexpr std::string_view ItemNames[] = {"gold", "minutes", "freeze", "split", "fill", "vacuum", "pass", "noads"};
} // namespace

MailReward MailReward::Parse(std::string_view text)
{
    const std::vector<std::string> pieces = Split(text, '=');
    const auto* name = std::ranges::find(ItemNames, pieces.front());
    const int value = pieces.size() == 2 ? ParseInt(pieces.back()).value_or(0) : 0;
    if (name == std::end(ItemNames) || value < 1)
        throw FormatError(Format("'{0}' is no reward. Write ITEM=AMOUNT, as in gold=500.", text));
    // Ids start at 1, so freeze=3, at index 2, becomes item 3 with value 3.
    return {static_cast<int>(name - ItemNames) + 1, value};
}

std::string MailDraft::Store(Database& db, std::int64_t nowMs) const
{
    if (!to.empty() && db.Row("SELECT 1 FROM players WHERE id = ?", {to}).IsNull())
        throw ArgumentError(Format("There is no player '{0}'.", to));
    // Widened before multiplying, because 30 days are already 2,592,000,000 milliseconds, more
    // than a 32-bit int holds.
    const std::int64_t expiresAt =
        expiresInSeconds > 0 ? nowMs + std::int64_t{expiresInSeconds} * MillisecondsPerSecond : 0;
    return db
        .Value("INSERT INTO mail VALUES (NULL, nullif(?, ''), ?, ?, ?, ?, ?) RETURNING id",
               {to, title, body, ToJson(rewards), nowMs, expiresAt})
        .Dump();
}
} // namespace Pourwell::LocalServer
