/*
 * Connects the achievement service to the player record, the saves and the social manager, and
 * keeps it as one guarded instance. Record is the way in: it starts the service if needed, runs
 * the caller's action on it and then starts a backfill if one has become due. The backfill runs
 * beside the game, one step a frame, and ends when the levels are counted, a step throws or the
 * parts are gone.
 */
#include "events/achievements/achievement_runtime.h"

#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "engine/system/resources.h"
#include "engine/tasks/wait.h"
#include "events/achievements/guarded_parts.h"
#include "levels/sources/level_text_source.h"
#include "platform/social/social_manager.h"

#include <tuple>

namespace Pourwell::Achievements
{
using Platform::SocialManager;

namespace
{
/// Whether another outcome of the delivery week or of a live event was counted. Unlike the rest of the progress,
/// nothing can count these again, and the games service gives them back only to a player who was signed in.
bool CountsAnotherOutcome(const AchievementSaveData& before, const AchievementSaveData& after)
{
    const auto outcomes = [](const AchievementSaveData& data) {
        // These are references, so both records are compared without copying. An outcome counter
        // left out of this list would wait for the next ordinary save.
        return std::tie(data.deliveryDay7Claims, data.vadiruVidizWins, data.weeklyFirsts, data.otterChampions,
                        data.coralTops);
    };
    return outcomes(before) != outcomes(after);
}

class PlayerDataAchievementRepository final : public IAchievementRepository
{
public:
    AchievementSaveData Load() override { return PlayerData::Feature<Achievements::AchievementSaveData>(); }

    bool Save(const AchievementSaveData& data) override
    {
        // Must come before SetFeature, because Load reads the very record that is about to be
        // overwritten.
        const bool anotherOutcome = CountsAnotherOutcome(Load(), data);
        PlayerData::SetFeature<Achievements::AchievementSaveData>(data);
        // The claim or the event that brought an outcome has written its own record at once; the outcome follows it
        // now, so that a kill between the two writes cannot lose it. The rest waits for the next save.
        if (anotherOutcome)
            SaveController::Save(true);
        else
            SaveController::MarkAsSaveIsRequired();
        return true;
    }
};

// Passes reports on to SocialManager. For a key without an id it answers false itself, inside the
// call, so the service forgets the report and can try it again at a later evaluation.
class SocialAchievementReporter final : public IAchievementReporter, public Tracked
{
public:
    SocialAchievementReporter()
    {
        SocialManager::Authenticated.Add(this, [this] { Authenticated.Raise(); });
    }

    bool IsAvailable() const override { return SocialManager::IsSupported() && SocialManager::IsAuthenticated(); }

    void Unlock(const std::string& key, Done onComplete) override
    {
        if (SocialManager::HasAchievementId(key))
            SocialManager::UnlockAchievement(key, onComplete);
        else
            onComplete(false);
    }

    void SetStepsAtLeast(const std::string& key, int steps, int target, Done onComplete) override
    {
        if (SocialManager::HasAchievementId(key))
            SocialManager::SetAchievementStepsAtLeast(key, steps, target, onComplete);
        else
            onComplete(false);
    }

    void LoadProgress(OnLoaded onLoaded) override
    {
        using Loaded = std::vector<Platform::SocialAchievementState>;
        SocialManager::LoadAchievements([onLoaded](std::optional<Loaded> loaded) {
            std::vector<AchievementRemoteState> states;
            // A load without a result becomes an empty list, so the service still gets its answer
            // and can go on to send local progress.
            for (const Platform::SocialAchievementState& state : loaded.value_or(Loaded()))
                states.push_back({state.Key, state.PercentCompleted, state.Completed});
            onLoaded(states);
        });
    }
};

AchievementCatalog LoadCatalog()
{
    if (const auto asset = Resources::LoadSettings<AchievementCatalogSO>(AchievementCatalogSO::ResourcePath))
        return asset->Build();
    throw InvalidOperationError("Achievement catalog not found at Resources/Settings/AchievementCatalog.");
}

// The order of the members matters: the service keeps references to the repository and the
// reporter and reads difficulties through the probe, so it is made after them and destroyed before
// them. The captured pointer to this also means that a Parts must stay where it was built.
struct Parts
{
    PlayerDataAchievementRepository repository;
    SocialAchievementReporter reporter;
    Core::StageDifficultyProbe probe{Core::LevelTextSource().Reader()};
    AchievementService service{LoadCatalog(),
                               repository,
                               reporter,
                               {.difficulty = [this](int level) { return probe.Read(level); },
                                .clearLevel = PlayerData::ClearLevel,
                                .firstTryWins = PlayerData::FirstTryWins,
                                .longestWinStreak = PlayerData::LongestWinStreak,
                                .itemTutorialMask = PlayerData::DiruItemTutorialCompletedMask}};
    bool backfillRunning = false;
    // Stays set for the life of these parts, so a failing backfill is not started again by every
    // Record.
    bool backfillFaulted = false;
};

using Running = GuardedParts<Parts>;

// Holds the parts only weakly between frames, so they can be destroyed while it waits; it then
// ends at its next turn.
Task<> RunBackfillAsync(std::weak_ptr<Parts> watched)
{
    for (bool done = false; !done;)
    {
        // Waiting first keeps the counting out of the call that started it. At 16 levels a frame,
        // 40 uncounted levels take three frames: 16, 16 and 8.
        co_await Wait::NextFrame();
        const std::shared_ptr<Parts> parts = watched.lock();
        if (!parts)
            co_return;
        parts->backfillFaulted = !Guarded("[Achievements] Backfill failed; it resumes on next launch", [&] {
            done = parts->service.BackfillStep(AchievementRuntime::BackfillLevelsPerFrame);
        });
        // A step that throws leaves done false, so the fault has to end the loop.
        done = done || parts->backfillFaulted;
        // Cleared at the end because a later stage clear can make another backfill due.
        parts->backfillRunning = !done;
    }
}

void EnsureBackfill()
{
    const std::shared_ptr<Parts>& parts = Running::Get();
    if (!parts || parts->backfillRunning || parts->backfillFaulted || parts->service.IsBackfilled())
        return;
    // Set before the start, so that a further call before the first step does not start a second
    // loop.
    parts->backfillRunning = true;
    RunBackfillAsync(parts);
}
} // namespace

void AchievementRuntime::Initialize()
{
    // The service reads the record in its constructor, so it must not be built before the record
    // is loaded.
    if (!PlayerData::IsInitialized())
        return;
    Running::StartOnce("[Achievements] Initialization failed; achievements are disabled this session",
                       [](Parts& parts) {
                           parts.service.Start();
                           EnsureBackfill();
                       });
}

bool AchievementRuntime::IsAvailable()
{
    return Running::Get() != nullptr;
}

bool AchievementRuntime::IsBackfillRunning()
{
    return IsAvailable() && Running::Get()->backfillRunning;
}

void AchievementRuntime::Record(const std::function<void(AchievementService&)>& action)
{
    Guarded("[Achievements] Record failed", [&] {
        Initialize();
        if (IsAvailable())
            action(Running::Get()->service);
        // The action may have reopened the backfill, as RecordStageClear does when it finds a gap
        // in the counted levels.
        EnsureBackfill();
    });
}

std::optional<AchievementSaveData> AchievementRuntime::ReadProgress()
{
    Initialize();
    // The caller gets a copy, which later records do not change.
    return IsAvailable() ? std::optional(Running::Get()->service.Progress()) : std::nullopt;
}

void AchievementRuntime::ResetForDataReset()
{
    Running::Reset();
}
} // namespace Pourwell::Achievements
