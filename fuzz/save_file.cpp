// Any bytes in the save file either fail as a FormatError or give records that can be repaired and written back.

#include "app/player/player_data_save.h"
#include "app/save/save_file_format.h"
#include "base/bytes.h"
#include "events/achievements/achievement_save_data.h"
#include "events/achievements/game_stats_save_data.h"
#include "events/arena/arena_save_data.h"
#include "events/coral_garden/coral_garden_save_data.h"
#include "events/daily/daily_delivery_save_data.h"
#include "events/daily/daily_reward_save_data.h"
#include "events/ded_ozava/ded_ozava_save_data.h"
#include "events/endless_treasure/endless_treasure_save_data.h"
#include "events/leaderboard/leaderboard_save_data.h"
#include "events/otter_race/otter_race_save_data.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_save_data.h"
#include "events/season_pass/season_pass_save_data.h"
#include "events/streak_competition/streak_competition_save_data.h"
#include "freecash/free_cash_save_data.h"
#include "store/play_reward_save_data.h"

#include <cstdlib>

using namespace Pourwell;

namespace
{
/// Each feature's record as the feature reads it, repaired as the feature repairs it.
template <typename... Records>
void NormalizeAll(FeatureRecords& features)
{
    (features.Get<Records>().Normalize(), ...);
}

// Restore has to come first, as the cast relies on the object being a PlayerDataSave. Flush comes
// last, when the records have been repaired.
void LoadAsPlayer(SavedDataContainer& container)
{
    container.Restore(SaveObjectType::Of<PlayerDataSave>());
    auto& player = static_cast<PlayerDataSave&>(*container.SaveObject());
    NormalizeAll<StreakCompetition::StreakCompetitionSaveData, CoralGarden::CoralGardenSaveData,
                 EndlessTreasure::EndlessTreasureSaveData, OtterRace::OtterRaceSaveData, DedOzava::DedOzavaSaveData,
                 RuruzuzaZirur::RuruzuzaZirurSaveData, Leaderboard::LeaderboardSaveData, Arena::ArenaSaveData,
                 Daily::DailyDeliverySaveData, Daily::DailyRewardSaveData, FreeCash::FreeCashSaveData,
                 SeasonPass::SeasonPassSaveData, Store::PlayRewardSaveData, Achievements::AchievementSaveData,
                 Achievements::GameStatsSaveData>(player.features);
    container.Flush();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GlobalSave root;
    try
    {
        root = SaveFileFormat::Read(AsText({data, size}));
        // Taken by reference, so that what is loaded and repaired stays in root for the write
        // below. Each container is read as a player.
        for (SavedDataContainer& container : root.saveObjects)
            LoadAsPlayer(container);
    }
    catch (const FormatError&)
    {
        // A FormatError from restoring or repairing a record ends here as well, and the containers
        // already done are dropped with root.
        return 0;
    }

    // Outside the try block on purpose of the check: a FormatError on reading back our own text is
    // not a refusal but a finding.
    const std::string written = SaveFileFormat::Write(root);
    // The texts are compared, so the records need no comparison of their own. Writing, reading and
    // writing again must change nothing.
    if (SaveFileFormat::Write(SaveFileFormat::Read(written)) != written)
        std::abort();
    return 0;
}
