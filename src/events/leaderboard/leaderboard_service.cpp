/*
 * Runs the weekly room as a stored state that goes from NotJoined to Active to ResultPending, and
 * back to Active on a claim. Public calls begin with Synchronize, which plays the bots from
 * lastActiveUnix up to the clock and settles a finished week, so the record must be read after it,
 * not before. The seed and counter are stored with the bots, and each simulation goes on where the
 * last one stopped. The world and country boards are separate from the room and are scanned when
 * they are asked for.
 */
#include "events/leaderboard/leaderboard_service.h"

#include "analytics/game_event_tracker.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "base/numbers.h"
#include "events/achievements/achievement_runtime.h"
#include "events/leaderboard/leaderboard_weekly_bots.h"
#include "server/time/legacy_boundary_migrations.h"

namespace Pourwell::Leaderboard
{
namespace
{
using Reason = LeaderboardFailureReason;
using State = LeaderboardState;

// Events are sent after the matching save, so a failure here is logged as a warning and leaves the
// outcome as it is.
void Track(const std::string& eventName, const Analytics::GameEventTracker::Parameters& parameters)
{
    const auto send = [&] { Analytics::GameEventTracker::Leaderboard(eventName, parameters); };
    Guarded("[Leaderboard] Analytics failed", send, LogLevel::Warning);
}

void ReportSettlement(int rank, int score)
{
    Track("te_leaderboard_cycle_settle", {{"rank", rank}, {"score", score}});
    Achievements::AchievementRuntime::Record([rank](auto& achievements) { achievements.RecordWeeklyRank(rank); });
}

// With 12 points against bots at 15, 12 and 9 the rank is 2, or 3 if the bot at 12 has the smaller
// id.
int WeeklyRank(const LeaderboardSaveData& data)
{
    return LeaderboardRanking::RankOf(data.myScore, data.myUserId, data.bots);
}
} // namespace

SaveRepository<LeaderboardSaveData> MakeLeaderboardRepository()
{
    const auto migration = Core::LegacyWeeklyBoundaryMigration::For(LeaderboardSchedule::DefaultResetDay,
                                                                    LeaderboardSchedule::DefaultResetHourUtc);
    // The migration is copied into the closure, which outlives this function.
    return {"Leaderboard", PlayerData::Feature<Leaderboard::LeaderboardSaveData>,
            [migration](LeaderboardSaveData& data) { data.MigrateWeeklyBoundaries(migration); }};
}

LeaderboardService::LeaderboardService(const LeaderboardWorld& world, EventClock clock,
                                       std::function<LeaderboardPlayer()> player, LeaderboardCountry myCountry,
                                       std::function<int()> seedSource)
    : _world(world), _clock(std::move(clock)), _player(std::move(player)), _myCountry(myCountry),
      _seedSource(std::move(seedSource)), _worldBoard(world.pool, world.config.DisplayCount, std::nullopt),
      _countryBoard(world.pool, world.config.DisplayCount, myCountry)
{
}

LeaderboardSnapshot LeaderboardService::Snapshot()
{
    Synchronize();
    return BuildSnapshot();
}

std::vector<LeaderboardRowSnapshot> LeaderboardService::GetBoard(LeaderboardBoard board)
{
    Synchronize();
    const Data data = _repository.Read();
    if (board == LeaderboardBoard::Weekly)
        return WeeklyRows(data);
    return Scanned(board == LeaderboardBoard::Country ? _countryBoard : _worldBoard).Rows(MyRow(data));
}

LeaderboardCommandResult LeaderboardService::Join()
{
    Synchronize();
    if (_player().clearLevel < _world.config.UnlockClearLevel)
        return Answer(Reason::Locked);
    if (_repository.Read().state != State::NotJoined)
        return Answer(Reason::InvalidState);
    const auto join = [this](Data& data) {
        StartRoom(data, 0);
        return true;
    };
    if (!_repository.TryMutateAndSave(join))
        return Answer(Reason::SaveFailed);
    Track("te_leaderboard_join", {{"clear_level", _player().clearLevel}});
    return Answer(Reason::None);
}

LeaderboardCommandResult LeaderboardService::RecordStageClear()
{
    Synchronize();
    if (_repository.Read().state == State::NotJoined)
        return Answer(Reason::NotJoined);
    const bool stored = _repository.TryMutateAndSave([this](Data& data) {
        // The state alone is not enough: the room can still be Active after its week if settling
        // could not be saved, or if the week ended since Synchronize. With a week that ends at
        // 1000, a clear at 999 counts for this room and one at 1000 is carried over.
        const bool isThisWeek =
            data.state == State::Active && _clock.NowUnix() < LeaderboardSchedule::GetNextCycleStart(data.cycleId);
        int& score = isThisWeek ? data.myScore : data.carriedScore;
        score = SaturatingAdd(score, 1);
        return true;
    });
    return Answer(stored ? Reason::None : Reason::SaveFailed);
}

LeaderboardCommandResult LeaderboardService::Claim()
{
    Synchronize();
    // A copy from before the claim, because StartRoom clears the rank and the gold that are
    // tracked below.
    const Data settled = _repository.Read();
    if (settled.state != State::ResultPending)
        return Answer(Reason::NothingToClaim);
    const auto moveOn = [this](Data& data) {
        // The carried score is passed by value, so it survives StartRoom setting the stored one to
        // 0.
        StartRoom(data, data.carriedScore);
        return true;
    };
    // The gold and the move to a new room go into one call, so paying and moving on are not two
    // separate saves.
    if (!_repository.TryClaimAndSave({.Gold = settled.pendingGold}, moveOn))
        return Answer(Reason::SaveFailed);
    Track("te_leaderboard_claim", {{"rank", settled.lastRank}, {"gold", settled.pendingGold}});
    return Answer(Reason::None);
}

bool LeaderboardService::MarkGuideSeen()
{
    Synchronize();
    // True only when the guide had not been seen before and the change was stored.
    return _repository.TryMutateAndSave([](Data& data) { return !std::exchange(data.guideSeen, true); });
}

// The order matters. Advance measures from lastActiveUnix, so a clock that went back is dealt with
// first, and it ranks the player against the bots, so an empty roster would give first place for
// nothing. When a step fails, the later ones wait for the next call.
void LeaderboardService::Synchronize()
{
    if (_repository.Read().state != State::Active)
        return;
    const std::int64_t now = _clock.NowUnix();
    if (!RewindToClock(now))
        Log::Warning("[Leaderboard] Anchor rewind failed; will retry on next access.");
    else if (!RepairRoster())
        Log::Warning("[Leaderboard] Roster recovery failed; skipping simulate/settle until next access.");
    else
        Advance(now);
}

// Without this, a clock that went back, as after a reset of the tester's offset, would leave the
// bots standing still until it caught up. The stored times can only move down here: 500 with a
// clock of 300 becomes 300. Scores are kept.
bool LeaderboardService::RewindToClock(std::int64_t now)
{
    const std::int64_t week = _schedule.GetCycleId(now);
    if (const Data data = _repository.Read(); now >= data.lastActiveUnix && week >= data.cycleId)
        return true;
    return _repository.TryMutateAndSave([&](Data& data) {
        data.lastActiveUnix = std::min(data.lastActiveUnix, now);
        data.cycleId = std::min(data.cycleId, week);
        return true;
    });
}

// Succeeds without saving when there are bots. The roster is empty after Normalize drops one of
// the wrong size, or after RegenerateBots.
bool LeaderboardService::RepairRoster()
{
    return !_repository.Read().bots.empty() || _repository.TryMutateAndSave([this](Data& data) {
        LeaderboardRandom rng = OpenRandom(data);
        DealBots(data, rng);
        return true;
    });
}

void LeaderboardService::Advance(std::int64_t now)
{
    const Data before = _repository.Read();
    const std::int64_t weekEnd = LeaderboardSchedule::GetNextCycleStart(before.cycleId);
    const int step = _world.config.SimulateIntervalSeconds;
    // Time past the week's end does not count for the bots, and a part of an interval is left for
    // later. With a step of 60, 150 elapsed seconds give 2 intervals.
    const std::int64_t intervals = std::max<std::int64_t>(0, std::min(now, weekEnd) - before.lastActiveUnix) / step;
    const bool settles = now >= weekEnd;
    // A finished week goes on even without a whole interval, since it still has to be settled.
    if (intervals < 1 && !settles)
        return;

    const bool stored = _repository.TryMutateAndSave([&](Data& data) {
        LeaderboardRandom rng = OpenRandom(data);
        LeaderboardWeeklyBotSimulator::Simulate(data.bots, ClampToInt(intervals), rng, _world.config, _world.cosmetics);
        rng.Store(data.rngSeed, data.rngCounter);
        // Moves on by whole intervals and not to now: of 150 seconds, 120 are used up and 30 stay
        // for the next call. Otherwise frequent calls would lose the remainders, and the bots
        // would hardly score.
        data.lastActiveUnix = settles ? weekEnd : data.lastActiveUnix + intervals * step;
        if (settles)
        {
            data.state = State::ResultPending;
            // Ranked after the simulation, so the bots' last points count, and before the reward,
            // which depends on the rank.
            data.lastRank = WeeklyRank(data);
            data.pendingGold = _world.config.RewardForRank(data.lastRank);
        }
        return true;
    });
    // Reported once the result is stored, so a failed save that is tried again does not report
    // twice. The earlier copy still has the right score, because the simulation is given the bots
    // alone.
    if (!stored)
        Log::Warning("[Leaderboard] Synchronize commit failed; will retry on next access.");
    else if (settles)
        ReportSettlement(_repository.Read().lastRank, before.myScore);
}

// Starts a room in the clock's week. The seed, the counter and the user id are not cleared, so the
// random sequence goes on from room to room.
void LeaderboardService::StartRoom(Data& data, int carriedScore) const
{
    const std::int64_t now = _clock.NowUnix();
    data.state = State::Active;
    data.cycleId = _schedule.GetCycleId(now);
    data.myScore = carriedScore;
    data.carriedScore = 0;
    data.lastRank = 0;
    data.pendingGold = 0;
    data.lastActiveUnix = now;

    LeaderboardRandom rng = OpenRandom(data);
    // Set once and then kept, so the id that breaks ties stays the same even if the player's own
    // id changes.
    if (data.myUserId.empty())
        data.myUserId = _player().userId;
    if (data.myUserId.empty())
        data.myUserId = Format("local-{0:x8}", rng.Next(MaxInt));
    // Comes last because it stores the generator's position, which must include the draw for a
    // local id above.
    DealBots(data, rng);
}

void LeaderboardService::DealBots(Data& data, LeaderboardRandom& rng) const
{
    const LeaderboardConfig& config = _world.config;
    data.bots = LeaderboardWeeklyRoster::Create(config, rng, _world.nicknames, _world.cosmetics);
    // Bots begin with some play behind them: a head start of 3600 seconds at 60 a step is 60
    // intervals. A remainder is dropped.
    const int headStart = config.WeeklyHeadStartSeconds / config.SimulateIntervalSeconds;
    LeaderboardWeeklyBotSimulator::Simulate(data.bots, headStart, rng, config, _world.cosmetics);
    // This also stores a new seed, which OpenRandom hands out without writing it to the record.
    rng.Store(data.rngSeed, data.rngCounter);
}

// A stored seed of 0 means that none was chosen yet. A new seed of 0 therefore becomes 1, or the
// next call would start another sequence.
LeaderboardRandom LeaderboardService::OpenRandom(Data& data) const
{
    if (data.rngSeed != 0)
        return LeaderboardRandom(data.rngSeed, data.rngCounter);
    const int seed = _seedSource();
    return LeaderboardRandom(seed == 0 ? 1 : seed);
}

// Without a weekly score the row carries the clear level, limited to the pool's range: level 250
// with a top level of 200 counts as 200.
LeaderboardRowSnapshot LeaderboardService::MyRow(const Data& data, std::optional<int> weeklyScore) const
{
    const LeaderboardPlayer me = _player();
    return {.UserId = data.myUserId.empty() ? me.userId : data.myUserId,
            .Nickname = me.nickname,
            .AvatarId = me.avatarId,
            .FrameId = me.frameId,
            .Score = weeklyScore.value_or(Clamp(me.clearLevel, 0, _world.pool.MaxLevel())),
            .IsMe = true,
            .Country = _myCountry};
}

std::vector<LeaderboardRowSnapshot> LeaderboardService::WeeklyRows(const Data& data) const
{
    if (data.state == State::NotJoined)
        return {};
    // The score is passed even when it is 0, since leaving it out would show the level instead.
    std::vector<LeaderboardRowSnapshot> rows{MyRow(data, data.myScore)};
    for (const LeaderboardBotSaveData& bot : data.bots)
    {
        rows.push_back({.UserId = bot.userId,
                        .Nickname = bot.nickname,
                        .AvatarId = bot.avatarId,
                        .FrameId = bot.frameId,
                        .Score = bot.score,
                        .Country = CountryOf(bot.country)});
    }
    // The same order as in WeeklyRank, so a row's place agrees with the rank in the snapshot.
    std::ranges::sort(rows, [](const auto& a, const auto& b) {
        return LeaderboardRanking::Compare(a.Score, a.UserId, b.Score, b.UserId) < 0;
    });
    int rank = 0;
    for (LeaderboardRowSnapshot& row : rows)
    {
        // Equal scores do not share a rank: two rows tied behind the leader get 2 and 3, each with
        // its own reward.
        row.Rank = ++rank;
        row.RewardGold = _world.config.RewardForRank(rank);
    }
    return rows;
}

// Both boards are read through here, so that they are scanned for the clock's week and time first.
LeaderboardVirtualBoard& LeaderboardService::Scanned(LeaderboardVirtualBoard& board) const
{
    const std::int64_t now = _clock.NowUnix();
    board.Scan(_schedule.GetCycleId(now), now);
    return board;
}

// Does not synchronize; the public methods have done so before they come here.
LeaderboardSnapshot LeaderboardService::BuildSnapshot()
{
    const Data data = _repository.Read();
    const LeaderboardRowSnapshot me = MyRow(data);
    // An active room's rank is worked out afresh from the current scores. A settled room shows the
    // stored one, and without a room it is 0.
    const bool isSettled = data.state == State::ResultPending;
    const int lastRank = isSettled ? data.lastRank : 0;
    return {.IsUnlocked = _player().clearLevel >= _world.config.UnlockClearLevel,
            .UnlockClearLevel = _world.config.UnlockClearLevel,
            .State = data.state,
            .GuideSeen = data.guideSeen,
            .CycleId = data.cycleId,
            .RemainingSeconds = isSettled ? 0 : _schedule.RemainingSeconds(_clock.NowUnix()),
            .MyWeeklyScore = data.myScore,
            .MyWeeklyRank = data.state == State::Active ? WeeklyRank(data) : lastRank,
            .LastRank = lastRank,
            .PendingGold = isSettled ? data.pendingGold : 0,
            .CarriedScore = data.carriedScore,
            .MyWorldLevel = me.Score,
            .MyWorldRank = Scanned(_worldBoard).RankOf(me),
            .MyCountryRank = Scanned(_countryBoard).RankOf(me),
            .MyCountry = _myCountry,
            .MaxLevel = _world.pool.MaxLevel(),
            .MyNickname = me.Nickname,
            .MyAvatarId = me.AvatarId,
            .MyFrameId = me.FrameId};
}

// A refused command also gets a snapshot, taken after the attempt, so the caller can show how
// things stand now.
LeaderboardCommandResult LeaderboardService::Answer(LeaderboardFailureReason failure)
{
    return {failure == Reason::None, failure, BuildSnapshot()};
}
} // namespace Pourwell::Leaderboard
