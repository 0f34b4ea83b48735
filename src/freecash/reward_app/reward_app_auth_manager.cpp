/*
 * Logs the device in to a mission service by its advertising id, keeps the target that comes back,
 * and posts progress once that target is reached. Login and postback share one path: both send the
 * device fields through PostAsync, which replaces the target in the shared Registration. Login has
 * to come first, since it fills in the id that later bodies carry and the target that lets a
 * postback through.
 */
#include "freecash/reward_app/reward_app_auth_manager.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "engine/net/http.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"
#include "engine/system/resources.h"
#include "platform/device/device_id_store.h"
#include "platform/startup/platform_startup.h"
#include "server/server_config.h"

namespace Pourwell::RewardApp
{
using Platform::DeviceIdStore;

namespace
{
struct Registration
{
    std::string guid;
    int target = 0;
};

/// The answer to both calls.
struct TargetResponse
{
    int value = 0;

    POURWELL_JSON_FIELDS(value)
};

Registration& State()
{
    return EngineState<Registration>();
}

std::string BaseUrl()
{
    // Looked up anew for each request; an absent settings file and an empty baseUrl both lead to
    // the game server.
    const auto config = Resources::LoadSettings<RewardAppConfig>(RewardAppConfig::ResourcePath);
    if (config && !config->baseUrl.empty())
        return config->baseUrl;
    const Server::ServerConfig* server = Server::ServerConfig::Load();
    return server ? server->GameBaseUrl() : "";
}

Json DeviceFields()
{
    return Json::Object({{"guid", State().guid}, {"gameId", Application::Identifier()}});
}

/// Takes over the target that the service names. False, and logged, without a usable answer.
Task<bool> PostAsync(std::string_view path, Json body)
{
    HttpRequest request;
    request.method = "POST";
    request.url = BaseUrl() + std::string(path);
    request.headers = {{"Content-Type", "application/json"}};
    request.body = body.Dump();
    request.timeoutSeconds = RewardAppAuthManager::ServerTimeoutSec;
    const HttpResponse response = co_await Http::Send(request);
    if (!response.IsSuccess())
    {
        // The path is read again after the await and is only a view, so a caller must pass text
        // that outlives the task, as the two API constants do.
        Log::Error("[RewardAppApi] {0} failed: {1} | body={2}", path, response.error, response.body);
        co_return false;
    }
    try
    {
        // Assigned only once the whole answer has parsed, so a failed call or a malformed body
        // keeps the previous target. A value of 0 makes IsRegistered false and stops further
        // postbacks.
        State().target = FromJsonText<TargetResponse>(response.body, {.lenient = true}).value;
    }
    catch (const FormatError& error)
    {
        Log::Error("[RewardAppApi] {0} invalid response: {1} | body={2}", path, error, response.body);
        co_return false;
    }
    co_return true;
}
} // namespace

Task<bool> RewardAppAuthManager::InitializeAsync()
{
    co_await Platform::AdsBootstrap::DeviceIdsCollected();
    const std::string guid = DeviceIdStore::Gaid();
    if (DeviceIdStore::IsEmptyId(guid))
    {
        Log::Warning("[Auth] Guid 사용 불가: '{0}'", guid);
        co_return false;
    }
    // Stored before the login call, because DeviceFields takes the id from the shared state.
    State().guid = guid;
    Log::Info("[Auth] Guid 획득: {0}", DeviceIdStore::Short(guid));

    const bool answered = co_await PostAsync(LoginAPI, DeviceFields());
    // Earlier progress may already be enough: with a target of 30, a clear level of 42 is posted
    // at once, while 12 is dropped by PostbackAsync.
    if (answered && PlayerData::IsInitialized())
        co_await PostbackAsync(RewardAppMissionType::STAGE, PlayerData::ClearLevel());
    // Asked last, since the postback's answer may have replaced the target.
    co_return answered&& IsRegistered();
}

Task<bool> RewardAppAuthManager::PostbackAsync(RewardAppMissionType type, int bestValue)
{
    // Reaching the target exactly counts: with 30, a value of 30 is sent and 29 is not.
    if (!IsRegistered() || bestValue < Value())
        return Task<bool>::Completed(false);
    Json body = DeviceFields();
    body.Set("type", EnumName(type));
    body.Set("value", bestValue);
    return PostAsync(PostBackAPI, std::move(body));
}

std::string RewardAppAuthManager::Guid()
{
    return State().guid;
}

int RewardAppAuthManager::Value()
{
    return State().target;
}
} // namespace Pourwell::RewardApp
