#pragma once

#include "base/event.h"
#include "events/achievements/achievement_catalog.h"
#include "events/achievements/achievement_save_data.h"
#include "levels/model/stage_difficulty.h"
#include "simulation/items/diru_item_type.h"

#include <map>
#include <span>

namespace Pourwell::Achievements
{
struct StageClearFacts
{
    int LevelIndex = 0;
    Core::StageDifficulty Difficulty = Core::StageDifficulty::Normal;
    bool UsedItem = false;
    bool Continued = false;
    int FilledBlocks = 0;
};

/// How far the games service says that an achievement has come.
struct AchievementRemoteState
{
    std::string Key;
    double PercentCompleted = 0.0;
    bool Completed = false;
};

namespace AchievementItemBits
{
/// The item's bit in the mask of used items and in that of completed tutorials; 0 for what is no item.
int Of(Core::DiruItemType item);
} // namespace AchievementItemBits

class IAchievementRepository
{
public:
    virtual ~IAchievementRepository() = default;

    virtual AchievementSaveData Load() = 0;
    virtual bool Save(const AchievementSaveData& data) = 0;
};

class IAchievementReporter
{
public:
    using Done = std::function<void(bool ok)>;
    /// Empty when nothing could be read.
    using OnLoaded = std::function<void(const std::vector<AchievementRemoteState>& states)>;

    /// After each sign-in.
    Event<> Authenticated;

    virtual ~IAchievementReporter() = default;

    virtual bool IsAvailable() const = 0;
    virtual void Unlock(const std::string& key, Done onComplete) = 0;
    virtual void SetStepsAtLeast(const std::string& key, int steps, int target, Done onComplete) = 0;
    virtual void LoadProgress(OnLoaded onLoaded) = 0;
};

/// What the achievements read and others keep.
struct AchievementInputs
{
    std::function<Core::StageDifficulty(int level)> difficulty;
    std::function<int()> clearLevel;
    std::function<int()> firstTryWins;
    std::function<int()> longestWinStreak;
    std::function<int()> itemTutorialMask;
};

/// Counts the progress behind the achievements and reports it, each value once a sign-in. Nothing is queued while the
/// player is signed out: the next sign-in reports everything.
class AchievementService : public Tracked
{
public:
    AchievementService(AchievementCatalog catalog, IAchievementRepository& repository, IAchievementReporter& reporter,
                       AchievementInputs inputs);

    /// Acts as on a sign-in if the player is signed in already.
    void Start();

    const AchievementSaveData& Progress() const { return _data; }
    int Value(AchievementMetric metric) const;

    /// Call it once the new clear level is stored.
    void RecordStageClear(const StageClearFacts& facts);
    void RecordItemUsed(Core::DiruItemType item);
    void RecordDeliveryDay7Claimed();
    void RecordVadiruVidizWon();
    /// Only the first place counts.
    void RecordWeeklyRank(int rank);
    /// Only the last stage counts. They are numbered from 0.
    void RecordOtterRaceStageWon(int stage, int stageCount);
    void RecordCoralGardenTopReached();

    /// Whether the counts of hard levels cover all that are cleared.
    bool IsBackfilled() const { return _data.backfilled; }
    /// Counts up to so many more levels, and answers IsBackfilled.
    bool BackfillStep(int maxLevels);

    void SyncAll();
    /// Raises the counters that the games service knows to be higher, as after a reinstall, and reports everything.
    void ApplySeed(const std::vector<AchievementRemoteState>& remote);
    static int RemoteSteps(const AchievementDefinition& definition, const AchievementRemoteState& state);

private:
    int HighestCleared() const;
    int HasItem(Core::DiruItemType item) const;
    void CountOne(AchievementMetric metric);
    void Commit(AchievementSaveData next);
    void Report(std::span<const AchievementMetric> metrics);
    void EvaluateAndSend(const std::vector<AchievementDefinition>& definitions);
    void Send(const AchievementReport& report);
    void ForgetReport(const AchievementReport& report);
    void OnAuthenticated();

    const AchievementCatalog _catalog;
    IAchievementRepository& _repository;
    IAchievementReporter& _reporter;
    const AchievementInputs _inputs;
    AchievementSaveData _data;
    /// The steps last handed to the reporter, by key.
    std::map<std::string, int> _reported;
};
} // namespace Pourwell::Achievements
