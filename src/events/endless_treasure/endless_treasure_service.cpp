#include "events/endless_treasure/endless_treasure_service.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "events/endless_treasure/endless_treasure_analytics.h"
#include "server/time/server_time.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
using Data = EndlessTreasureSaveData;

bool IsSynced()
{
    return Server::ServerTime::IsSynced();
}

/// Answers whether that was a change.
template <typename T>
bool Assign(T& field, T value)
{
    return std::exchange(field, value) != value;
}
} // namespace

EndlessTreasureService::EndlessTreasureService(EndlessTreasureConfig config,
                                               std::function<EndlessTreasureLadderKind()> segment, EventClock clock)
    : _config(std::move(config)), _segment(std::move(segment)), _clock(std::move(clock)), _schedule(_config.TimeZoneId)
{
}

EndlessTreasureService::Repository EndlessTreasureService::MakeRepository()
{
    return {"EndlessTreasure", PlayerData::Feature<EndlessTreasure::EndlessTreasureSaveData>};
}

void EndlessTreasureService::StartWeek(Data& data, std::int64_t weekId, const EndlessTreasureLadder& ladder)
{
    data.weekId = weekId;
    data.ladderKind = static_cast<int>(ladder.Kind());
    data.ladderLayout = ladder.IsLegacy() ? 0 : Data::CurrentLayout;
    data.opened = ladder.InitialOpened();
    data.claimed = 0;
    data.presentedOpened = data.opened;
    data.pendingPaidCell = 0;
}

bool EndlessTreasureService::IsUnlocked() const
{
    return PlayerData::ClearLevel() >= _config.UnlockLevel;
}

EndlessTreasureSnapshot EndlessTreasureService::Snapshot() const
{
    const std::int64_t now = _clock.NowUnix();
    const std::int64_t week = _schedule.GetWeekId(now);
    Data data = _repository.Read();
    const EndlessTreasureLadder& ladder = LadderInForce(data, week);
    if (data.weekId != week)
        StartWeek(data, week, ladder);
    return {.IsUnlocked = IsUnlocked(),
            .IsTimeValid = IsSynced(),
            .WeekId = week,
            .Opened = data.opened,
            .Claimed = data.claimed,
            .PendingPaidCell = data.pendingPaidCell,
            .RemainingSeconds = std::max<std::int64_t>(0, _schedule.GetNextWeekStart(week) - now),
            .Kind = ladder.Kind(),
            .CellCount = ladder.Count()};
}

const EndlessTreasureLadder& EndlessTreasureService::Ladder() const
{
    return LadderInForce(_repository.Read(), CurrentWeek());
}

const EndlessTreasureLadder& EndlessTreasureService::LadderOf(EndlessTreasureLadderKind kind, bool legacy) const
{
    return _ladders.try_emplace({kind, legacy}, _config, kind, legacy).first->second;
}

EndlessTreasureSnapshot EndlessTreasureService::Sync()
{
    if (!IsSynced())
        return Snapshot();

    const std::int64_t week = CurrentWeek();
    int advanced = 0;
    const bool committed = _repository.TryMutateAndSave([&](Data& data) {
        const int parked = std::exchange(data.pendingPaidCell, 0);
        if (EndlessTreasurePurchaseRule::Apply(data, SavedLadder(data), parked, true, week))
            advanced = parked;
        if (data.weekId == week)
            return parked != 0;
        TurnWeek(data, week);
        return true;
    });
    if (committed && advanced != 0)
        EndlessTreasureAnalytics::Step(Ladder(), advanced);
    SendOwedResetEvent();
    return Snapshot();
}

EndlessTreasureCommandResult EndlessTreasureService::Claim(int position)
{
    if (!IsSynced())
        return {false, Snapshot()};
    const std::int64_t week = Sync().WeekId;
    const Data before = _repository.Read();
    const EndlessTreasureLadder& ladder = SavedLadder(before);
    if (before.weekId != week || !ladder.CanClaim(position, before.opened, before.claimed))
        return {false, Snapshot()};
    if (!_repository.TryClaimAndSave(ladder.CellAt(position).Reward,
                                     [position](Data& data) { return Assign(data.claimed, position); }))
        return {false, Snapshot()};

    EndlessTreasureAnalytics::Step(ladder, position);
    if (ladder.CanPurchase(position + 1, before.opened, position))
        EndlessTreasureAnalytics::Locked(ladder, position + 1);
    return {true, Snapshot()};
}

bool EndlessTreasureService::CanPurchase(int position) const
{
    return IsUnlocked() && IsPurchasable(Snapshot(), position);
}

bool EndlessTreasureService::ApplyPurchase(Data& data, Store::IAPProductID productId) const
{
    const EndlessTreasureLadder& ladder = SavedLadder(data);
    const int position = ladder.PositionOf(productId);
    if (position == 0)
        return false;
    const bool applied = EndlessTreasurePurchaseRule::Apply(data, ladder, position, IsSynced(), CurrentWeek());
    EndlessTreasureAnalytics::OfferBuy(ladder, position);
    if (applied)
        EndlessTreasureAnalytics::Step(ladder, position);
    return applied;
}

