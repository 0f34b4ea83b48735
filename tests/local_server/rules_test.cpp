/*
 * Runs the local server's rules through the requests a client sends, with several players acting
 * on one service and its clock moved forward by hand. Many checks compare an error code, where an
 * empty string means the request was accepted. The steps of a test build on one another: a join, a
 * kick or a skipped second changes what the next request answers. Two tests use a database file of
 * their own, one to restart a service on it and one to bring an older layout up to date.
 */
#include "base/files.h"
#include "base/strings.h"
#include "local_server/store/schema.h"
#include "server/server_config.h"
#include "support/programs/local_server_test.h"
#include "team/ui/team_form_state.h"
#include "team/ui/ui_lobby_team_panel.h"

namespace Pourwell::LocalServer
{
namespace
{
std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    for (int count = 0; count < times; ++count)
        text += piece;
    return text;
}

Json Body(std::string_view key, const Json& value)
{
    return Json::Object({{std::string(key), value}});
}

class RulesTest : public LocalServerTest
{
protected:
    OtherPlayer Joined(const std::string& name, const std::string& team)
    {
        const OtherPlayer player = Other(name);
        EXPECT_EQ(player.ErrorOf("POST /guilds/" + team + "/join"), "");
        return player;
    }

    static std::string SetRole(const OtherPlayer& by, const OtherPlayer& whom, const char* role)
    {
        return by.ErrorOf("PUT /guild/members/" + whom.Id() + "/role", Body("role", role));
    }
};

TEST_F(RulesTest, ASecondDeviceWaitsForTheFirstAndThenEndsItsSession)
{
    const OtherPlayer phone(Service(), "phone", "social");
    // The same social id on another device is turned away while the phone's session is active.
    // Once the phone reports itself away, the tablet gets in as the same player and the phone's
    // token stops working.
    EXPECT_EQ(OtherPlayer(Service(), "tablet", "social").LoginAnswer()["error"]["code"].StringOr(), "SESSION_ACTIVE");
    phone.Call("POST /auth/away");
    EXPECT_EQ(OtherPlayer(Service(), "tablet", "social").Id(), phone.Id());
    EXPECT_EQ(phone.ErrorOf("GET /auth/check"), "INVALID_TOKEN");
    // The tablet never says it is away, but after 61 quiet seconds its session no longer keeps the
    // phone out.
    Skip(61);
    EXPECT_EQ(Other("phone").Id(), phone.Id());
}

/// A socket that is open until the server lets it go.
class HeldSocket : public PushChannel
{
public:
    void Send(std::string) override {}
    void Close(int) override {}
};

TEST_F(RulesTest, AServerThatStopsWithASocketOpenLetsTheNextDeviceIn)
{
    const ServiceOptions options{.database = DataFolder() / "stopping.db",
                                 .gameId = Server::ServerConfig::Load()->gameId};
    // Kept outside the block because the phone has to go before the service it talks to, and the
    // block's end is what stops that service.
    std::string phoneId;
    {
        GameService stopping(options);
        const OtherPlayer phone(stopping, "phone", "social");
        phoneId = phone.Id();
        stopping.OpenSocket(
            {.method = "GET",
             .target = "/v1/games/" + options.gameId + "/ws?token=" + phone.LoginAnswer()["token"].AsString()},
            std::make_shared<HeldSocket>());
        EXPECT_EQ(OtherPlayer(stopping, "tablet", "social").LoginAnswer()["error"]["code"].StringOr(),
                  "SESSION_ACTIVE");
    }
    GameService next(options);
    EXPECT_EQ(OtherPlayer(next, "tablet", "social").LoginAnswer()["userId"].StringOr(), phoneId);
}

TEST_F(RulesTest, ATicketIsGoodOnceForItsDeviceAndForAWhile)
{
    const OtherPlayer social(Service(), "phone", "social");
    const OtherPlayer guest = Other("tablet");
    // The social id belongs to the phone's player and the tablet already has a guest player, so
    // this login is a conflict: it is answered with an error that carries a ticket for choosing
    // between the two.
    const auto newTicket = [&] { return OtherPlayer(Service(), "tablet", "social").LoginAnswer()["error"]["ticket"]; };
    const auto redeem = [&](const char* device, const Json& ticket) {
        return guest.ErrorOf("POST /auth/login",
                             Json::Object({{"guestId", device}, {"ticket", ticket}, {"resolve", "guest"}}));
    };
    const Json stale = newTicket();
    Skip(301);
    EXPECT_EQ(redeem("tablet", stale), "TICKET_EXPIRED");
    const Json ticket = newTicket();
    // A try from another device does not use the ticket up: the right device still redeems it on
    // the next line, and that use ends it.
    EXPECT_EQ(redeem("thief", ticket), "TICKET_EXPIRED");
    EXPECT_EQ(redeem("tablet", ticket), "");
    EXPECT_EQ(redeem("tablet", ticket), "TICKET_EXPIRED");
    EXPECT_EQ(OtherPlayer(Service(), "tablet", "social").Id(), guest.Id());
}

TEST_F(RulesTest, CredentialsAreNotStoredInTheClear)
{
    const OtherPlayer player(Service(), "the-guest-id", "the-social-id");
    // SQLite may still hold the newest rows in the write-ahead log, so the main file alone could
    // miss them.
    const std::string stored = Files::Read(DataFolder() / "server.db") + Files::Read(DataFolder() / "server.db-wal");
    // Finding the plain player id proves that the bytes read do hold this player, without which
    // the missing secrets would prove nothing.
    EXPECT_TRUE(Contains(stored, player.Id()));
    for (const std::string& secret :
         {player.LoginAnswer()["token"].AsString(), std::string("the-guest-id"), std::string("the-social-id")})
        EXPECT_FALSE(Contains(stored, secret)) << secret;
}

TEST_F(RulesTest, PlayersCannotReachEachOthersDataOrMail)
{
    const OtherPlayer ann = Other("ann");
    const OtherPlayer bob = Other("bob");
    ann.Call("PUT /player/data", Body("data", Json::Object({{"clearlevel", 9}, {"save_economy", "AAAA"}})));
    // The user id in the body is ignored: Ann's level is still 9 below. Bob's read of her data
    // also leaves out save_economy, which she stored along with it.
    bob.Call("PUT /player/data", Json::Object({{"userId", ann.Id()}, {"data", Body("clearlevel", 1)}}));
    EXPECT_EQ(bob.ErrorOf("PUT /players/" + ann.Id() + "/data", Body("data", Body("clearlevel", 1))), "NOT_FOUND");
    EXPECT_EQ(bob.Call("GET /players/" + ann.Id() + "/data")["data"].Dump(), R"({"clearlevel":9})");

    const std::string mail = Service().SendMail({.title = "Hi", .to = ann.Id()});
    EXPECT_EQ(bob.Call("GET /mail").Size(), 0);
    EXPECT_EQ(bob.ErrorOf("POST /mail/" + mail + "/claim"), "MAIL_NOT_FOUND");
    EXPECT_EQ(ann.ErrorOf("DELETE /mail/" + mail), "NOT_CLAIMED");
    EXPECT_EQ(ann.ErrorOf("POST /mail/" + mail + "/claim"), "");
    EXPECT_EQ(ann.ErrorOf("POST /mail/" + mail + "/claim"), "ALREADY_CLAIMED");

    // Mail without a recipient reaches both players. It lasts 10 seconds and is already expired
    // when exactly 10 have passed.
    const std::string forAll = Service().SendMail({.title = "All", .expiresInSeconds = 10});
    EXPECT_EQ(ann.Call("POST /mail/claim-all")["claimed"], Json::Array({forAll}));
    Skip(10);
    EXPECT_EQ(bob.ErrorOf("POST /mail/" + forAll + "/claim"), "MAIL_EXPIRED");
}

TEST_F(RulesTest, AnOversizedFieldIsRefusedWholeAndOthersSeeOnlyWhatTheirClientShows)
{
    const OtherPlayer hostile = Joined("hostile", "otters");
    const OtherPlayer mate = Joined("mate", "otters");
    hostile.Call("PUT /player/data", Body("data", Json::Object({{"clearlevel", 3}, {"save_profile", "AAAA"}})));

    const std::string huge(4097, 'A');
    // Sent through Handle because the status and the message are checked too, not just the code.
    // The level 40 in the same body must not be stored either, so the data read back still has 3.
    const LocalServer::Reply refused =
        Service().Handle({.method = "PUT",
                          .target = "/v1/games/" + Server::ServerConfig::Load()->gameId + "/player/data",
                          .authorization = "Bearer " + hostile.LoginAnswer()["token"].AsString(),
                          .body = Body("data", Json::Object({{"clearlevel", 40}, {"save_meta", huge}})).Dump()});
    EXPECT_EQ(refused.status, Status::TooLarge);
    EXPECT_EQ(Json::Parse(refused.body)["error"]["code"].AsString(), "FIELD_TOO_LARGE");
    EXPECT_TRUE(Contains(Json::Parse(refused.body)["error"]["message"].AsString(), "save_meta"));
    EXPECT_EQ(hostile.Call("GET /player/data")["data"].Dump(), R"({"clearlevel":3,"save_profile":"AAAA"})");

    EXPECT_EQ(hostile.ErrorOf("PUT /player/data", Body("data", Body("save_meta", std::string(4096, 'A')))), "");
    hostile.Call("PUT /player/data", Body("data", Body("save_economy", "BBBB")));
    std::vector<std::string> shown;
    const Json team = mate.Call("GET /guild");
    for (const Json& member : team["guild"]["members"].Items())
    {
        if (member["userId"].AsString() == hostile.Id())
            std::ranges::transform(member["data"].Members(), std::back_inserter(shown), &JsonMember::key);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"clearlevel", "save_profile", "save_meta"}));
}

