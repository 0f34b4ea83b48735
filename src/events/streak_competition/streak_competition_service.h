#pragma once

#include "events/common/event_clock.h"
#include "events/streak_competition/streak_competition_analytics.h"
#include "events/streak_competition/streak_competition_profile_catalog.h"
#include "events/streak_competition/streak_competition_repository.h"
#include "events/streak_competition/streak_competition_snapshot.h"

namespace Pourwell::StreakCompetition
{
POURWELL_ENUM(StreakCompetitionEntryMode, Free, DoubleReward);

/// The daily competition: win so many stages in a row while simulated rivals drop out, and share a pool of gold with
/// those who are left. Every call first brings the record up to the clock. What happened stays pending until a screen
/// has shown it, and no stage counts meanwhile.
class StreakCompetitionService
{
public:
    using Result = StreakCompetitionCommandResult;

    /// Throws ArgumentError for an invalid configuration.
    StreakCompetitionService(StreakCompetitionConfig config, EventClock clock,
                             StreakCompetitionProfileCatalog profileCatalog, std::function<int()> clearLevel);

    static int NextAttemptSeed(int previousSeed, std::int64_t cycleId, std::int64_t now);

    const StreakCompetitionConfig& Config() const { return _config; }
    StreakCompetitionSnapshot Snapshot();
    /// How long an attempt started now would run: its hours, or less where the day's cycle ends sooner.
    std::int64_t AttemptSecondsFromNow() const;
    /// The only call that opens an offer.
    StreakCompetitionSnapshot SyncForLobby(int clearLevel);

    Result StartAttempt(StreakCompetitionEntryMode mode, StreakCompetitionEntryPoint entryPoint);
    /// expectedWinCount is the count that the stage was built with. Throws RangeError for an id below 1.
    Result RecordStageStarted(int expectedWinCount, std::int64_t stageAttemptId);
    Result RecordStageClear(int expectedWinCount, int level);
    Result RecordAttemptAbandoned(int level);
    Result ConfirmFailurePresentation();
    Result ClaimReward();

    /// For the reveal and the step only: the failure is confirmed, and the victory claimed.
    bool ConsumePendingPresentation(StreakCompetitionPresentationKind expected);
    bool MarkGuideCompleted() { return SetOnce(&StreakCompetitionSaveData::guideCompleted); }
    bool MarkRedDotSeen() { return SetOnce(&StreakCompetitionSaveData::redDotSeen); }

private:
    using Data = StreakCompetitionSaveData;
    using Reason = StreakCompetitionFailureReason;

    struct SyncOutcome
    {
        bool CycleChanged = false;
        bool ShouldTrackCycleExpiry = false;
        bool Revealed = false;
        std::optional<StreakCompetitionExpirationKind> Expiration;
    };

    // streak_competition_sync.cpp
    SyncOutcome Synchronize(std::int64_t now, bool mayOffer = false);
    void RepairRestoredAttempt(Data& data) const;
    static StreakCompetitionPendingPresentation FailurePresentation(const Data& data);

    /// Synchronises, and gives the reason to refuse a command that needs that state, or None.
    Reason Admit(std::int64_t now, StreakCompetitionState required);
    Reason AdmitStage(std::int64_t now, int expectedWinCount, std::optional<std::int64_t> stageAttemptId = {});
    bool IsCurrent(const Data& data, std::int64_t now) const { return data.cycleId == _schedule.GetCycleId(now); }
    bool IsInPlay(const Data& data, std::int64_t now) const
    {
        return IsCurrent(data, now) && now < data.attemptExpiresAt;
    }
    bool BeginAttempt(Data& data, std::int64_t now, bool doubled) const;
    bool Win(Data& data) const;
    bool SetOnce(bool Data::* flag);
    std::string CycleKey(std::int64_t now) const { return _schedule.FormatCycleId(_schedule.GetCycleId(now)); }
    StreakCompetitionSnapshot BuildSnapshot() const;
    Result Accept() const { return Result::Success(BuildSnapshot()); }
    Result Reject(Reason reason) const { return Result::Rejected(reason, BuildSnapshot()); }

    StreakCompetitionConfig _config;
    EventClock _clock;
    StreakCompetitionSchedule _schedule;
    PlayerDataStreakCompetitionRepository _repository;
    StreakCompetitionProfileCatalog _profileCatalog;
    std::function<int()> _clearLevel;
};
} // namespace Pourwell::StreakCompetition
