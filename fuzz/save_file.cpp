// Any bytes in the save file either fail as a FormatError or give records that can be repaired and written back.

#include "app/player/player_data_save.h"
#include "app/save/save_file_format.h"
#include "base/bytes.h"

#include <cstdlib>

using namespace Pourwell;

namespace
{
template <typename... Records>
void NormalizeAll(Records&... records)
{
    (records.Normalize(), ...);
}

void LoadAsPlayer(SavedDataContainer& container)
{
    container.Restore(SaveObjectType::Of<PlayerDataSave>());
    auto& player = static_cast<PlayerDataSave&>(*container.SaveObject());
    NormalizeAll(player.streakCompetition, player.coralGarden, player.endlessTreasure, player.otterRace,
                 player.dedOzava, player.ruruzuzaZirur, player.leaderboard, player.arena, player.dailyDelivery,
                 player.dailyReward, player.freeCash, player.seasonPass, player.playReward, player.achievement,
                 player.gameStats);
    container.Flush();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GlobalSave root;
    try
    {
        root = SaveFileFormat::Read(AsText({data, size}));
        for (SavedDataContainer& container : root.saveObjects)
            LoadAsPlayer(container);
    }
    catch (const FormatError&)
    {
        return 0;
    }

    const std::string written = SaveFileFormat::Write(root);
    if (SaveFileFormat::Write(SaveFileFormat::Read(written)) != written)
        std::abort();
    return 0;
}