TEST_F(RulesTest, ANameThatHidesOrReordersTextIsRefused)
{
    const OtherPlayer player = Other("player");
    EXPECT_EQ(player.ErrorOf("PUT /player/name", Body("name", "\u202Eevil")), "NAME_NOT_ALLOWED");
    EXPECT_EQ(player.ErrorOf("PUT /player/name", Body("name", "\u200B\u200B\u200B")), "NAME_NOT_ALLOWED");
    // A zero-width space does not make a new name: it is dropped before names are compared, so
    // this collides with a team that already exists.
    EXPECT_EQ(player.ErrorOf("POST /guilds", Body("name", "Otter\u200B Pals")), "NAME_TAKEN");
    EXPECT_EQ(player.ErrorOf("POST /guilds", Body("name", "Bad\u0007Bell")), "NAME_NOT_ALLOWED");
    EXPECT_EQ(player.ErrorOf("PUT /player/name", Body("name", "Ümit Öz")), "");
}

TEST_F(RulesTest, EachRoleMayDoOnlyItsShare)
{
    const OtherPlayer leader = Other("leader");
    const std::string team = leader.CreateTeam("Crew");
    const OtherPlayer vice = Joined("vice", team);
    const OtherPlayer member = Joined("member", team);
    const OtherPlayer victim = Joined("victim", team);
    const OtherPlayer stranger = Other("stranger");
    stranger.CreateTeam("Rivals");
    const auto kick = [](const OtherPlayer& by, const OtherPlayer& whom) {
        return by.ErrorOf("DELETE /guild/members/" + whom.Id());
    };

    EXPECT_EQ(SetRole(leader, vice, "vice"), "");
    EXPECT_EQ(SetRole(vice, member, "vice"), "FORBIDDEN");
    EXPECT_EQ(vice.ErrorOf("PATCH /guild", Body("public", false)), "FORBIDDEN");
    EXPECT_EQ(kick(member, victim), "FORBIDDEN");
    EXPECT_EQ(kick(vice, leader), "FORBIDDEN");
    EXPECT_EQ(kick(stranger, victim), "NOT_FOUND");
    EXPECT_EQ(kick(vice, victim), "");
    EXPECT_EQ(victim.ErrorOf("GET /guild/chat"), "NOT_IN_GUILD");
    EXPECT_EQ(victim.ErrorOf("POST /guilds/otters/join"), "REJOIN_COOLDOWN");
    // After a day another team takes the member it removed, but the team itself stays closed to them for a week.
    Skip(SecondsPerDay);
    EXPECT_EQ(victim.ErrorOf("POST /guilds/" + team + "/join"), "KICKED_FROM_GUILD");
    EXPECT_EQ(victim.ErrorOf("POST /guilds/otters/join"), "");
    victim.Call("POST /guild/leave");
    // One day has passed since the kick, so this makes 604799 seconds, one short of the week; the
    // second after it opens the team again.
    Skip(6 * SecondsPerDay - 1);
    EXPECT_EQ(victim.ErrorOf("POST /guilds/" + team + "/join"), "KICKED_FROM_GUILD");
    Skip(1);
    EXPECT_EQ(victim.ErrorOf("POST /guilds/" + team + "/join"), "");

    // The two answers are joined, so the result is empty when both succeed. That makes three vices
    // with the first one, and a fourth is refused.
    EXPECT_EQ(SetRole(leader, member, "vice") + SetRole(leader, victim, "vice"), "");
    EXPECT_EQ(SetRole(leader, Joined("fourth", team), "vice"), "MAX_VICE");
    EXPECT_EQ(leader.ErrorOf("POST /guild/leave"), "LEADER_MUST_DELEGATE");
    // A leader can't leave while holding the post, but deleting the account hands it on; of the
    // three vices, the one appointed first gets it.
    leader.Call("DELETE /player");
    EXPECT_EQ(vice.Call("GET /guild")["role"].AsString(), "leader");
}

