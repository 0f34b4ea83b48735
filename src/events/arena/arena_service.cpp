/*
 * Runs the player's weekly league: joining, assigning and clearing stages, settling the week and
 * claiming its reward. The entry points, apart from MarkGuideSeen, first go through Synchronize,
 * which brings the stored record up to the current season. They then work on a copy and save it
 * through Store. The state goes from NotJoined to Active, to ResultPending when the week ends, and
 * on to a new season or back to NotJoined when the reward is claimed. Analytics are sent only
 * after the save has succeeded.
 */
#include "events/arena/arena_service.h"

#include "analytics/game_event_tracker.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "events/arena/arena_rivals.h"
#include "server/time/legacy_boundary_migrations.h"

namespace Pourwell::Arena
{
using enum ArenaState;
using Refusal = ArenaFailureReason;

namespace
{
void Report(const std::string& eventName, const Analytics::GameEventTracker::Parameters& parameters)
{
    // The guard keeps a failure in analytics away from the command, whose result is already saved.
    const auto send = [&] { Analytics::GameEventTracker::Arena(eventName, parameters); };
    Guarded("[Arena] Analytics failed", send, LogLevel::Warning);
}

ArenaService::Repository OpenRepository(const ArenaConfig& config)
{
    const auto migration = Core::LegacyWeeklyBoundaryMigration::For(config.ResetDay, config.ResetHourUtc);
    return {"Arena", PlayerData::Feature<Arena::ArenaSaveData>,
            [migration](ArenaSaveData& record) { record.MigrateWeeklyBoundaries(migration); }};
}

/// Reaching the cutline opens the arena, and holds the main levels, for the rest of that season.
bool StandsOnCutline(const ArenaSaveData& record, std::int64_t season)
{
    // The first test rules out a record that has passed no cutline. The second holds through the
    // season in which the cutline was reached and fails once a later season begins.
    return record.passedCutline >= 1 && record.cutlineReachedSeasonId >= season;
}

double HoursInto(std::int64_t seasonId, std::int64_t now)
{
    // A moment before the season counts as 0 hours and one after its end as the full 168, so
    // rivals stop gaining medals at the end.
    return static_cast<double>(Clamp(now - seasonId, 0, ArenaSchedule::SeasonSeconds)) / SecondsPerHour;
}

void Idle(ArenaSaveData& record, std::int64_t season)
{
    record.state = NotJoined;
    // The season id never moves back, even if the clock does.
    record.seasonId = std::max(season, record.seasonId);
    record.bots.clear();
    // Carried rounds and medals, highRound, the loop position and hasJoined are left alone.
    // StartSeason depends on the carried values surviving this reset.
    record.rounds = 0;
    record.medals = 0;
    record.lastRank = 0;
    record.SetPendingReward({});
}

ArenaCompetitor CompetitorOf(const ArenaBotSaveData& bot)
{
    return {bot.userId, bot.nickname, bot.avatarId, bot.frameId, Leaderboard::CountryOf(bot.country)};
}
} // namespace

// The schedule and the repository read _config, not the parameter, which has been moved from by
// then. So _config must be declared before them in the class.
ArenaService::ArenaService(ArenaConfig config, ArenaLoopList loop, ArenaSources sources)
    : _config(std::move(config)), _loop(std::move(loop)), _sources(std::move(sources)),
      _schedule(_config.ResetDay, _config.ResetHourUtc), _repository(OpenRepository(_config))
{
}

ArenaSnapshot ArenaService::Snapshot() const
{
    const Moment moment = Synchronize();
    const ArenaSaveData& record = moment.record;
    // A record that has never been given a season shows the current one.
    const std::int64_t seasonId = record.seasonId < 1 ? moment.season : record.seasonId;
    const std::int64_t seasonEnd = ArenaSchedule::GetSeasonEnd(seasonId);
    int myRank = record.state == ResultPending ? record.lastRank : 0;
    if (record.state == Active)
    {
        const std::vector<ArenaRowSnapshot> board = BuildBoard(moment);
        // The dereference needs no check: for an active record BuildBoard puts in the player's own
        // row.
        myRank = std::ranges::find_if(board, &ArenaRowSnapshot::IsMe)->Rank;
    }
    return {.IsUnlocked = IsUnlocked(record, moment.season),
            .IsAvailable = IsAvailable(record, moment.season),
            .State = record.state,
            .HasJoined = record.hasJoined,
            .GuideSeen = record.guideSeen,
            .SeasonId = seasonId,
            .SeasonEndUnix = seasonEnd,
            .RemainingSeconds = record.state == ResultPending ? 0 : std::max<std::int64_t>(0, seasonEnd - moment.now),
            .Rounds = record.rounds,
            .Medals = record.medals,
            .HighRound = record.highRound,
            .MyRank = myRank,
            .LastRank = record.lastRank,
            .PendingReward = record.PendingReward(),
            .CarriedRounds = record.carriedRounds,
            .CarriedMedals = record.carriedMedals,
            .CurrentLevelIndex = _loop.IsEmpty() ? 0 : _loop.At(record.loopIndex).LevelIndex,
            .LoopIndex = _loop.Wrap(record.loopIndex),
            .Lap = record.lap,
            .LoopCount = _loop.Count()};
}

std::vector<ArenaRowSnapshot> ArenaService::GetBoard() const
{
    return BuildBoard(Synchronize());
}

int ArenaService::MainStageCap() const
{
    const auto [record, now, season] = Synchronize();
    // With a cutline of 50, a player who reached it this season is held at 50 until the season
    // ends.
    if (StandsOnCutline(record, season))
        return record.passedCutline;
    const int cutline = _loop.Cutline();
    // A player below the cutline is capped at it in advance. The equal case matters when the save
    // in Synchronize failed and the record does not yet show the cutline as passed. Beyond it
    // there is no cap.
    return record.passedCutline < cutline && _sources.clearLevel() <= cutline ? cutline : 0;
}

ArenaCommandResult ArenaService::Join() const
{
    auto [record, now, season] = Synchronize();
    if (!IsUnlocked(record, season))
        return ArenaCommandResult::Fail(Refusal::Locked);
    if (_loop.IsEmpty())
        return ArenaCommandResult::Fail(Refusal::Unavailable);
    // Synchronize has already settled a season that ended, so an old active season shows up here
    // as ResultPending.
    if (record.state != NotJoined)
        return ArenaCommandResult::Fail(record.state == Active ? Refusal::AlreadyJoined : Refusal::ResultPending);

    StartSeason(record, season);
    const ArenaCommandResult result = Store(record);
    if (result.Succeeded)
        ReportSeasonStart(season);
    return result;
}

ArenaStageResult ArenaService::AssignStage() const
{
    const auto [record, now, season] = Synchronize();
    // A pending result blocks new stages until it is claimed, whether or not the arena is
    // unlocked.
    if (record.state == ResultPending)
        return ArenaStageResult::Fail(Refusal::ResultPending);
    if (!IsUnlocked(record, season))
        return ArenaStageResult::Fail(Refusal::Locked);
    if (record.state == NotJoined)
        return ArenaStageResult::Fail(Refusal::NotJoined);
    if (_loop.IsEmpty())
        return ArenaStageResult::Fail(Refusal::Unavailable);
    // Assigning does not move the position, so repeated calls return the same stage until
    // RecordClear or SkipStage moves on.
    return ArenaStageResult::Ok(_loop.At(record.loopIndex), _loop.Wrap(record.loopIndex), record.lap);
}

ArenaCommandResult ArenaService::RecordClear(int levelIndex) const
{
    Analytics::GameEventTracker::Parameters report;
    const ArenaCommandResult result = LeaveStage(levelIndex, "Clear", [&](ArenaSaveData& record) {
        // LeaveStage calls this before it advances the position, so At still gives the stage that
        // was just cleared.
        const int gained = _loop.At(record.loopIndex).Cups;
        // A clear that arrives after the week was settled goes to the carried counters, because
        // the settled result must not change. If 2 rounds are already carried, it makes 3, and
        // rounds stays as it was.
        int& rounds = record.state == Active ? record.rounds : record.carriedRounds;
        int& medals = record.state == Active ? record.medals : record.carriedMedals;
        rounds = SaturatingAdd(rounds, 1);
        medals = SaturatingAdd(medals, gained);
        record.highRound = std::max(record.highRound, record.rounds);
        // Filled in here, where the totals are known, but sent below only if the save succeeds.
        report = {{"round", rounds}, {"medals_gained", gained}, {"medals_total", medals}, {"stage_id", levelIndex}};
    });
    if (result.Succeeded)
        Report("te_arena_clear", report);
    return result;
}

ArenaCommandResult ArenaService::SkipStage(int levelIndex) const
{
    // Moves to the next stage without touching rounds or medals; a skip can still complete a lap.
    return LeaveStage(levelIndex, "Skip", [](ArenaSaveData&) {});
}

ArenaCommandResult ArenaService::Claim() const
{
    auto [record, now, season] = Synchronize();
    if (record.state != ResultPending)
        return ArenaCommandResult::Fail(Refusal::NothingToClaim);

    // Rank and reward are copied first, because StartSeason and Idle both erase them from the
    // record.
    const int rank = record.lastRank;
    const Reward reward = record.PendingReward();
    // A player who may still play goes straight into the current season, with no separate Join.
    // Seasons missed while the reward waited are passed over.
    if (IsAvailable(record, season))
        StartSeason(record, season);
    else
        Idle(record, season);
    // The reward and the record without it go into one repository call, so the payout is not a
    // separate save from the removal of the claim.
    const ArenaCommandResult result = Store(record, reward);
    if (!result.Succeeded)
        return result;

    Report("te_arena_claim", {{"rank", rank}, {"gold", reward.Gold}});
    if (record.state == Active)
        ReportSeasonStart(record.seasonId);
    return result;
}

bool ArenaService::MarkGuideSeen() const
{
    // The change reports true only when the flag was still unset. The answer is then read from the
    // repository, so it reflects the stored flag.
    _repository.TryMutateAndSave([](ArenaSaveData& record) { return !std::exchange(record.guideSeen, true); });
    return _repository.Read().guideSeen;
}

ArenaService::Moment ArenaService::Synchronize() const
{
    const std::int64_t now = NowUnix();
    const std::int64_t season = _schedule.GetSeasonId(now);
    const ArenaSaveData before = _repository.Read();
    ArenaSaveData after = before;
    // The changes are made to a copy, so an up-to-date record costs a comparison and no save.
    CatchUp(after, season);
    if (after == before)
        return {before, now, season};
    if (!Store(after).Succeeded)
    {
        Log::Warning("[Arena] Synchronize save failed; will retry on next access.");
        // Callers get the old record when the save fails, so they do not act on a settlement or a
        // roster that was not stored. The next access tries again.
        return {before, now, season};
    }

    // The two transitions are told apart by comparing the states before and after, so each is
    // reported by the call that saved it.
    if (before.state == Active && after.state == ResultPending)
        Report("te_arena_settle", {{"rank", after.lastRank}, {"medals", after.medals}, {"rounds", after.rounds}});
    if (before.state == NotJoined && after.state == Active)
        ReportSeasonStart(after.seasonId);
    return {_repository.Read(), now, season};
}

void ArenaService::CatchUp(ArenaSaveData& record, std::int64_t season) const
{
    // Must come first: passing the cutline can unlock the arena, which IsAvailable checks further
    // down.
    PassCutline(record, season);
    if (record.state == Active)
    {
        // The cloud save does not carry the rivals.
        if (record.bots.empty())
            record.bots = _sources.createRoster(record.rngSeed);
        // The rivals are restored before this point, since settling against an empty roster would
        // always give rank 1. A record in ResultPending is not touched here, however many weeks
        // pass, until Claim.
        if (record.seasonId < season)
            Settle(record);
    }
    else if (record.state == NotJoined)
    {
        record.seasonId = std::max(record.seasonId, season);
        // A player who has joined once enters later seasons automatically.
        if (record.hasJoined && IsAvailable(record, season))
            StartSeason(record, season);
    }
}

void ArenaService::PassCutline(ArenaSaveData& record, std::int64_t season) const
{
    const int cutline = _loop.Cutline();
    // With no cutline the first test is true at once, since passedCutline is never below 0. An
    // already passed cutline is not recorded twice, but a later and higher one is.
    if (record.passedCutline >= cutline || _sources.clearLevel() < cutline)
        return;
    record.passedCutline = cutline;
    // Only standing exactly on the cutline opens the arena and holds the player. With a cutline of
    // 50, clear level 50 stores the season, while 51 just marks the cutline as passed.
    if (_sources.clearLevel() == cutline)
        record.cutlineReachedSeasonId = season;
}

bool ArenaService::IsUnlocked(const ArenaSaveData& record, std::int64_t season) const
{
    return _sources.isMainCompleted() || StandsOnCutline(record, season);
}

bool ArenaService::IsAvailable(const ArenaSaveData& record, std::int64_t season) const
{
    return !_loop.IsEmpty() && IsUnlocked(record, season);
}

void ArenaService::StartSeason(ArenaSaveData& record, std::int64_t season) const
{
    // Idle has to run before the rest, because it resets the state, rivals, rounds and medals that
    // are filled in below.
    Idle(record, season);
    record.state = Active;
    record.hasJoined = true;
    // The id is taken once and then kept, so tie-breaks use the same id even if the player's
    // current one changes.
    if (record.myUserId.empty())
        record.myUserId = _sources.me().UserId;
    // The seed is stored with the record so that CatchUp can draw the same rivals again if they
    // are missing.
    record.rngSeed = _sources.newSeed();
    record.bots = _sources.createRoster(record.rngSeed);
    // Taking the carried values also zeroes them, so they count in one season only. With 2 rounds
    // and 5 medals carried, the new season starts at 2 and 5.
    record.rounds = std::exchange(record.carriedRounds, 0);
    record.medals = std::exchange(record.carriedMedals, 0);
    record.highRound = std::max(record.highRound, record.rounds);
}

void ArenaService::Settle(ArenaSaveData& record) const
{
    // Measured at the season's end and not at the current time, so settling weeks late gives the
    // same medals as settling at once.
    const double wholeWeek = HoursInto(record.seasonId, ArenaSchedule::GetSeasonEnd(record.seasonId));
    std::vector<std::pair<int, std::string>> rivals;
    for (ArenaBotSaveData& bot : record.bots)
    {
        // The final medals are stored in the rivals, and the board reads them from there while the
        // result is pending.
        bot.finalMedals = ArenaBotMedals::MedalsAt(bot, wholeWeek, _config);
        rivals.emplace_back(bot.finalMedals, bot.userId);
    }
    record.lastRank = ArenaRanking::RankOf(record.medals, record.myUserId, rivals);
    record.SetPendingReward(_config.RewardForRank(record.lastRank));
    record.state = ResultPending;
}

ArenaCommandResult ArenaService::LeaveStage(int levelIndex, std::string_view action,
                                            const std::function<void(ArenaSaveData&)>& change) const
{
    ArenaSaveData record = Synchronize().record;
    // A pending result is not refused, so a stage begun before the week ended can still be cleared
    // or skipped.
    if (record.state == NotJoined)
        return ArenaCommandResult::Fail(Refusal::NotJoined);
    if (_loop.IsEmpty())
        return ArenaCommandResult::Fail(Refusal::Unavailable);
    const int position = _loop.Wrap(record.loopIndex);
    // The caller must name the stage that the record points at. This also rejects a second report
    // of the same clear, unless the next stage uses the same level.
    if (const int assigned = _loop.At(position).LevelIndex; levelIndex != assigned)
    {
        Log::Error("[Arena] {0} for level {1} does not match loop position {2} (level {3}).", action, levelIndex,
                   position, assigned);
        return ArenaCommandResult::Fail(Refusal::StageMismatch);
    }

    // The change runs on the old position, and the position moves afterwards; both go into the
    // same save.
    change(record);
    // In a list of 5, leaving position 4 wraps to 0 and starts the next lap. In a list of one
    // stage, each clear or skip starts a lap.
    record.loopIndex = _loop.Wrap(position + 1);
    if (record.loopIndex == 0)
        record.lap = SaturatingAdd(record.lap, 1);
    return Store(record);
}

ArenaCommandResult ArenaService::Store(const ArenaSaveData& record, const Reward& reward) const
{
    // Replaces the whole stored record with the caller's copy, so that copy must come from a
    // recent Synchronize.
    const bool saved = _repository.TryClaimAndSave(reward, [&record](ArenaSaveData& stored) {
        stored = record;
        return true;
    });
    return saved ? ArenaCommandResult::Ok() : ArenaCommandResult::Fail(Refusal::SaveFailed);
}

std::vector<ArenaRowSnapshot> ArenaService::BuildBoard(const Moment& moment) const
{
    const ArenaSaveData& record = moment.record;
    if (record.state == NotJoined)
        return {};
    ArenaCompetitor me = _sources.me();
    // Rows are compared by the id in the record, as in Settle, even if the player's current id is
    // another one.
    me.UserId = record.myUserId;
    // Rivals of a finished season are not drawn again, so without them the board is the player's
    // own row, with the stored rank and reward.
    if (record.state == ResultPending && record.bots.empty())
        return {{me, record.medals, true, std::max(1, record.lastRank), record.PendingReward()}};

    std::vector<ArenaRowSnapshot> rows{{me, record.medals, true}};
    const double hours = HoursInto(record.seasonId, moment.now);
    for (const ArenaBotSaveData& bot : record.bots)
    {
        // An active season computes live medals for this moment, while a settled one shows the
        // stored final medals.
        const int medals = record.state == Active ? ArenaBotMedals::MedalsAt(bot, hours, _config) : bot.finalMedals;
        rows.push_back({CompetitorOf(bot), medals});
    }
    // Uses the same rule as RankOf, so the rank shown here agrees with the one Settle stores. The
    // player's row was added first, and the stable sort keeps it ahead of a row with equal medals
    // and an equal id.
    std::ranges::stable_sort(rows, [](const ArenaRowSnapshot& left, const ArenaRowSnapshot& right) {
        return ArenaRanking::Compare(left.Medals, left.UserId, right.Medals, right.UserId) < 0;
    });
    for (int rank = 1; rank <= CountOf(rows); ++rank)
    {
        // Ranks follow the sorted positions from 1 and are never shared, because equal medals are
        // already split by id.
        rows[rank - 1].Rank = rank;
        rows[rank - 1].Reward = _config.RewardForRank(rank);
    }
    return rows;
}

void ArenaService::ReportSeasonStart(std::int64_t season) const
{
    // Reports the season's running number and not its start time.
    Report("te_arena_join", {{"season_index", _schedule.GetSeasonIndex(season)}});
}
} // namespace Pourwell::Arena
