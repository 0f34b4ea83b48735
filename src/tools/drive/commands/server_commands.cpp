/*
 * Steers the server that the game itself runs: its clock, its faults, its mail and calls by
 * another guest, and compares its copy of the save with the device's. The handlers reach it
 * through ServerOf, which fails the journey when the game has no server of its own. Requests are
 * handed straight to the service's Handle with a bearer token, so they are answered by the same
 * service that the commands set up.
 */
#include "account/cloud/player_cloud_save_codec.h"
#include "app/player/player_data.h"
#include "base/date_time.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "local_server/embedded_server.h"
#include "server/game_server.h"
#include "server/server_config.h"
#include "tools/drive/commands/commands.h"

namespace Pourwell::Drive
{
namespace
{
LocalServer::EmbeddedServer& ServerOf(const Driver& driver)
{
    LocalServer::EmbeddedServer* server = driver.Game().OwnServer();
    if (!server)
        throw JourneyError("This command needs the game's own server.");
    return *server;
}

void SetServerClock(Driver& driver, const JourneyLine& line)
{
    // The server's own time is passed as the present, and not the device's, since the two clocks
    // can be set apart.
    ServerOf(driver).SetNow(line.Moment(ServerOf(driver).Now()));
}

void SetBothClocks(Driver& driver, const JourneyLine& line)
{
    // The line is read once for each clock, each time against that clock's own present.
    WallClock::Set(line.Moment(WallClock::UtcNow()));
    SetServerClock(driver, line);
}

void SetFault(Driver& driver, const JourneyLine& line)
{
    const auto fault = ParseEnum<LocalServer::Fault>(ReplaceAll(line.Word(0), "-", ""), true);
    if (!fault)
        throw JourneyError("A fault is none, maintenance, rate-limited, unavailable, invalid-token, silence, down, "
                           "answer-lost or late-answer.");
    ServerOf(driver).Service().SetFault(*fault);
}

/// The rewards come first, and the words after them are the title.
/// "mail [days=N] [ITEM=AMOUNT...] TITLE": without days, the mail never expires.
void SendMail(Driver& driver, const JourneyLine& line)
{
    constexpr std::string_view DaysWord = "days=";
    LocalServer::MailDraft mail;
    std::vector<std::string> title;
    // Options and rewards count only until the first word of the title. `mail days=3 gold=50 Happy
    // days=off` gives 3 days, one reward and the title "Happy days=off".
    for (int index = 0; index < line.Count(); ++index)
    {
        if (title.empty() && line.Word(index).starts_with(DaysWord))
        {
            // A count below 1 is refused, so `days=0` is an error and not a mail without an end.
            const std::optional<int> days = ParseInt(line.Word(index).substr(DaysWord.size()));
            if (!days || *days < 1)
                throw JourneyError(Format("'{0}' is no number of days.", line.Word(index)));
            mail.expiresInSeconds = *days * SecondsPerDay;
        }
        else if (title.empty() && Contains(line.Word(index), "="))
            mail.rewards.push_back(LocalServer::MailReward::Parse(line.Word(index)));
        else
            title.push_back(line.Word(index));
    }
    mail.title = mail.body = Join(title, " ");
    ServerOf(driver).Service().SendMail(mail);
}

/// The player's progress as the server keeps it, in the fields that the cloud save writes.
Account::CloudSaveSnapshot ServerCopy(LocalServer::GameService& service)
{
    const std::string target = "/v1/games/" + Server::ServerConfig::Load()->gameId + "/player/data";
    // Asked with the player's own session token, so the reply holds the data of the player who is
    // logged in now.
    const LocalServer::Reply reply = service.Handle(
        {.method = "GET", .target = target, .authorization = "Bearer " + Server::GameServer::SessionToken()});
    // A refusal gives a default snapshot and no error, so that it ends one look of
    // ExpectServerCopy and not the whole wait.
    if (reply.status != LocalServer::Status::Ok)
        return {};
    const Json data = Json::Parse(reply.body)["data"];
    return Account::CloudSaveSnapshot::FromServerFields(
        data["save_meta"].StringOr(), data["save_progress"].StringOr(), data["save_economy"].StringOr(),
        data["save_profile"].StringOr(), data["save_events"].StringOr());
}

/// "expect-server-copy": waits until the server keeps the same progress, economy, profile and events as the save on
/// the device.
void ExpectServerCopy(Driver& driver, const JourneyLine&)
{
    LocalServer::GameService& service = ServerOf(driver).Service();
    const auto same = [&] {
        // Until the record is loaded and a session exists there is nothing to compare, so the wait
        // simply goes on.
        if (!PlayerData::IsInitialized() || Server::GameServer::SessionToken().empty())
            return false;
        // Captured again at each look, because the save on the device may also change during the
        // wait.
        const std::string local = Account::PlayerCloudSaveCodec::Capture(PlayerData::Record(), 0).Fingerprint;
        return ServerCopy(service).Fingerprint == local;
    };
    driver.WaitUntil(same, "The server's copy of the save is not the device's.");
}

/// "as NAME METHOD PATH [JSON]": another guest makes a call. {me} is the player's id and {team} the player's team.
void CallAsOther(Driver& driver, const JourneyLine& line)
{
    LocalServer::GameService& service = ServerOf(driver).Service();
    const auto call = [&](const std::string& token, const std::string& method, const std::string& path,
                          const std::string& body) {
        const std::string target = "/v1/games/" + Server::ServerConfig::Load()->gameId + path;
        const LocalServer::Reply reply =
            service.Handle({.method = method, .target = target, .authorization = "Bearer " + token, .body = body});
        // Unlike in ServerCopy, a refusal fails the journey here, as nothing polls this call.
        if (reply.status != LocalServer::Status::Ok)
            throw JourneyError("The server refused: " + reply.body);
        return Json::Parse(reply.body);
    };
    std::string path = ReplaceAll(line.Word(2), "{me}", Server::GameServer::UserId());
    // Finding the team takes a request of its own, made as the player and not as the other guest,
    // so it is sent only when the path asks for it.
    if (Contains(path, "{team}"))
        path = ReplaceAll(path, "{team}",
                          call(Server::GameServer::SessionToken(), "GET", "/guild", "")["guild"]["id"].StringOr());
    // The body starts at the first brace after a space, so its JSON may contain spaces. The space
    // matters: in `/users/{me}` the brace follows a slash and is not taken for a body.
    const std::size_t bodyStart = line.rest.find(" {");
    // The name doubles as the guest id, so later commands with the same NAME log in with the same
    // id.
    const Json login =
        call("", "POST", "/auth/login", Json::Object({{"guestId", line.Word(0)}, {"name", line.Word(0)}}).Dump());
    call(login["token"].AsString(), line.Word(1), path,
         bodyStart == std::string::npos ? "" : line.rest.substr(bodyStart));
}
} // namespace

void AddServerCommands(CommandRegistry& registry)
{
    registry.Add("server-clock", CommandKind::SetUp, SetServerClock);
    registry.Add("time", CommandKind::SetUp, SetBothClocks);
    registry.Add("server-fault", CommandKind::Lasting, SetFault);
    registry.Add("mail", CommandKind::SetUp, SendMail);
    registry.Add("as", CommandKind::SetUp, CallAsOther);
    registry.Add("expect-server-copy", ExpectServerCopy);
}
} // namespace Pourwell::Drive
