#pragma once

#include "levels/sources/stage_source_mode_repository.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Pourwell::Game
{
/// What a stage of a given source may touch.
struct StageSessionPolicy
{
    bool ConsumesHeart = false;
    bool TracksAnalytics = false;
    bool PersistsProductionProgress = false;
    bool AppliesProductionEconomy = false;

    static StageSessionPolicy For(Core::StageSourceKind source)
    {
        const bool isProduction = source == Core::StageSourceKind::Production;
        return {isProduction, isProduction, isProduction, isProduction};
    }
};

/// The facts of one run of a stage, for statistics and achievements.
struct StageRunTracker
{
    bool UsedItem = false;
    bool Continued = false;
    bool Failed = false;
    int DragCount = 0;
    int FilledBlocks = 0;
    bool EndReported = false;

    bool NoAssist() const { return !UsedItem && !Continued; }

    void Begin() { *this = {}; }
    void MarkItemUsed() { UsedItem = true; }
    void MarkContinued() { Continued = true; }
    void MarkFailed() { Failed = true; }
    void MarkDragStarted() { ++DragCount; }
    void MarkBlockFilled() { ++FilledBlocks; }
    /// True once in a run.
    bool TryMarkEnded() { return !std::exchange(EndReported, true); }
};

/// The level that the next game scene is to play.
struct StageReloadTarget
{
    StageReloadTarget(Core::StageSourceKind source, int levelIndex)
        : Source(source), LevelIndex(std::max(1, levelIndex))
    {
    }

    Core::StageSourceKind Source;
    int LevelIndex;

    void Apply(Core::IStageSourceModeRepository& sourceState, const std::function<void(int)>& saveProductionLevel) const
    {
        if (Source == Core::StageSourceKind::Test)
            sourceState.SetTestLevel(LevelIndex);
        else
            saveProductionLevel(LevelIndex);
    }
};

/// When the profile's wins and losses are counted.
namespace ProfileStatsRunPolicy
{
inline bool ShouldRecordResult(bool persistsProductionProgress, bool playerDataInitialized, bool isFinished)
{
    return persistsProductionProgress && playerDataInitialized && !isFinished;
}

inline bool ShouldRecordAbandonment(bool persistsProductionProgress, bool isStarted, bool isFinished)
{
    return persistsProductionProgress && isStarted && !isFinished;
}
} // namespace ProfileStatsRunPolicy
} // namespace Pourwell::Game
