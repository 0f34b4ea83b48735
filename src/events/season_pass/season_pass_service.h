#pragma once

#include "base/event.h"
#include "events/common/event_clock.h"
#include "events/season_pass/season_pass_synchronizer.h"
#include "levels/model/stage_difficulty.h"

namespace Pourwell::SeasonPass
{
struct SeasonPassSnapshot
{
    std::string SeasonId;
    /// The season runs now.
    bool IsUnlocked = false;
    bool IsPremium = false;
    int Level = 0;
    /// Towards the next tier, which takes RequiredKeys; at the last tier, towards the bank's next step.
    int ProgressKeys = 0;
    int RequiredKeys = 0;
    int TotalKeys = 0;
    int BonusCoins = 0;
    int BonusCap = 0;
    std::int64_t EndUnix = 0;
    std::vector<bool> FreeClaimed = std::vector<bool>(SeasonPassConfig::TierCount);
    std::vector<bool> PremiumClaimed = std::vector<bool>(SeasonPassConfig::TierCount);
    int PresentedKeys = 0;
    int PendingKeys = 0;
    bool NeedsIntroduction = false;
    SeasonPassReward SettlementReward;
};

/// The monthly pass: first clears earn keys, keys unlock tiers on a free and a premium track, and what is left
/// unclaimed is paid when the season ends. While the clock cannot be trusted no season counts as running.
class SeasonPassService
{
public:
    /// A stored season whose table is older than the built-in one is given that. Throws ArgumentError for an invalid
    /// table.
    SeasonPassService(const SeasonPassConfig& nextSeason, SeasonPassConfig builtIn, EventClock clock = {},
                      std::function<bool()> isTimeValidated = {});

    /// The current season's table, or else the next one's.
    SeasonPassConfig Config() const;
    const SeasonPassConfig& NextSeasonConfig() const { return _nextSeasonConfig; }
    void SetNextSeasonConfig(const SeasonPassConfig& config);

    SeasonPassSnapshot Sync(int clearLevel);
    bool TryRecordClear(int completedLevel, int highestBefore, Core::StageDifficulty difficulty);
    bool TryRecordArenaClear(Core::StageDifficulty difficulty);
    /// The reward that was paid.
    std::optional<SeasonPassReward> TryClaim(const std::string& seasonId, int tier, bool premium);

    bool CanPreparePurchase() const;
    /// Records the season that is being paid for, which gets the pass even if it ends meanwhile.
    bool TryPreparePurchase();
    /// A transaction that the pass journaled itself, in a save from before the store's ledger.
    bool IsTransactionProcessed(const std::string& transactionId) const;
    /// Gives the pass to the season that is being paid for, inside the store's ledger transaction: it pays what comes
    /// with it and saves nothing. Throws InvalidOperationError when no purchase is pending or the clock is not trusted.
    void RecordPurchase();
    /// Whether RecordPurchase would give the pass now.
    bool CanRecordPurchase() const;
    /// After the purchase has been saved: reports the seasons that the purchase settled.
    void OnPurchaseSaved();
    void CancelPurchase();

    void MarkKeysPresented();
    /// The season, its keys and what settlements have paid.
    void MarkPresented();

    Event<const SeasonPassSettlement&> SeasonSettled;

private:
    bool IsTimeValidated() const { return !_isTimeValidated || _isTimeValidated(); }
    bool IsActive(const SeasonPassSaveData& data) const
    {
        return IsTimeValidated() && data.HasActiveSeason(_clock.NowUnix());
    }
    struct PurchaseRecord
    {
        SeasonPassSaveData before;
        SeasonPassSaveData after;
        SeasonPassReward payout;
        std::vector<SeasonPassSettlement> settlements;
    };

    std::optional<SeasonPassReward> GrantPremium(SeasonPassSaveData& data) const;
    /// What giving the pass to the season that is being paid for would change; nothing when it cannot be given.
    std::optional<PurchaseRecord> BuildPurchaseRecord() const;
    SeasonPassSnapshot SnapshotOf(const SeasonPassSaveData& data) const;

    SeasonPassConfig _nextSeasonConfig;
    SeasonPassConfig _builtInConfig;
    EventClock _clock;
    std::function<bool()> _isTimeValidated;
    int _highestClearLevel = 0;
    std::vector<SeasonPassSettlement> _purchaseSettlements;
};
} // namespace Pourwell::SeasonPass
