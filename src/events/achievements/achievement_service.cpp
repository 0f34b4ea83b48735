/*
 * Counts achievement progress and reports what it has reached. A recording method changes a copy
 * of _data, Commit saves the copy and adopts it if that worked, and the metrics concerned are then
 * evaluated and sent. Clear level and win counts are read from the inputs at each evaluation,
 * while the other values live in _data. Hard levels are counted one by one in level order, at the
 * clear or later by BackfillStep. A sign-in loads the remote progress, raises the local counters
 * to it and sends everything that is due.
 */
#include "events/achievements/achievement_service.h"

#include "base/log.h"
#include "base/numbers.h"

namespace Pourwell::Achievements
{
using Core::DiruItemType;
using Core::StageDifficulty;
using enum AchievementMetric;

namespace
{
constexpr double FullPercent = 100.0;
/// Makes a percentage that the service has rounded down still give its step.
constexpr double StepTolerance = 0.000001;

constexpr std::array ClearMetrics{ClearLevel,     FirstTryWins, LongestWinStreak,
                                  NoAssistClears, HardClears,   VeryHardClears};

// An item missing here still gets its bit in the mask, but its use reports nothing.
const std::map<DiruItemType, AchievementMetric> ItemMetrics{
    {DiruItemType::FreezeTimer, UsedFreeze}, {DiruItemType::Split, UsedWand}, {DiruItemType::FocusedFill, UsedShovel}};

/// The counters that cannot be worked out again, so that the games service may raise them.
const std::map<AchievementMetric, int AchievementSaveData::*> SeededCounters{
    {NoAssistClears, &AchievementSaveData::noAssistClears},
    {DeliveryDay7Claims, &AchievementSaveData::deliveryDay7Claims},
    {VadiruVidizWins, &AchievementSaveData::vadiruVidizWins},
    {WeeklyFirsts, &AchievementSaveData::weeklyFirsts},
    {OtterChampions, &AchievementSaveData::otterChampions},
    {CoralTops, &AchievementSaveData::coralTops}};

// Counts the level just after the scanned mark, so the caller must pass that level's difficulty.
// The mark moves with the counts, which keeps a level from being counted twice.
void CountNextLevel(AchievementSaveData& data, StageDifficulty difficulty)
{
    data.hardClears = SaturatingAdd(data.hardClears, difficulty == StageDifficulty::Hard ? 1 : 0);
    data.veryHardClears = SaturatingAdd(data.veryHardClears, difficulty == StageDifficulty::VeryHard ? 1 : 0);
    ++data.difficultyScannedThrough;
}
} // namespace

int AchievementItemBits::Of(DiruItemType item)
{
    // The item with value 1 gets bit 1, and the one with value 3 gets 4; an item that is not real
    // gets none. The mask is saved, so renumbering the items would change what old saves mean.
    return Core::DiruItemTypes::IsReal(item) ? 1 << (static_cast<int>(item) - 1) : 0;
}

AchievementService::AchievementService(AchievementCatalog catalog, IAchievementRepository& repository,
                                       IAchievementReporter& reporter, AchievementInputs inputs)
    : _catalog(std::move(catalog)), _repository(repository), _reporter(reporter), _inputs(std::move(inputs)),
      _data(repository.Load())
{
    _data.Normalize();
    // A mark that differs from the highest cleared level means that the counts do not fit the
    // player record, so the backfill has to run again.
    if (_data.difficultyScannedThrough != HighestCleared())
        _data.backfilled = false;
    _reporter.Authenticated.Add(this, &AchievementService::OnAuthenticated);
}

void AchievementService::Start()
{
    // The player may have signed in before the constructor subscribed, and no event would then
    // follow.
    if (_reporter.IsAvailable())
        OnAuthenticated();
}

int AchievementService::Value(AchievementMetric metric) const
{
    switch (metric)
    {
    case ClearLevel:
        return _inputs.clearLevel();
    case FirstTryWins:
        return _inputs.firstTryWins();
    case LongestWinStreak:
        return _inputs.longestWinStreak();
    case HardClears:
        return _data.hardClears;
    case VeryHardClears:
        return _data.veryHardClears;
    case UsedFreeze:
        return HasItem(DiruItemType::FreezeTimer);
    case UsedWand:
        return HasItem(DiruItemType::Split);
    case UsedShovel:
        return HasItem(DiruItemType::FocusedFill);
    default:
        return SeededCounters.contains(metric) ? _data.*SeededCounters.at(metric) : 0;
    }
}

void AchievementService::RecordStageClear(const StageClearFacts& facts)
{
    // Comes from the player record and not from the facts, so the record must already hold this
    // clear.
    const int through = HighestCleared();
    AchievementSaveData next = _data;
    if (!facts.UsedItem && !facts.Continued)
        next.noAssistClears = SaturatingAdd(next.noAssistClears, 1);
    next.blocksFilled = SaturatingAdd(next.blocksFilled, std::max(0, facts.FilledBlocks));

    // With levels counted through 41, clearing 42 gives a difference of 1 and is counted at once.
    // A replay leaves the two equal and counts no difficulty. Any other gap is left to the
    // backfill by clearing the flag.
    if (next.backfilled && through - next.difficultyScannedThrough == 1)
        CountNextLevel(next, through == facts.LevelIndex ? facts.Difficulty : _inputs.difficulty(through));
    else if (through != next.difficultyScannedThrough)
        next.backfilled = false;
    Commit(next);
    Report(ClearMetrics);
}

void AchievementService::RecordItemUsed(DiruItemType item)
{
    AchievementSaveData next = _data;
    next.usedItemMask |= AchievementItemBits::Of(item);
    // Nothing is saved or reported when the item was used before or has no bit.
    if (next == _data)
        return;
    Commit(next);
    if (ItemMetrics.contains(item))
        Report(std::array{ItemMetrics.at(item)});
}

void AchievementService::RecordDeliveryDay7Claimed()
{
    CountOne(DeliveryDay7Claims);
}

void AchievementService::RecordVadiruVidizWon()
{
    CountOne(VadiruVidizWins);
}

void AchievementService::RecordWeeklyRank(int rank)
{
    if (rank == 1)
        CountOne(WeeklyFirsts);
}

void AchievementService::RecordOtterRaceStageWon(int stage, int stageCount)
{
    // Stages count from 0: of 5 stages, only winning stage 4 counts.
    if (stageCount > 0 && stage == stageCount - 1)
        CountOne(OtterChampions);
}

void AchievementService::RecordCoralGardenTopReached()
{
    CountOne(CoralTops);
}

bool AchievementService::BackfillStep(int maxLevels)
{
    if (_data.backfilled)
        return true;
    if (maxLevels < 1)
        throw RangeError("maxLevels must be at least 1.");

    const int through = HighestCleared();
    AchievementSaveData next = _data;
    // Tutorial bits count as used items, so both masks must number the items alike. A negative
    // mask adds nothing.
    next.usedItemMask |= std::max(0, _inputs.itemTutorialMask());
    // The player record has gone back below the mark. Single levels cannot be taken out of the
    // counts, so counting restarts at level 1.
    if (through < next.difficultyScannedThrough)
        next.hardClears = next.veryHardClears = next.difficultyScannedThrough = 0;
    // The mark is saved after each step, so an interrupted backfill goes on from it: from 20, with
    // 50 levels cleared and 16 a step, it reaches 36 and then 50.
    for (int counted = 0; counted < maxLevels && next.difficultyScannedThrough < through; ++counted)
        CountNextLevel(next, _inputs.difficulty(next.difficultyScannedThrough + 1));
    next.backfilled = next.difficultyScannedThrough == through;

    Commit(next);
    // Asks _data and not next, because after a failed save the old progress stands and the step
    // has to be repeated.
    if (_data.backfilled)
        SyncAll();
    return _data.backfilled;
}

void AchievementService::SyncAll()
{
    EvaluateAndSend(_catalog.All());
}

void AchievementService::ApplySeed(const std::vector<AchievementRemoteState>& remote)
{
    std::map<std::string, AchievementRemoteState> states;
    for (const AchievementRemoteState& state : remote)
        states[state.Key] = state;

    AchievementSaveData next = _data;
    for (const auto& [metric, counter] : SeededCounters)
    {
        // Only ever raises: for an incremental target of 10, a local 7 stays 7 against a remote 50
        // percent and becomes 9 against 90 percent.
        for (const AchievementDefinition& definition : _catalog.For(metric))
            next.*counter = std::max(next.*counter, RemoteSteps(definition, states[definition.Key]));
    }
    if (next != _data)
        Commit(next);
    // Needed even when the seed changed nothing, since local progress may be ahead of the remote
    // one.
    SyncAll();
}

int AchievementService::RemoteSteps(const AchievementDefinition& definition, const AchievementRemoteState& state)
{
    if (state.Completed)
        return definition.Target;
    if (definition.Kind == AchievementKind::Standard)
        return 0;
    // For a target of 3, a remote 66.66666 percent gives 1.9999998, which the tolerance lifts over
    // 2 before rounding down. A true 50 percent is 1.5 and stays 1 step.
    return FloorToInt(Clamp(state.PercentCompleted, 0.0, FullPercent) * definition.Target / FullPercent +
                      StepTolerance);
}

int AchievementService::HighestCleared() const
{
    return std::max(0, _inputs.clearLevel());
}

int AchievementService::HasItem(DiruItemType item) const
{
    return (_data.usedItemMask & AchievementItemBits::Of(item)) != 0 ? 1 : 0;
}

void AchievementService::CountOne(AchievementMetric metric)
{
    AchievementSaveData next = _data;
    // The metric must be one of SeededCounters, otherwise at throws. The reference points into
    // next, so _data is untouched until Commit.
    int& counter = next.*SeededCounters.at(metric);
    counter = SaturatingAdd(counter, 1);
    Commit(next);
    Report(std::array{metric});
}

// Replaces _data only after a successful save, so an evaluation that follows a failed one still
// uses the old progress.
void AchievementService::Commit(AchievementSaveData next)
{
    next.Normalize();
    if (_repository.Save(next))
        _data = next;
    else
        Log::Warning("[Achievements] Progress save failed; keeping previous progress.");
}

void AchievementService::Report(std::span<const AchievementMetric> metrics)
{
    for (const AchievementMetric metric : metrics)
        EvaluateAndSend(_catalog.For(metric));
}

void AchievementService::EvaluateAndSend(const std::vector<AchievementDefinition>& definitions)
{
    // Nothing is marked as reported here, so what is skipped now goes out with the sync after
    // sign-in.
    if (!_reporter.IsAvailable())
        return;
    for (const AchievementReport& report :
         AchievementEvaluator::Evaluate(definitions, std::bind_front(&AchievementService::Value, this)))
        Send(report);
}

void AchievementService::Send(const AchievementReport& report)
{
    // An unknown key reads as 0, and a report has at least 1 step, so the first one passes. After
    // 5 steps were sent, 4 or 5 is dropped and 6 goes out.
    if (_reported[report.Key] >= report.Steps)
        return;
    // Marked before the call because the reporter may answer inside it, and a failure must find
    // the entry it has to erase.
    _reported[report.Key] = report.Steps;

    // The answer may also come after Send has returned, so the report is copied and the service's
    // lifetime is checked before it is touched.
    const auto done = [this, life = WatchLifetime(), report](bool ok) {
        if (!ok && life.IsAlive())
            ForgetReport(report);
    };
    const bool handedOver = Guarded("[Achievements] Report failed", [&] {
        if (report.IsUnlock)
            _reporter.Unlock(report.Key, done);
        else
            _reporter.SetStepsAtLeast(report.Key, report.Steps, report.Target, done);
    });
    if (!handedOver)
        ForgetReport(report);
}

void AchievementService::ForgetReport(const AchievementReport& report)
{
    // Erases only its own mark: if 5 steps fail after 6 were sent, the 6 stays.
    if (_reported[report.Key] == report.Steps)
        _reported.erase(report.Key);
}

void AchievementService::OnAuthenticated()
{
    const auto onLoaded = [this, life = WatchLifetime()](const std::vector<AchievementRemoteState>& states) {
        if (!life.IsAlive())
            return;
        // Has to come before ApplySeed, whose sync would otherwise skip everything reported before
        // this sign-in.
        _reported.clear();
        Guarded("[Achievements] Sync failed", [&] { ApplySeed(states); });
    };
    Guarded("[Achievements] Loading the progress failed", [&] { _reporter.LoadProgress(onLoaded); });
}
} // namespace Pourwell::Achievements
