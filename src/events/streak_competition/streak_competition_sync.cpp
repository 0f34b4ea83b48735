/*
 * Brings the saved competition record up to the present time inside one repository mutation.
 * Synchronize first repairs an attempt that came back without its rivals, then swaps in a fresh
 * record if the cycle has passed, then runs the deadlines and last makes a new offer. The order
 * matters, as each step reads the state the one before has left. What happened is gathered in the
 * outcome, and analytics events go out only after the mutation reports that it was stored.
 */
#include "events/streak_competition/streak_competition_participant_generator.h"
#include "events/streak_competition/streak_competition_service.h"

namespace Pourwell::StreakCompetition
{
namespace
{
using Expiration = StreakCompetitionExpirationKind;
using Generator = StreakCompetitionParticipantGenerator;
using Kind = StreakCompetitionPresentationKind;
using State = StreakCompetitionState;

// Relies on the order of the enumerators: every state declared from Ready through Completed counts
// as open, so adding or moving one changes the answer.
bool IsOpenState(State state)
{
    return state >= State::Ready && state <= State::Completed;
}

void UpgradeCounters(StreakCompetitionSaveData& data)
{
    // The exchange sets the flag and returns its old value, so the lines below run once per
    // record.
    if (std::exchange(data.analyticsCountersInitialized, true))
        return;
    data.attemptCount = std::max(data.attemptCount, data.hasParticipatedThisCycle ? 1 : 0);
    data.stageStartRecordedAttemptId = 0;
}

// Makes at most one transition per call. A finished cooldown returns nothing, since only a lapsed
// offer or attempt is an expiry.
std::optional<Expiration> RunTimers(StreakCompetitionSaveData& data, std::int64_t now)
{
    // A deadline of zero or less is unset and is never reached; one equal to now already counts.
    const auto isReached = [now](std::int64_t deadline) { return deadline > 0 && now >= deadline; };
    if (data.state == State::Cooldown && isReached(data.retryAvailableAt))
    {
        data.retryAvailableAt = 0;
        data.state = State::Ready;
        return std::nullopt;
    }
    const bool offerIsOver =
        data.state == State::Ready && !data.hasParticipatedThisCycle && isReached(data.offerExpiresAt);
    const bool attemptIsOver = data.state == State::Running && isReached(data.attemptExpiresAt);
    if (!offerIsOver && !attemptIsOver)
        return std::nullopt;
    data.state = State::Expired;
    data.pendingPresentation = {};
    return offerIsOver ? Expiration::Offer : Expiration::Attempt;
}
} // namespace

StreakCompetitionService::SyncOutcome StreakCompetitionService::Synchronize(std::int64_t now, bool mayOffer)
{
    SyncOutcome outcome;
    const bool stored = _repository.TryMutateAndSave([&](Data& data) {
        const Data before = data;
        RepairRestoredAttempt(data);
        if (!IsCurrent(data, now))
        {
            // A cycle id of 0 marks a record that had no cycle yet, so filling it is no change.
            // Both flags must be read before ForCycle replaces the record.
            outcome.CycleChanged = data.cycleId != 0;
            outcome.ShouldTrackCycleExpiry = outcome.CycleChanged && IsOpenState(data.state);
            data = Data::ForCycle(_schedule.GetCycleId(now), data);
        }
        UpgradeCounters(data);
        outcome.Expiration = RunTimers(data, now);
        outcome.Revealed = mayOffer && data.state == State::None;
        if (outcome.Revealed)
        {
            data.state = State::Ready;
            // Widening to 64 bits before multiplying keeps the hours-to-seconds product from
            // overflowing an int.
            data.offerExpiresAt =
                _schedule.ClampToCycle(now + std::int64_t{_config.OfferHours} * SecondsPerHour, data.cycleId);
        }
        return data != before;
    });

    if (stored && outcome.ShouldTrackCycleExpiry)
        StreakCompetitionAnalytics::Expire(Expiration::Cycle);
    if (stored && outcome.Expiration)
        StreakCompetitionAnalytics::Expire(*outcome.Expiration);
    if (stored && outcome.Revealed)
        StreakCompetitionAnalytics::Reveal();
    return outcome;
}

// The cloud save keeps only the record's numbers. The rivals follow from the seed, and a won or lost attempt needs its
// presentation back, since that is the only way on to the prize or the retry.
void StreakCompetitionService::RepairRestoredAttempt(Data& data) const
{
    if (data.state != State::Running && data.state != State::Completed && data.state != State::FailurePending)
        return;
    std::vector<int> lastFallen;
    if (data.participants.empty() && data.attemptSeed != 0)
    {
        Generator::Generate(data.attemptSeed, _config, _profileCatalog).CopyTo(data);
        // Replays the eliminations in order: with 3 wins and 5 targets it runs steps 1 to 3 on
        // targets 0 to 2. Only the last step's fallen are kept for the victory presentation.
        for (int step = 1; step <= std::min(data.winCount, CountOf(data.survivorTargets)); ++step)
            lastFallen = Generator::EliminateToTarget(data, data.survivorTargets[step - 1], step);
        data.pendingPresentation = {};
    }
    if (data.pendingPresentation.kind != Kind::None)
        return;
    if (data.state == State::Completed)
        data.pendingPresentation = {Kind::Victory, _config.MaxWins - 1, _config.MaxWins, lastFallen};
    else if (data.state == State::FailurePending)
        data.pendingPresentation = FailurePresentation(data);
}

// Roster members still alive come first, then other survivors fill the free places. With roster
// {4, 9, 2}, alive {1, 2, 4, 7} and room for five, the result is 4, 2, 1, 7. The binary search
// needs the alive indexes in ascending order.
StreakCompetitionPendingPresentation StreakCompetitionService::FailurePresentation(const Data& data)
{
    const std::vector<int> alive = Generator::AliveIndexes(data);
    std::vector<int> shown;
    for (const std::vector<int>* candidates : {&data.rosterIndexes, &alive})
    {
        for (const int index : *candidates)
        {
            const bool isNew = std::ranges::find(shown, index) == shown.end();
            if (CountOf(shown) < Generator::RosterSize && isNew && std::ranges::binary_search(alive, index))
                shown.push_back(index);
        }
    }
    return {Kind::Failure, data.winCount, SaturatingAdd(data.winCount, 1), shown};
}
} // namespace Pourwell::StreakCompetition
