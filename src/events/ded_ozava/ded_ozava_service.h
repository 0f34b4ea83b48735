#pragma once

#include "events/common/event_clock.h"
#include "events/common/save_repository.h"
#include "events/ded_ozava/ded_ozava_analytics.h"
#include "events/ded_ozava/ded_ozava_bot.h"
#include "events/ded_ozava/ded_ozava_pace.h"
#include "events/ded_ozava/ded_ozava_presence.h"
#include "events/ded_ozava/ded_ozava_snapshot.h"

namespace Pourwell::DedOzava
{
/// The weekly fishing race: ten rounds against a simulated opponent, each won by whoever first has its target of fish.
/// Every operation first brings the record up to now, which is also when the opponent moves.
class DedOzavaService
{
public:
    using Repository = SaveRepository<DedOzavaSaveData>;

    struct Sources
    {
        EventClock clock;
        /// The main level that the player plays next.
        std::function<int()> currentLevel;
        std::function<std::string()> userNickname;
        DedOzavaP50Table p50;
        DedOzavaBotLooks looks;
        /// It outlasts the service.
        std::shared_ptr<DedOzavaPresence> presence;
    };

    DedOzavaService(DedOzavaConfig config, Sources sources);
    DedOzavaService(const DedOzavaService&) = delete;
    DedOzavaService& operator=(const DedOzavaService&) = delete;

    static Repository MakeRepository(const DedOzavaConfig& config);

    const DedOzavaConfig& Config() const { return _config; }
    const DedOzavaSchedule& Schedule() const { return _schedule; }
    std::int64_t Now() const { return _sources.clock.NowUnix(); }
    DedOzavaSnapshot Snapshot();

    DedOzavaCommandResult StartRound();
    DedOzavaCommandResult RecordRoundStageClear(int fish);
    DedOzavaCommandResult RecordRoundStageGiveUp();
    DedOzavaCommandResult AcknowledgeResult();
    DedOzavaCommandResult ClaimMilestone(int milestoneIndex);

    void NotifyStageStarted(int level);
    void NotifyStageEnded();
    void NotifyForeground(bool foreground);

    /// These three answer true only for the call that set the flag and saved it.
    bool CompleteGuide() { return SetFlag(&DedOzavaSaveData::guideCompleted); }
    bool MarkIntroShown() { return SetFlag(&DedOzavaSaveData::introShown); }
    bool MarkRedDotSeen() { return SetFlag(&DedOzavaSaveData::redDotSeen); }

private:
    bool IsUnlocked() const;
    int BotLevel() const;
    DedOzavaSnapshot BuildSnapshot() const;
    DedOzavaCommandResult Result(DedOzavaFailureReason failure) const
    {
        return {failure == DedOzavaFailureReason::None, failure, BuildSnapshot()};
    }
    DedOzavaCommandResult SavedResult(bool saved) const;
    /// Why no stage counts now, if that is so.
    std::optional<DedOzavaFailureReason> RefusalOfStage() const;

    /// Returns the time that it has brought the record to.
    std::int64_t Synchronize();
    void TurnCycle(std::int64_t cycleId);
    void OpenCycle();
    void CloseCycle();
    void AdvanceOpponent(std::int64_t now);
    void BeginRound(DedOzavaSaveData& data, std::int64_t now) const;
    void EndRound(DedOzavaSaveData& data, DedOzavaRoundResult result) const;
    bool SetFlag(bool DedOzavaSaveData::* flag);

    DedOzavaConfig _config;
    Sources _sources;
    DedOzavaSchedule _schedule;
    Repository _repository;
    DedOzavaAnalytics _analytics{_config, _schedule};
};
} // namespace Pourwell::DedOzava
