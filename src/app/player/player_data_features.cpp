#include "app/player/player_data.h"
#include "app/player/player_data_save.h"

namespace Pourwell
{
namespace
{
template <typename Data>
Data& Normalized(Data& data)
{
    data.Normalize();
    return data;
}
} // namespace

StreakCompetition::StreakCompetitionSaveData& PlayerData::StreakCompetitionData()
{
    return Normalized(Record().streakCompetition);
}

void PlayerData::SetStreakCompetitionData(const StreakCompetition::StreakCompetitionSaveData& data)
{
    Record().streakCompetition = data;
}

CoralGarden::CoralGardenSaveData& PlayerData::CoralGardenData()
{
    return Normalized(Record().coralGarden);
}

void PlayerData::SetCoralGardenData(const CoralGarden::CoralGardenSaveData& data)
{
    Record().coralGarden = data;
}

EndlessTreasure::EndlessTreasureSaveData& PlayerData::EndlessTreasureData()
{
    return Normalized(Record().endlessTreasure);
}

void PlayerData::SetEndlessTreasureData(const EndlessTreasure::EndlessTreasureSaveData& data)
{
    Record().endlessTreasure = data;
}

OtterRace::OtterRaceSaveData& PlayerData::OtterRaceData()
{
    return Normalized(Record().otterRace);
}

void PlayerData::SetOtterRaceData(const OtterRace::OtterRaceSaveData& data)
{
    Record().otterRace = data;
}

DedOzava::DedOzavaSaveData& PlayerData::DedOzavaData()
{
    return Normalized(Record().dedOzava);
}

void PlayerData::SetDedOzavaData(const DedOzava::DedOzavaSaveData& data)
{
    Record().dedOzava = data;
}

RuruzuzaZirur::RuruzuzaZirurSaveData& PlayerData::RuruzuzaZirurData()
{
    return Normalized(Record().ruruzuzaZirur);
}

void PlayerData::SetRuruzuzaZirurData(const RuruzuzaZirur::RuruzuzaZirurSaveData& data)
{
    Record().ruruzuzaZirur = data;
}

Leaderboard::LeaderboardSaveData& PlayerData::LeaderboardData()
{
    return Normalized(Record().leaderboard);
}

void PlayerData::SetLeaderboardData(const Leaderboard::LeaderboardSaveData& data)
{
    Record().leaderboard = data;
}

Arena::ArenaSaveData& PlayerData::ArenaData()
{
    return Normalized(Record().arena);
}

void PlayerData::SetArenaData(const Arena::ArenaSaveData& data)
{
    Record().arena = data;
}

Daily::DailyDeliverySaveData& PlayerData::DailyDeliveryData()
{
    return Normalized(Record().dailyDelivery);
}

void PlayerData::SetDailyDeliveryData(const Daily::DailyDeliverySaveData& data)
{
    Record().dailyDelivery = data;
}

Daily::DailyRewardSaveData& PlayerData::DailyRewardData()
{
    return Normalized(Record().dailyReward);
}

void PlayerData::SetDailyRewardData(const Daily::DailyRewardSaveData& data)
{
    Record().dailyReward = data;
}

FreeCash::FreeCashSaveData& PlayerData::FreeCashData()
{
    return Normalized(Record().freeCash);
}

void PlayerData::SetFreeCashData(const FreeCash::FreeCashSaveData& data)
{
    Record().freeCash = data;
}

SeasonPass::SeasonPassSaveData& PlayerData::SeasonPassData()
{
    return Record().seasonPass;
}

void PlayerData::SetSeasonPassData(const SeasonPass::SeasonPassSaveData& data)
{
    Record().seasonPass = data;
}

Store::PlayRewardSaveData& PlayerData::PlayRewardData()
{
    return Normalized(Record().playReward);
}

void PlayerData::SetPlayRewardData(const Store::PlayRewardSaveData& data)
{
    Record().playReward = data;
}

Achievements::AchievementSaveData& PlayerData::AchievementData()
{
    return Normalized(Record().achievement);
}

void PlayerData::SetAchievementData(const Achievements::AchievementSaveData& data)
{
    Record().achievement = data;
}

Achievements::GameStatsSaveData& PlayerData::GameStatsData()
{
    return Normalized(Record().gameStats);
}

void PlayerData::SetGameStatsData(const Achievements::GameStatsSaveData& data)
{
    Record().gameStats = data;
}
} // namespace Pourwell
