/*
 * Wires the team objects together and offers them through static calls. The config, the remote
 * JSON and the chat log live in Shared, so they can be read before Initialize; the service, the
 * chat and their helpers live in Parts, which Initialize builds once. Building Parts subscribes
 * them to socket and login events, and from then on a sync refreshes the team state while the
 * config enables teams.
 */
#include "team/team_runtime.h"

#include "app/save/save_controller.h"
#include "engine/system/resources.h"
#include "events/common/lazy_runtime.h"
#include "server/game_server.h"
#include "server/socket/game_socket_runtime.h"
#include "team/game_server_team_repository.h"
#include "team/team_chat.h"

namespace Pourwell::Team
{
using Server::GameServer;
using Server::GameSocketRuntime;

namespace
{
/// What exists before Initialize too.
struct Shared
{
    TeamConfig config;
    std::string remoteJson;
    TeamChatLog log;
};

struct Parts : Tracked
{
    Parts()
    {
        // The log is read at the time of the call, so the socket gets the latest sequence number
        // and not the one at construction.
        GameSocketRuntime::SetAfterSeq([] { return TeamRuntime::Chat().LastSeq(); });
        Server::GameSocketMessageRouter& router = GameSocketRuntime::Router();
        router.GuildEvent.Add(this, [this](const std::string& event) { service.RefreshAfterGuildEventAsync(event); });
        router.Hello.Add(&chat, &TeamChat::OnHello);
        router.Chat.Add(&chat, &TeamChat::OnChat);
        GameServer::OnSynced().Add(this, &Parts::HandleSynced);
        GameServer::OnSessionExpired().Add(&chat, &TeamChat::Reset);
    }

    void HandleSynced()
    {
        if (TeamRuntime::Config().Enabled)
            service.RefreshAsync();
    }

    // Members are built in this order, and the service and the chat take references to those above
    // them, so the order must stay.
    GameServerTeamRepository repo;
    PlayerDataTeamEconomy economy;
    TeamAnalytics analytics;
    TeamSaveData& save = *SaveController::GetSaveObject<TeamSaveData>(TeamRuntime::SaveKey);
    TeamService service{repo, economy, save, TeamRuntime::Config, analytics};
    TeamChat chat{EngineState<Shared>().log, service, repo, economy, save};
};

using Runtime = LazyRuntime<Parts>;

Parts& Initialized()
{
    // Get would build the parts on demand, so the check comes first and an early call fails
    // instead.
    if (!Runtime::IfBuilt())
        throw InvalidOperationError("TeamRuntime is not initialized.");
    return Runtime::Get();
}

void BuildConfig()
{
    Shared& shared = EngineState<Shared>();
    const std::string builtin = Resources::TryReadText(TeamServerConfig::BuiltinResourcePath).value_or("");
    // Starts from an empty config each time, so nothing of an earlier remote JSON lingers; the
    // remote layer is applied over the built-in one.
    shared.config = TeamServerConfig::Apply(TeamServerConfig::Apply({}, builtin), shared.remoteJson);
}
} // namespace

void TeamRuntime::Initialize()
{
    if (Runtime::IfBuilt())
        return;
    // Must come before the parts are built, as the TeamService constructor reads BankCap from the
    // config.
    BuildConfig();
    Parts& parts = Runtime::Get();
    // A login that was complete before the handlers were added gets its refresh here.
    if (GameServer::IsLoggedIn())
        parts.HandleSynced();
}

void TeamRuntime::SetRemoteConfigJson(std::string json)
{
    EngineState<Shared>().remoteJson = std::move(json);
    // Before Initialize the text is just kept, and Initialize builds the config from it.
    if (Runtime::IfBuilt())
        BuildConfig();
}

TeamService* TeamRuntime::Service()
{
    return Runtime::IfBuilt() ? &Runtime::Get().service : nullptr;
}

const TeamChatLog& TeamRuntime::Chat()
{
    return EngineState<Shared>().log;
}

const TeamConfig& TeamRuntime::Config()
{
    return EngineState<Shared>().config;
}

Ref<Server::GameSocketClient> TeamRuntime::Socket()
{
    return GameSocketRuntime::Client();
}

bool TeamRuntime::TutorialSeen()
{
    return Runtime::IfBuilt() && Runtime::Get().save.TutorialSeen;
}

void TeamRuntime::SetTutorialSeen(bool seen)
{
    Parts* parts = Runtime::IfBuilt();
    // A save is requested just when the flag changes.
    if (parts && std::exchange(parts->save.TutorialSeen, seen) != seen)
        parts->economy.RequestSave();
}

Task<bool> TeamRuntime::SendChatAsync(std::string text, std::stop_token token)
{
    // Initialized is evaluated before the argument, so a call that comes too early throws without
    // leaving a pending line in the log.
    return Initialized().chat.DeliverAsync(EngineState<Shared>().log.AddPending(GameServer::UserId(), std::move(text)),
                                           token);
}

Task<bool> TeamRuntime::RetryChatAsync(const PendingChatPtr& pending, std::stop_token token)
{
    TeamChat& chat = Initialized().chat;
    // A line that the log declines to retry answers false without a call to the server.
    return EngineState<Shared>().log.Retry(pending) ? chat.DeliverAsync(pending, token) : Task<bool>::Completed(false);
}

Task<> TeamRuntime::LoadChatAsync(std::stop_token token)
{
    return Initialized().chat.LoadAsync(token);
}
} // namespace Pourwell::Team
