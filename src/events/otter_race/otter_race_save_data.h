#pragma once

#include "base/json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell::Core
{
class LegacyCycleBoundaryMigration;
}

namespace Pourwell::OtterRace
{
POURWELL_ENUM(OtterRaceState, None, Waiting, Racing, Won, Lost, Finished);

/// One simulated racer.
struct OtterRaceBotSaveData
{
    std::string nickname;
    std::string avatarId;
    std::string frameId;
    int wins = 0;
    float winRate = 0.0f;

    void Normalize();

    bool operator==(const OtterRaceBotSaveData&) const = default;
    POURWELL_JSON_FIELDS(nickname, avatarId, frameId, wins, winRate)
};

/// The stored state of one race day.
struct OtterRaceSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "otterRace";

    static constexpr int StageCount = 3;
    static constexpr int BotCount = 4;
    static constexpr int StageMaskAll = 7;

    std::int64_t cycleId = 0;
    OtterRaceState state = OtterRaceState::None;
    int stage = 0;
    int playerWins = 0;
    /// None, or all four in lane order.
    std::vector<OtterRaceBotSaveData> bots;
    std::int64_t lastTickUnix = 0;
    int rngSeed = 0;
    int rngCounter = 0;
    bool startGiftClaimed = false;
    int claimableStageMask = 0;
    int claimedStageMask = 0;
    /// Stage rewards of earlier cycles that are still unclaimed.
    int carriedClaimableMask = 0;
    bool guideCompleted = false;
    bool redDotSeen = false;
    /// None, or the wins last shown: the player's, then each racer's.
    std::vector<int> presentedWins;

    /// A fresh record that keeps the guide flags and carries the unclaimed rewards.
    static OtterRaceSaveData ForCycle(std::int64_t cycleId, const OtterRaceSaveData& previous);

    static int StageBit(int stage);

    int AllClaimableMask() const { return claimableStageMask | carriedClaimableMask; }
    bool HasClaimable(int stageIndex) const { return (AllClaimableMask() & StageBit(stageIndex)) != 0; }
    void Normalize();
    void MigrateCycleBoundaries(const Core::LegacyCycleBoundaryMigration& migration);

    bool operator==(const OtterRaceSaveData&) const = default;
    POURWELL_JSON_FIELDS(cycleId, state, stage, playerWins, bots, lastTickUnix, rngSeed, rngCounter, startGiftClaimed,
                         claimableStageMask, claimedStageMask, carriedClaimableMask, guideCompleted, redDotSeen,
                         presentedWins)
};
} // namespace Pourwell::OtterRace
