#include "app/boot/player_data_dev_repository.h"

#include "app/player/player_data.h"
#include "app/player/player_data_save.h"
#include "app/player/setting_data.h"
#include "app/save/save_controller.h"
#include "server/server_hooks.h"

namespace Pourwell
{
namespace
{
void RequireIdleMailbox()
{
    const auto& blockReason = Server::ServerHooks::Get().mailboxBlockReason;
    if (const std::optional<std::string> reason = blockReason ? blockReason() : std::nullopt)
        throw InvalidOperationError(*reason);
}

PlayerDataSave NewPlayer(const PlayerDataSave& old, bool keepAccount)
{
    PlayerDataSave fresh;
    fresh.serverTimeOffset = old.serverTimeOffset;
    if (keepAccount)
    {
        fresh.guestId = old.guestId;
        fresh.serverToken = old.serverToken;
        fresh.serverUserId = old.serverUserId;
    }
    return fresh;
}
} // namespace

void PlayerDataDevRepository::ResetLocalData(bool keepAccount)
{
    SaveController::ExecuteWithSaveGate([keepAccount] {
        RequireIdleMailbox();
        const PlayerDataSave oldPlayer = PlayerData::Record();
        const SettingDataSave oldSettings = SettingData::Record();
        try
        {
            PlayerData::Record() = NewPlayer(oldPlayer, keepAccount);
            SettingData::Record() = {};
            SaveController::SaveDurably();
        }
        catch (const std::exception&)
        {
            PlayerData::Record() = oldPlayer;
            SettingData::Record() = oldSettings;
            throw;
        }
    });
}
} // namespace Pourwell