TEST_F(RulesTest, AChatLineAsLongAsTheChatFieldTakesIsKeptAndALongerOneRefused)
{
    const OtherPlayer writer = Other("writer");
    writer.CreateTeam("Scribes");
    // Taken from the client's own text field, so the test fails if the two limits drift apart. The
    // syllable takes three bytes in UTF-8, so a server that counted bytes would refuse the full
    // line.
    const int limit = Team::UI_LobbyTeamPanel::ChatCharacterLimit;
    // Counted in UTF-16 units, as the field counts them: each syllable is one.
    EXPECT_EQ(writer.ErrorOf("POST /guild/chat", Body("text", Repeat("파", limit))), "");
    EXPECT_EQ(writer.ErrorOf("POST /guild/chat", Body("text", Repeat("a", limit + 1))), "VALIDATION_ERROR");
}

TEST_F(RulesTest, ApplicationsAndCapacity)
{
    const OtherPlayer applicant = Other("applicant");
    EXPECT_EQ(applicant.ErrorOf("POST /guilds/reef/join"), "GUILD_FULL");
    EXPECT_EQ(applicant.ErrorOf("POST /guilds", Body("name", "otter PALS")), "NAME_TAKEN");
    // Joining a closed team files an application. Numbers 0 to 4 use up the five that may be
    // pending, and number 5 is refused.
    for (int number = 0; number < 6; ++number)
    {
        const std::string name = Format("Closed {0}", number);
        EXPECT_EQ(applicant.ErrorOf("POST /guilds/" + Other(name).CreateTeam(name, false) + "/join"),
                  number < 5 ? "" : "TOO_MANY_APPLICATIONS");
    }
    const std::string accept = "POST /guild/requests/" + applicant.Id() + "/accept";
    // Closed 5 has no application, since the sixth was refused. Once Closed 0 accepts, the
    // applicant's other applications are gone, so Closed 1 finds none to accept.
    EXPECT_EQ(Other("Closed 5").ErrorOf(accept), "NOT_FOUND");
    EXPECT_EQ(Other("Closed 0").ErrorOf(accept), "");
    EXPECT_EQ(Other("Closed 1").ErrorOf(accept), "NOT_FOUND");
    EXPECT_EQ(applicant.Call("GET /guild")["guild"]["name"].AsString(), "Closed 0");
}

