/*
 * Swaps the saved player, settings and unclaimed stage gold for blank records, and the team's
 * record too when the account is dropped. It all runs inside one save gate: a refusal from the
 * mailbox stops it first, then the old values are copied, then the mailbox's repository gets one
 * callback that writes the new values and one that puts the copies back. The mailbox is notified
 * only after that call has returned.
 */
#include "app/boot/player_data_dev_repository.h"

#include "app/economy/level_economy_save.h"
#include "app/player/player_data.h"
#include "app/player/player_data_save.h"
#include "app/player/setting_data.h"
#include "app/save/save_controller.h"
#include "mailbox/mailbox_runtime.h"
#include "team/team_save_data.h"

namespace Pourwell
{
namespace
{
// The server time offset carries over in both cases, while the three account fields carry over
// together or not at all.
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
    using Mailbox::MailboxRuntime;

    SaveController::ExecuteWithSaveGate([keepAccount] {
        // Thrown before any record here is touched, so a refusal leaves them as they were.
        if (const std::optional<std::string> reason = MailboxRuntime::DiscardEconomyRefusal())
            throw InvalidOperationError(*reason);

        auto& team = *SaveController::GetSaveObject<Team::TeamSaveData>(Team::TeamSaveData::SaveKey);
        // An unclaimed clear's gold is the old player's: the next start must not pay it to the new one.
        auto& owed = *SaveController::GetSaveObject<LevelEconomySave>(LevelEconomySave::Name);
        // These are copies, not references: replace writes into the live records, so rollback
        // needs values taken before it runs.
        const PlayerDataSave oldPlayer = PlayerData::Record();
        const SettingDataSave oldSettings = SettingData::Record();
        const Team::TeamSaveData oldTeam = team;
        const LevelEconomySave oldOwed = owed;
        const auto replace = [&] {
            PlayerData::Record() = NewPlayer(oldPlayer, keepAccount);
            SettingData::Record() = {};
            owed = {};
            if (!keepAccount)
                team = {};
        };
        const auto rollback = [&] {
            PlayerData::Record() = oldPlayer;
            SettingData::Record() = oldSettings;
            team = oldTeam;
            owed = oldOwed;
        };

        const std::string owner = MailboxRuntime::Data().EconomyOwner;
        MailboxRuntime::ReplacementRepository().ReplaceEconomy(owner, replace, rollback);
        MailboxRuntime::NotifyEconomyReplaced(owner);
    });
}
} // namespace Pourwell
