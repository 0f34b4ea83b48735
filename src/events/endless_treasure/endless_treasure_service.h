#pragma once

#include "events/common/event_clock.h"
#include "events/common/save_repository.h"
#include "events/common/zone_calendar.h"
#include "events/endless_treasure/endless_treasure_ladder.h"

namespace Pourwell::EndlessTreasure
{
/// Weeks from Monday to Monday in a zone. A week's id is the Unix time of its start.
class EndlessTreasureSchedule
{
public:
    explicit EndlessTreasureSchedule(std::string_view timeZoneId) : _calendar(timeZoneId) {}

    std::int64_t GetWeekId(std::int64_t nowUnix) const { return _calendar.CycleStart(nowUnix, {DayOfWeek::Monday}); }
    std::int64_t GetNextWeekStart(std::int64_t weekId) const { return _calendar.DayStart(weekId, DaysPerWeek); }
    /// Its first date as a number: 20260302.
    int GetWeekKey(std::int64_t weekId) const { return std::stoi(_calendar.DateKey(weekId)); }

private:
    ZoneCalendar _calendar;
};

struct EndlessTreasureSnapshot
{
    bool IsUnlocked = false;
    bool IsTimeValid = false;
    std::int64_t WeekId = 0;
    int Opened = 0;
    int Claimed = 0;
    int PendingPaidCell = 0;
    std::int64_t RemainingSeconds = 0;
    EndlessTreasureLadderKind Kind{};
    int CellCount = 0;

    int FrontCell() const { return Claimed + 1; }
    bool IsCompleted() const { return CellCount >= 1 && Claimed >= CellCount; }
    bool HasClaimable() const { return Claimed < Opened; }
};

struct EndlessTreasureCommandResult
{
    bool Succeeded = false;
    EndlessTreasureSnapshot Snapshot;
};

POURWELL_ENUM(EndlessTreasureLobbyPopup, None, WeeklyFirst, Deadline);

/// The weekly ladder: free cells are claimed from the bottom up, and a paid cell opens those above it. While the clock
/// is not synced nothing is claimed and no week turns.
class EndlessTreasureService
{
public:
    using Repository = SaveRepository<EndlessTreasureSaveData>;

    /// The segment gives the kind of each new week's ladder; without one it is Basic.
    explicit EndlessTreasureService(EndlessTreasureConfig config,
                                    std::function<EndlessTreasureLadderKind()> segment = {}, EventClock clock = {});

    static Repository MakeRepository();
    /// Puts the record at the bottom of a ladder.
    static void StartWeek(EndlessTreasureSaveData& data, std::int64_t weekId, const EndlessTreasureLadder& ladder);

    const EndlessTreasureConfig& Config() const { return _config; }
    std::int64_t CurrentWeek() const { return _schedule.GetWeekId(_clock.NowUnix()); }
    bool IsUnlocked() const;
    /// Changes nothing.
    EndlessTreasureSnapshot Snapshot() const;
    /// The saved week's, or else the one that the next Sync would start.
    const EndlessTreasureLadder& Ladder() const;
    const EndlessTreasureLadder& LadderOf(EndlessTreasureLadderKind kind, bool legacy = false) const;

    /// Applies a parked purchase and turns the week.
    EndlessTreasureSnapshot Sync();
    EndlessTreasureCommandResult Claim(int position);
    bool CanPurchase(int position) const;
    /// On the live record, inside the store's transaction. Answers whether cells were opened.
    bool ApplyPurchase(EndlessTreasureSaveData& data, Store::IAPProductID productId) const;

    EndlessTreasureLobbyPopup GetLobbyPopup();
    void MarkLobbyPopupShown(EndlessTreasureLobbyPopup kind);
    bool ShouldAutoShowOffer(int position);
    void MarkOfferShown(int position);
    /// The first and last position that the player has not yet seen open; both 0 when there is none.
    std::pair<int, int> PendingUnlocks();
    void MarkUnlocksPresented();

    void TrackOpen();
    void TrackOffer(int position, bool click) const;

private:
    const EndlessTreasureLadder& SavedLadder(const EndlessTreasureSaveData& data) const;
    const EndlessTreasureLadder& SegmentLadder() const;
    const EndlessTreasureLadder& LadderInForce(const EndlessTreasureSaveData& data, std::int64_t week) const;
    bool IsPurchasable(const EndlessTreasureSnapshot& snapshot, int position) const;
    void TurnWeek(EndlessTreasureSaveData& data, std::int64_t week) const;
    void SendOwedResetEvent() const;

    EndlessTreasureConfig _config;
    std::function<EndlessTreasureLadderKind()> _segment;
    EventClock _clock;
    EndlessTreasureSchedule _schedule;
    Repository _repository = MakeRepository();
    mutable std::map<std::pair<EndlessTreasureLadderKind, bool>, EndlessTreasureLadder> _ladders;
};
} // namespace Pourwell::EndlessTreasure