TEST_F(RulesTest, SeededTeamsAskALevelThatCanBeChosenAndTheirMembersStandOnStagesThatExist)
{
    const OtherPlayer visitor = Other("visitor");
    for (const char* team : {"otters", "tidepool", "pearls", "reef", "deep"})
    {
        const Json details = visitor.Call(Format("GET /guilds/{0}", team));
        const int required = details["data"]["minLevel"].AsInt();
        const auto& choices = Team::TeamFormState::LevelOptions;
        EXPECT_TRUE(required == 0 || std::ranges::find(choices, required) != choices.end()) << team;
        EXPECT_LE(required, 188) << team;
        for (const Json& member : details["members"].Items())
        {
            const int level = member["data"]["clearlevel"].AsInt();
            // The floor is the higher of 80 and the team's own level: a team asking 0 needs 80
            // here, one asking 100 would need 100.
            EXPECT_GE(level, std::max(80, required)) << team;
            EXPECT_LE(level, 188) << team;
        }
    }
}

TEST_F(RulesTest, OneLifeAPairATeamDay)
{
    const OtherPlayer sender = Joined("sender", "otters");
    const OtherPlayer receiver = Joined("receiver", "otters");
    const std::string send = "POST /guild/hearts/" + receiver.Id();
    EXPECT_EQ(sender.ErrorOf(send), "");
    // The team day turns three hours after this test's start: one second earlier the pair's heart
    // is still spent, and the next second frees it.
    Skip(3 * SecondsPerHour - 1);
    EXPECT_EQ(sender.ErrorOf(send), "ALREADY_SENT");
    Skip(1);
    // With the heart sent before the loop, the sends of days 1 to 9 make ten waiting hearts, so
    // day 10 is answered but not delivered. The skip after the last send starts a fresh day, which
    // leaves the daily cap below unused.
    for (int day = 1; day <= 10; ++day, Skip(SecondsPerDay))
        EXPECT_EQ(sender.Call(send)["delivered"].AsBool(), day < 10) << day;
    EXPECT_EQ(receiver.Call("POST /guild/hearts/claim")["from"].Items().at(0)["count"].AsInt(), 10);
    EXPECT_EQ(receiver.Call("POST /guild/hearts/claim")["hearts"].AsInt(), 0);
    for (int place = 1; place <= 6; ++place)
        EXPECT_EQ(sender.ErrorOf(Format("POST /guild/hearts/otters-{0}", place)),
                  place <= 5 ? "" : "DAILY_CAP_REACHED");
}

