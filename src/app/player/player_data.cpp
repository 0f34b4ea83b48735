/*
 * Reads and changes the player's saved record. Record opens it on first use and then returns the
 * same object. The id lists go through AddId and RemoveId, which mark the save only on a real
 * change, and whose result decides whether a profile event follows. The analytics state and the
 * interrupted run are written inside the save gate.
 */
#include "app/player/player_data.h"

#include "app/player/player_data_save.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/system/engine_state.h"
#include "server/time/server_time.h"

#include <algorithm>

namespace Pourwell
{
namespace
{
constexpr int StandardMaxHeart = 5;

struct OpenRecord
{
    PlayerDataSave* record = nullptr;
};

bool HoldsId(const std::vector<std::string>& ids, const std::string& id)
{
    // A blank id counts as not held, even if the list contains one.
    return !IsBlank(id) && std::ranges::find(ids, id) != ids.end();
}

/// Records that keep a purchase journal of their own, from before the store's one ledger.
bool FeaturesHoldPurchases(const PlayerDataSave& record)
{
    return std::ranges::any_of(FeatureRecordKinds::All(), [&](const FeatureRecordKinds::Kind& kind) {
        return kind.holdsPurchases && kind.holdsPurchases(record.features);
    });
}

// The caller must reject blank ids first: HoldsId reports them as absent, so each call would
// append another.
bool AddId(std::vector<std::string>& ids, const std::string& id)
{
    if (HoldsId(ids, id))
        return false;
    ids.push_back(id);
    SaveController::MarkAsSaveIsRequired();
    return true;
}

bool RemoveId(std::vector<std::string>& ids, const std::string& id)
{
    if (!HoldsId(ids, id))
        return false;
    // HoldsId has just found the id, so the iterator is valid to erase. Only the first match goes,
    // which is enough because AddId lets no duplicate in.
    ids.erase(std::ranges::find(ids, id));
    SaveController::MarkAsSaveIsRequired();
    return true;
}
} // namespace

void PlayerData::Initialized()
{
    if (IsInitialized())
        return;
    SaveController::Init();
    // The record pointer doubles as the initialised flag, so it is set only after the save has
    // been opened.
    EngineState<OpenRecord>().record = SaveController::GetSaveObject<PlayerDataSave>(PlayerDataSave::Name);
    Log::Info("[PlayerData] Initialized");
}

bool PlayerData::IsInitialized()
{
    return EngineState<OpenRecord>().record != nullptr;
}

PlayerDataSave& PlayerData::Record()
{
    Initialized();
    return *EngineState<OpenRecord>().record;
}

int PlayerData::MaxHeart()
{
    int cap = StandardMaxHeart;
    // Asking for the cap does not open the record; until something else does, the answer is the
    // standard 5.
    if (!IsInitialized())
        return cap;
    for (const FeatureRecordKinds::Kind& kind : FeatureRecordKinds::All())
    {
        // A feature can raise the cap but not lower it. With caps of 8, none and 6, the result
        // goes from 5 to 8 and stays there.
        if (kind.heartCap)
            cap = std::max(cap, kind.heartCap(Record().features, Server::ServerTime::NowUnix()).value_or(cap));
    }
    return cap;
}

void PlayerData::SetStreakCompetitionGold(int value)
{
    // The save is not marked and no event is raised here; the caller's transaction does both.
    Record().gold = value;
}

bool PlayerData::SetProfileStats(int firstTryWins, int currentWinStreak, int longestWinStreak, int firstTryBlockedLevel)
{
    // Clamps each value to 0 or more and packs them into a tuple, for the new values and the
    // stored ones alike.
    const auto counts = [](auto... values) { return std::tuple(std::max(0, values)...); };
    PlayerDataSave& record = Record();
    // The tuple holds references, so assigning to it below writes the four fields of the record.
    // Its order must match the arguments of counts.
    auto stored =
        std::tie(record.firstTryWins, record.currentWinStreak, record.longestWinStreak, record.firstTryBlockedLevel);
    const auto wanted = counts(firstTryWins, currentWinStreak, longestWinStreak, firstTryBlockedLevel);
    // The stored values are compared after clamping too: a stored -1 against a wanted 0 counts as
    // unchanged and is left as it is.
    if (wanted == std::apply(counts, stored))
        return false;

    stored = wanted;
    SaveController::MarkAsSaveIsRequired();
    // Raised after the fields are written, so listeners read the new values.
    PlayerDataEvent::InvokeProfileStats();
    return true;
}

bool PlayerData::IsStoreTransactionProcessed(const std::string& transactionId)
{
    return HoldsId(Record().processedStoreTransactionIds, transactionId);
}

void PlayerData::MarkStoreTransactionProcessed(const std::string& transactionId)
{
    // AddId would store a blank id, so it is refused here. Marking the same id twice changes
    // nothing.
    if (IsBlank(transactionId))
        throw ArgumentError("A store transaction id is required.");
    AddId(Record().processedStoreTransactionIds, transactionId);
}

void PlayerData::RemoveStoreTransactionProcessed(const std::string& transactionId)
{
    RemoveId(Record().processedStoreTransactionIds, transactionId);
}

bool PlayerData::IsPayingUser()
{
    const PlayerDataSave& record = Record();
    // One sign of a purchase is enough. The ownership flags count by themselves, so removing the
    // last processed transaction id does not always turn the answer to false.
    return !record.processedStoreTransactionIds.empty() || FeaturesHoldPurchases(record) || record.starterBundleOwned ||
           record.noAdsBundleOwned || record.halloweenPackOwned || record.christmasPackOwned;
}

const std::vector<std::string>& PlayerData::GrantedProfileItemIds()
{
    // This is the live list, not a copy: granting or revoking an item changes it under the reader.
    return Record().grantedProfileItemIds;
}

bool PlayerData::IsProfileItemGranted(const std::string& id)
{
    return HoldsId(Record().grantedProfileItemIds, id);
}

bool PlayerData::GrantProfileItem(const std::string& id)
{
    if (IsBlank(id))
        throw ArgumentError("A profile item id is required.");
    // An item that is already granted returns false and raises no event, so a reward can be
    // granted again without effect.
    if (!AddId(Record().grantedProfileItemIds, id))
        return false;
    PlayerDataEvent::InvokeProfile();
    return true;
}

bool PlayerData::RevokeProfileItem(const std::string& id)
{
    if (!RemoveId(Record().grantedProfileItemIds, id))
        return false;
    PlayerDataEvent::InvokeProfile();
    return true;
}

AnalyticsRetryState PlayerData::GetAnalyticsRetryState()
{
    const PlayerDataSave& record = Record();
    return {record.analyticsRetryLevel, record.analyticsRetryCount, record.analyticsAttemptOpen,
            record.analyticsRetryPending};
}

void PlayerData::SetAnalyticsRetryState(int level, int count, bool attemptOpen, bool retryPending)
{
    // Both checks come before the gate, so a rejected call leaves the record and the save mark
    // untouched.
    if (level < 0)
        throw RangeError("level cannot be negative.");
    if (count < 0)
        throw RangeError("count cannot be negative.");

    // The four values describe one state, so they change together with the save mark in a single
    // gated call.
    SaveController::ExecuteWithSaveGate([&] {
        PlayerDataSave& record = Record();
        record.analyticsRetryLevel = level;
        record.analyticsRetryCount = count;
        record.analyticsAttemptOpen = attemptOpen;
        record.analyticsRetryPending = retryPending;
        SaveController::MarkAsSaveIsRequired();
    });
}

InterruptedRunMarker PlayerData::GetInterruptedRun()
{
    return Record().InterruptedRun();
}

void PlayerData::SetInterruptedRun(const InterruptedRunMarker& marker)
{
    SaveController::ExecuteWithSaveGate([&] {
        Record().SetInterruptedRun(marker);
        SaveController::MarkAsSaveIsRequired();
    });
}
} // namespace Pourwell