EndlessTreasureLobbyPopup EndlessTreasureService::GetLobbyPopup()
{
    using enum EndlessTreasureLobbyPopup;
    if (!IsUnlocked() || !IsSynced())
        return None;
    const EndlessTreasureSnapshot snapshot = Sync();
    const Data data = _repository.Read();
    if (snapshot.IsCompleted())
        return None;
    if (data.autoPopupWeekId != snapshot.WeekId)
        return WeeklyFirst;
    const bool endsSoon = snapshot.RemainingSeconds <= std::int64_t{_config.DeadlineHours} * SecondsPerHour;
    return endsSoon && snapshot.HasClaimable() && data.deadlinePopupWeekId != snapshot.WeekId ? Deadline : None;
}

void EndlessTreasureService::MarkLobbyPopupShown(EndlessTreasureLobbyPopup kind)
{
    if (kind == EndlessTreasureLobbyPopup::None || !IsSynced())
        return;
    const std::int64_t week = Sync().WeekId;
    _repository.TryMutateAndSave([&](Data& data) {
        return Assign(kind == EndlessTreasureLobbyPopup::WeeklyFirst ? data.autoPopupWeekId : data.deadlinePopupWeekId,
                      week);
    });
}

bool EndlessTreasureService::ShouldAutoShowOffer(int position)
{
    const EndlessTreasureSnapshot snapshot = Sync();
    const Data data = _repository.Read();
    const bool wasShown = data.offerShownWeekId == snapshot.WeekId && data.offerShownCell == position;
    return !wasShown && IsPurchasable(snapshot, position);
}

void EndlessTreasureService::MarkOfferShown(int position)
{
    if (!IsSynced())
        return;
    const std::int64_t week = Sync().WeekId;
    _repository.TryMutateAndSave([&](Data& data) {
        const bool isNewWeek = Assign(data.offerShownWeekId, week);
        return Assign(data.offerShownCell, position) || isNewWeek;
    });
}

std::pair<int, int> EndlessTreasureService::PendingUnlocks()
{
    const EndlessTreasureSnapshot snapshot = Sync();
    const Data data = _repository.Read();
    const int from = std::max(data.presentedOpened, snapshot.Claimed) + 1;
    if (!snapshot.IsTimeValid || data.weekId != snapshot.WeekId || from > snapshot.Opened)
        return {0, 0};
    return {from, snapshot.Opened};
}

void EndlessTreasureService::MarkUnlocksPresented()
{
    _repository.TryMutateAndSave([](Data& data) { return Assign(data.presentedOpened, data.opened); });
}

void EndlessTreasureService::TrackOpen()
{
    const EndlessTreasureSnapshot snapshot = Sync();
    EndlessTreasureAnalytics::Open(Ladder(), snapshot.FrontCell(), _schedule.GetWeekKey(snapshot.WeekId));
}

void EndlessTreasureService::TrackOffer(int position, bool click) const
{
    if (const EndlessTreasureLadder& ladder = Ladder(); ladder.IsPaid(position))
        EndlessTreasureAnalytics::Offer(ladder, position, click);
}

const EndlessTreasureLadder& EndlessTreasureService::SavedLadder(const Data& data) const
{
    return LadderOf(data.Kind(), data.IsLegacyLayout());
}

const EndlessTreasureLadder& EndlessTreasureService::SegmentLadder() const
{
    auto kind = EndlessTreasureLadderKind::Basic;
    if (_segment)
        Guarded("[EndlessTreasure] Ladder segment unavailable", [&] { kind = _segment(); }, LogLevel::Warning);
    return LadderOf(kind);
}

const EndlessTreasureLadder& EndlessTreasureService::LadderInForce(const Data& data, std::int64_t week) const
{
    return data.weekId == week ? SavedLadder(data) : SegmentLadder();
}

bool EndlessTreasureService::IsPurchasable(const EndlessTreasureSnapshot& snapshot, int position) const
{
    return snapshot.IsTimeValid && snapshot.PendingPaidCell == 0 &&
           Ladder().CanPurchase(position, snapshot.Opened, snapshot.Claimed);
}

void EndlessTreasureService::TurnWeek(Data& data, std::int64_t week) const
{
    if (data.weekId != 0)
    {
        data.hasPendingResetEvent = true;
        data.prevWeekReachedCell = data.claimed;
        data.prevWeekPaidCount = SavedLadder(data).PaidCountThrough(data.claimed);
        data.prevWeekLadderKind = data.ladderKind;
    }
    StartWeek(data, week, SegmentLadder());
}

void EndlessTreasureService::SendOwedResetEvent() const
{
    const Data owed = _repository.Read();
    const bool settled = _repository.TryMutateAndSave([](Data& data) {
        data.prevWeekReachedCell = 0;
        data.prevWeekPaidCount = 0;
        return Assign(data.hasPendingResetEvent, false);
    });
    if (settled)
        EndlessTreasureAnalytics::Reset(owed.prevWeekReachedCell, owed.prevWeekPaidCount, owed.prevWeekLadderKind);
}
} // namespace Pourwell::EndlessTreasure