TEST_F(RulesTest, AClaimOfHeartsThatNamesItselfIsAnsweredAgainForARepeat)
{
    const OtherPlayer sender = Joined("sender", "otters");
    const OtherPlayer receiver = Joined("receiver", "otters");
    sender.Call("POST /guild/hearts/" + receiver.Id());
    // The answer is kept under the claim id, so a client that lost it can ask again without the
    // hearts being lost or given twice.
    const Json first = receiver.Call("POST /guild/hearts/claim", Body("claimId", "first"));
    EXPECT_EQ(first["hearts"].AsInt(), 1);
    EXPECT_EQ(receiver.Call("POST /guild/hearts/claim", Body("claimId", "first")).Dump(), first.Dump());

    // The name is the player's own: another's claim of that name is a claim of its own.
    EXPECT_EQ(Other("other").Call("POST /guild/hearts/claim", Body("claimId", "first"))["hearts"].AsInt(), 0);
    EXPECT_EQ(receiver.Call("POST /guild/hearts/claim", Body("claimId", "next"))["hearts"].AsInt(), 0);
    EXPECT_EQ(receiver.Call("POST /guild/hearts/claim", Body("claimId", "first")).Dump(), first.Dump());
    for (const Json& claimId : {Json(""), Json(7), Json(Repeat("x", 65))})
        EXPECT_EQ(receiver.ErrorOf("POST /guild/hearts/claim", Body("claimId", claimId)), "VALIDATION_ERROR");
}

TEST_F(RulesTest, ADatabaseOfTheFirstVersionGainsTheAnswersOfClaimsAndTheRemovedMembers)
{
    Database db(DataFolder() / "first.db");
    PrepareDatabase(db, 0);
    // Turns a new database into one of version 1: the two later tables go and the version number
    // is set back, so the next call has to add them.
    db.RunScript("DROP TABLE heart_claims; DROP TABLE kicks; PRAGMA user_version = 1;");
    PrepareDatabase(db, 0);
    EXPECT_EQ(db.Value("SELECT count(*) FROM heart_claims").AsInt(), 0);
    EXPECT_EQ(db.Value("SELECT count(*) FROM kicks").AsInt(), 0);
    EXPECT_EQ(db.Value("SELECT count(*) FROM guilds").AsInt(), 5);
    PrepareDatabase(db, 0);
    EXPECT_EQ(db.Value("PRAGMA user_version").AsInt(), 3);
}

TEST_F(RulesTest, AClaimOfAllMailThatNamesItsMailTakesOnlyThat)
{
    const OtherPlayer ann = Other("ann");
    const std::string known = Service().SendMail({.title = "Known", .to = ann.Id()});
    const std::string late = Service().SendMail({.title = "Late", .to = ann.Id()});
    // Ids that match no mail are passed over without an error, and a repeat claims nothing, so a
    // client may resend the same list. A list with a number in it or a plain string is refused,
    // while no list at all takes what is left.
    const Json ids = Json::Array({known, "404", "nonsense"});
    EXPECT_EQ(ann.Call("POST /mail/claim-all", Body("ids", ids))["claimed"].Dump(), Json::Array({known}).Dump());
    EXPECT_EQ(ann.Call("POST /mail/claim-all", Body("ids", ids))["claimed"].Dump(), "[]");
    EXPECT_EQ(ann.ErrorOf("POST /mail/claim-all", Body("ids", Json::Array({7}))), "VALIDATION_ERROR");
    EXPECT_EQ(ann.ErrorOf("POST /mail/claim-all", Body("ids", "all")), "VALIDATION_ERROR");
    EXPECT_EQ(ann.Call("POST /mail/claim-all")["claimed"].Dump(), Json::Array({late}).Dump());
}
} // namespace
} // namespace Pourwell::LocalServer
