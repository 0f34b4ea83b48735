/*
 * Loads the server settings once into EngineState and derives the base addresses from them.
 */
#include "server/server_config.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/system/engine_state.h"
#include "engine/system/resources.h"

namespace Pourwell::Server
{
ServerConfig* ServerConfig::Load()
{
    auto& instance = EngineState<std::optional<ServerConfig>>();
    // A failed load leaves the instance empty, so the next call tries again.
    if (!instance)
        instance = Resources::LoadSettings<ServerConfig>(ResourcePath);
    if (instance)
        return &*instance;
    Log::Error("[Server] ServerConfig 가 없습니다. Resources/SettingSO/ServerConfig.asset 을 만들어주세요.");
    return nullptr;
}

std::string ServerConfig::GameBaseUrl() const
{
    return TrimEnd(baseUrl, "/") + "/v1/games/" + gameId;
}

std::string ServerConfig::DataBaseUrl() const
{
    // Trimming before adding "/" gives exactly one at the end, however the setting was written.
    return dataUrl.empty() ? TrimEnd(baseUrl, "/") + "/data/" : TrimEnd(dataUrl, "/") + "/";
}
} // namespace Pourwell::Server
