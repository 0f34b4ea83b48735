/*
 * Lists a player's mail, hands out its rewards and hides what the player deletes. A mail row is
 * shared by all who may see it, and what one player did with it lives in mail_claims: a row there
 * means received, and its flag means deleted. Each handler starts from Mailbox, so the rule of who
 * sees which mail stands in one place. Claiming only marks the mail and returns the rewards.
 */
#include "local_server/endpoints/call.h"

#include <set>

namespace Pourwell::LocalServer
{
namespace
{
/// The player's own mail and that for everyone, newest first, with the expired but without the deleted.
std::vector<Json> Mailbox(const Call& call)
{
    // A mail without a player is for everyone, which the ifnull turns into a match with the
    // caller. Without a claim row the deleted flag is null and counts as 0. The id becomes text
    // because paths and bodies name mail by strings.
    std::vector<Json> mailbox = call.db.Rows(R"(
        SELECT CAST(id AS TEXT) AS id, title, body, rewards, at, expires_at AS expireAt,
               claim.mail IS NOT NULL AS received, mail.player IS NOT NULL AS personal
        FROM mail LEFT JOIN mail_claims claim ON claim.mail = mail.id AND claim.player = ?1
        WHERE ifnull(mail.player, ?1) = ?1 AND NOT ifnull(deleted, 0) ORDER BY mail.id DESC)",
                                             {call.player});
    for (Json& mail : mailbox)
    {
        mail.Set("rewards", ParseColumn(mail["rewards"]));
        mail.Set("received", mail["received"].AsInt() != 0);
        mail.Set("personal", mail["personal"].AsInt() != 0);
    }
    return mailbox;
}

bool HasExpired(const Call& call, const Json& mail)
{
    // An expiry of 0 never passes. The moment itself counts as expired: 5000 is still open at 4999
    // and closed at 5000.
    return mail["expireAt"].AsLong() > 0 && mail["expireAt"].AsLong() <= call.nowMs;
}

Json NamedMail(const Call& call)
{
    // Searching the player's own mailbox makes another player's mail, or a deleted one, look the
    // same as an unknown id.
    for (const Json& mail : Mailbox(call))
    {
        if (mail["id"].AsString() == call.argument)
            return mail;
    }
    throw Refusal(Status::NotFound, "MAIL_NOT_FOUND", "There is no such mail.");
}

void MarkClaimed(const Call& call, const Json& mail)
{
    call.db.Execute("INSERT INTO mail_claims VALUES (?, ?, 0)", {mail["id"], call.player});
}

Json List(Call& call)
{
    std::vector<Json> mailbox = Mailbox(call);
    // Dropped here and not in Mailbox, so that claiming an expired mail gets its own refusal and a
    // claimed one can still be deleted after its expiry.
    std::erase_if(mailbox, [&](const Json& mail) { return HasExpired(call, mail); });
    return ToJson(mailbox);
}

Json Claim(Call& call)
{
    const Json mail = NamedMail(call);
    // Tested before the expiry, so a repeated claim is told the same thing even once the mail has
    // expired.
    if (mail["received"].AsBool())
        throw Refusal(Status::Conflict, "ALREADY_CLAIMED", "The mail was claimed before.");
    if (HasExpired(call, mail))
        throw Refusal(Status::BadRequest, "MAIL_EXPIRED", "The mail has expired.");
    MarkClaimed(call, mail);
    return Json::Object({{"id", mail["id"]}, {"rewards", mail["rewards"]}});
}

/// The mail that a claim of all names, so that it takes none that its client has not seen. None when it names none,
/// and takes all that can be claimed.
std::optional<std::set<std::string>> NamedIds(const Call& call)
{
    const Json& ids = call.body["ids"];
    // Missing and empty differ: without a list everything is claimed, with an empty list nothing
    // is.
    if (ids.IsNull())
        return std::nullopt;
    if (!ids.IsArray())
        throw Refusal::Invalid("ids must be a list of mail ids.");
    std::set<std::string> named;
    for (const Json& id : ids.Items())
    {
        if (!id.IsString())
            throw Refusal::Invalid("ids must be a list of mail ids.");
        named.insert(id.AsString());
    }
    return named;
}

Json ClaimAll(Call& call)
{
    const std::optional<std::set<std::string>> named = NamedIds(call);
    Json claimed = Json::Array();
    Json rewards = Json::Array();
    for (const Json& mail : Mailbox(call))
    {
        // Unlike a single claim, this passes over mail that cannot be claimed, and ids that match
        // none, without a refusal. The answer's "claimed" tells the client which were taken.
        if (mail["received"].AsBool() || HasExpired(call, mail) || (named && !named->contains(mail["id"].AsString())))
            continue;
        MarkClaimed(call, mail);
        claimed.Append(mail["id"]);
        // Rewards are joined in one flat list in mailbox order; equal ones are not added up.
        for (const Json& reward : mail["rewards"].Items())
            rewards.Append(reward);
    }
    return Json::Object({{"claimed", claimed}, {"rewards", rewards}});
}

Json Delete(Call& call)
{
    const Json mail = NamedMail(call);
    // The deleted flag sits in the claim row, so without a claim the update below would find
    // nothing to mark. Mail for everyone stays visible to the others.
    if (!mail["received"].AsBool())
        throw Refusal(Status::Conflict, "NOT_CLAIMED", "Claim the mail first.");
    call.db.Execute("UPDATE mail_claims SET deleted = 1 WHERE mail = ? AND player = ?", {mail["id"], call.player});
    return Ok();
}
} // namespace

Routes MailRoutes()
{
    return {
        {"GET", "mail", List},
        {"POST", "mail/*/claim", Claim},
        {"POST", "mail/claim-all", ClaimAll},
        {"DELETE", "mail/*", Delete},
    };
}
} // namespace Pourwell::LocalServer
