#pragma once

#include "engine/scene/ref.h"
#include "team/team_chat_log.h"
#include "team/team_service.h"

namespace Pourwell::Server
{
class GameSocketClient;
}

namespace Pourwell::Team
{
/// The game's way to teams. It builds the service, and ties it and the chat to the login and the game socket.
class TeamRuntime
{
public:
    static constexpr std::string_view SaveKey = TeamSaveData::SaveKey;

    /// Once, after the save is open.
    static void Initialize();
    /// May come before or after that.
    static void SetRemoteConfigJson(std::string json);

    /// Null before Initialize.
    static TeamService* Service();
    static const TeamChatLog& Chat();
    static const TeamConfig& Config();
    static Ref<Server::GameSocketClient> Socket();

    static bool TutorialSeen();
    static void SetTutorialSeen(bool seen);

    // These need Initialize. The first two answer whether the server has stored the line.
    static Task<bool> SendChatAsync(std::string text, std::stop_token token = {});
    /// Only a line that has failed is sent again.
    static Task<bool> RetryChatAsync(const PendingChatPtr& pending, std::stop_token token = {});
    static Task<> LoadChatAsync(std::stop_token token = {});
};
} // namespace Pourwell::Team
