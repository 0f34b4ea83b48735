/*
 * Decides which player a device plays as and keeps each player to one session. Login finds or
 * creates the player, or settles an earlier account conflict with a ticket, then opens the session
 * and answers with the token and the player's state. Device ids, social ids, tickets and tokens
 * reach the database only as SHA-256 hashes. Authenticate turns a token back into its player and
 * renews the last-seen time, by which OpenSession judges whether another device is still in use.
 */
#include "base/hashes.h"
#include "base/strings.h"
#include "local_server/endpoints/players.h"

namespace Pourwell::LocalServer
{
namespace
{
constexpr int MaxCredentialLength = 256;
constexpr int SecretBytes = 32;
constexpr int PlayerIdBytes = 6;
constexpr int DefaultNameDigits = 4;
constexpr int TicketSeconds = 300;
/// How long a session without a socket or an away notice keeps other devices out.
constexpr int PresenceSeconds = 60;

/// Empty for an absent one.
std::string CredentialHash(const Call& call, std::string_view key, int minLength = 0)
{
    // An absent credential stays empty and is not hashed, because the hash of an empty text is not
    // empty and callers could no longer tell that it was absent.
    const std::string credential = call.Text(key, minLength, MaxCredentialLength);
    return credential.empty() ? credential : Sha256Hex(credential);
}

std::string CreatePlayer(const Call& call)
{
    const std::string id = RandomId(PlayerIdBytes);
    // Without a name, the first four digits of the id serve: "a1b2c3d4e5f6" becomes "PlayerA1B2".
    const std::string name =
        call.body["name"].IsNull() ? "Player" + ToUpper(id.substr(0, DefaultNameDigits)) : ReadName(call);
    call.db.Execute("INSERT INTO players (id, name, last_seen_at) VALUES (?, ?, ?)", {id, name, call.nowMs});
    return id;
}

void LinkSocial(const Call& call, const std::string& player, const std::string& socialHash)
{
    // The social id is taken from its present owner first, so that at most one player holds it.
    // This matters when a ticket is resolved for the guest: the social account then loses its
    // link.
    call.db.Execute("UPDATE players SET social_hash = NULL WHERE social_hash = ?", {socialHash});
    call.db.Execute("UPDATE players SET social_hash = ? WHERE id = ?", {socialHash, player});
}

Json DescribeSide(const Call& call, const std::string& player)
{
    Json side = call.db.Row("SELECT id AS userId, name FROM players WHERE id = ?", {player});
    side.Set("scores", BestScores(call.db, player));
    const bool hasData = side.Set("data", PlayerFields(call.db, player)).Size() > 0;
    side.Set("hasData", hasData);
    return side;
}

[[noreturn]] void RefuseWithTicket(const Call& call, const std::string& device, const std::string& socialHash,
                                   const std::string& guest, const std::string& social)
{
    const std::string ticket = RandomId(SecretBytes);
    // Expired tickets are removed whenever a new one is made. The row holds the hash of the
    // ticket, and the client gets the ticket itself.
    call.db.Execute("DELETE FROM tickets WHERE expires_at <= ?", {call.nowMs});
    call.db.Execute("INSERT INTO tickets VALUES (?, ?, ?, ?, ?, ?)",
                    {Sha256Hex(ticket), device, socialHash, call.In(TicketSeconds), guest, social});
    // The ticket written above must outlast this refusal, or the client could not redeem it. Hence
    // a CommittedRefusal and not a plain one.
    throw CommittedRefusal(Status::Conflict, "ACCOUNT_CONFLICT",
                           "This device and the social id have different accounts.",
                           Json::Object({{"ticket", ticket},
                                         {"ticketExpiresInSec", TicketSeconds},
                                         {"guest", DescribeSide(call, guest)},
                                         {"social", DescribeSide(call, social)}}));
}

/// A device's account that is linked to another social id is safe without the device, so there is nothing to choose.
std::string FindOrCreatePlayer(const Call& call, const std::string& device)
{
    // For an unknown device the row is null and the guest stays empty. Without a social id the
    // device keeps its player or gets a new one.
    const Json known =
        call.db.Row("SELECT id, social_hash FROM devices JOIN players ON id = player WHERE hash = ?", {device});
    const std::string guest = known["id"].StringOr();
    const std::string socialHash = CredentialHash(call, "socialId");
    if (socialHash.empty())
        return guest.empty() ? CreatePlayer(call) : guest;

    // An unlinked guest has no social hash, so it cannot be the player that is found by one below;
    // a conflict is between two different accounts. An unused social id is linked to that guest,
    // or else to a new player.
    const bool hasUnlinkedGuest = !guest.empty() && known["social_hash"].IsNull();
    std::string player = call.db.Value("SELECT id FROM players WHERE social_hash = ?", {socialHash}).StringOr();
    if (player.empty())
    {
        player = hasUnlinkedGuest ? guest : CreatePlayer(call);
        LinkSocial(call, player, socialHash);
    }
    else if (hasUnlinkedGuest)
    {
        RefuseWithTicket(call, device, socialHash, guest, player);
    }
    return player;
}

std::string RedeemTicket(const Call& call, const std::string& device)
{
    const std::string choice = call.body["resolve"].StringOr();
    if (choice != "guest" && choice != "social")
        throw Refusal::Invalid("resolve must be guest or social.");
    // A ticket works only on the device that caused the conflict and only until it expires.
    const Json ticket = call.db.Row("SELECT * FROM tickets WHERE hash = ? AND device = ? AND expires_at > ?",
                                    {CredentialHash(call, "ticket"), device, call.nowMs});
    if (ticket.IsNull())
        throw Refusal(Status::BadRequest, "TICKET_EXPIRED", "The ticket is no longer good.");
    // All tickets of the device go, so none can be redeemed twice.
    call.db.Execute("DELETE FROM tickets WHERE device = ?", {device});
    // The choice is also the name of the column that holds the chosen player, which is why it was
    // checked against the two names above.
    std::string player = ticket[choice].AsString();
    LinkSocial(call, player, ticket["social_hash"].AsString());
    return player;
}

/// A player has one session. Its own device may go on with the token that it has.
std::string OpenSession(const Call& call, const std::string& player, const std::string& device)
{
    const Json session = call.db.Row("SELECT * FROM players WHERE id = ?", {player});
    // A player without a session device counts as being on this one, so a first login is not
    // refused.
    const bool isElsewhere = session["session_device"].StringOr(device) != device;
    // Seen less than 60 seconds ago and not away. At a time of 100,000 ms, a player last seen at
    // 40,001 still keeps other devices out, and one last seen at 40,000 does not. An open socket
    // keeps them out regardless.
    const bool wasJustSeen =
        session["away"].AsInt() == 0 && session["last_seen_at"].AsLong() > call.In(-PresenceSeconds);
    if (isElsewhere && (wasJustSeen || call.sockets.IsOnline(player)))
        throw Refusal(Status::Conflict, "SESSION_ACTIVE", "The account is in use on another device.");

    std::string token = call.Text("token", 0, MaxCredentialLength);
    // The token is kept only when the same device brings the right one. In the other cases, a new
    // player included, a fresh token replaces the stored hash, which makes the old token useless,
    // and the old sockets are ended.
    if (isElsewhere || session["token_hash"].StringOr() != Sha256Hex(token))
    {
        token = RandomId(SecretBytes);
        call.sockets.EndSession(player);
    }
    // A device that changes accounts leaves its former player away. This must come before the next
    // update: the other way round, the player who is logging in would be marked away too.
    call.db.Execute("UPDATE players SET away = 1 WHERE session_device = ?", {device});
    call.db.Execute("UPDATE players SET token_hash = ?, session_device = ?, away = 0, last_seen_at = ? WHERE id = ?",
                    {Sha256Hex(token), device, call.nowMs, player});
    // Remembers the player for the device's next login without a social id.
    call.db.Execute("INSERT OR REPLACE INTO devices VALUES (?, ?)", {device, player});
    return token;
}

Json Login(Call& call)
{
    // At least one character is required, so the device hash is never empty.
    const std::string device = CredentialHash(call, "guestId", 1);
    const std::string player =
        call.body["ticket"].IsNull() ? FindOrCreatePlayer(call, device) : RedeemTicket(call, device);
    const std::string token = OpenSession(call, player, device);
    const Json row = call.db.Row("SELECT name, name_change_at FROM players WHERE id = ?", {player});
    const Json segments = SegmentsOf(call.db, player);
    return Json::Object({{"token", token},
                         {"userId", player},
                         {"name", row["name"]},
                         {"nameChangeInSec", call.SecondsUntil(row["name_change_at"].AsLong())},
                         {"banSec", 0},
                         {"data", PlayerFields(call.db, player)},
                         {"scores", BestScores(call.db, player)},
                         {"segments", segments["segments"]},
                         {"segmentData", segments["segmentData"]}});
}

Json Check(Call& call)
{
    return Json::Object({{"ok", true}, {"userId", call.player}, {"epochMs", call.nowMs}});
}

Json Away(Call& call)
{
    MarkAway(call, call.player);
    return Ok();
}
} // namespace

std::string Authenticate(const Call& call, std::string_view token)
{
    // One statement both finds the player and renews the presence. The answer is empty when no
    // player has this token.
    return call.db
        .Value("UPDATE players SET away = 0, last_seen_at = ? WHERE token_hash = ? RETURNING id",
               {call.nowMs, Sha256Hex(token)})
        .StringOr();
}

void MarkAway(const Call& call, const std::string& player)
{
    // Once away, the player can log in on another device without waiting out the 60 seconds,
    // provided no socket is open.
    call.db.Execute("UPDATE players SET away = 1, last_seen_at = ? WHERE id = ?", {call.nowMs, player});
}

Routes AuthRoutes()
{
    return {
        {.method = "POST", .path = "auth/login", .handle = Login, .needsToken = false},
        {"GET", "auth/check", Check},
        {"POST", "auth/away", Away},
    };
}
} // namespace Pourwell::LocalServer
