/*
 * Runs the pass on top of the repository: the methods that earn, claim or start a purchase first
 * call Sync, then commit one small mutation and let the repository store and pay. A purchase takes
 * another path, because the caller's transaction does the saving: RecordPurchase applies a
 * prepared record, and OnPurchaseSaved afterwards raises the settlements it held back. Mutations
 * that return false or nothing cause no save, which the methods use to skip changes without
 * effect.
 */
#include "events/season_pass/season_pass_service.h"

#include "base/log.h"
#include "base/strings.h"
#include "events/season_pass/season_pass_repository.h"
#include "events/season_pass/season_pass_rules.h"

#include <algorithm>

namespace Pourwell::SeasonPass
{
using Repository = PlayerDataSeasonPassRepository;

SeasonPassService::SeasonPassService(const SeasonPassConfig& nextSeason, SeasonPassConfig builtIn, EventClock clock,
                                     std::function<bool()> isTimeValidated)
    : _builtInConfig(std::move(builtIn)), _clock(std::move(clock)), _isTimeValidated(std::move(isTimeValidated))
{
    SetNextSeasonConfig(nextSeason);
    if (!_builtInConfig.Validate().empty())
        throw ArgumentError("Invalid built-in season config.");
}

SeasonPassConfig SeasonPassService::Config() const
{
    const SeasonPassSaveData data = Repository::Read();
    return data.current && data.current->config ? *data.current->config : _nextSeasonConfig;
}

void SeasonPassService::SetNextSeasonConfig(const SeasonPassConfig& config)
{
    if (!config.Validate().empty())
        throw ArgumentError("Invalid season config.");
    _nextSeasonConfig = config;
}

SeasonPassSnapshot SeasonPassService::Sync(int clearLevel)
{
    // The level only rises, so a call with a lower one does not take back what was reached.
    // Methods that have no level of their own pass this field back in.
    _highestClearLevel = std::max(_highestClearLevel, clearLevel);
    // The same object decides, changes the record and holds the settlements, all for one reading
    // of the clock.
    SeasonPassSynchronizer synchronizer(_nextSeasonConfig, _builtInConfig, _highestClearLevel, _clock.NowUnix());
    // An untrusted clock leaves the record alone, and IsNeeded spares a save when nothing is due.
    if (IsTimeValidated() && synchronizer.IsNeeded(Repository::Read()) &&
        Repository::TryCommit([&](SeasonPassSaveData& data) { return synchronizer.Run(data); }))
    {
        // Raised only after the commit, so listeners do not hear of a settlement that was rolled
        // back. A throw is logged, and the next settlement still goes out.
        for (const SeasonPassSettlement& settlement : synchronizer.Settlements())
            Guarded(
                "[SeasonPass] Settlement listener failed", [&] { SeasonSettled.Raise(settlement); }, LogLevel::Warning);
    }
    return SnapshotOf(Repository::Read());
}

bool SeasonPassService::TryRecordClear(int completedLevel, int highestBefore, Core::StageDifficulty difficulty)
{
    Sync(highestBefore);
    if (highestBefore >= completedLevel || highestBefore < Config().UnlockClearLevel)
        return false;
    return Repository::TryChange([&](SeasonPassSaveData& data) {
        // Tested on the copy that will be stored. Comparing with highestRecordedClear keeps a
        // level from earning twice, whatever the caller gave as highestBefore.
        if (!IsActive(data) || data.highestRecordedClear >= completedLevel)
            return false;
        SeasonRules::AddKeys(*data.current, SeasonRules::KeysFor(difficulty));
        data.highestRecordedClear = completedLevel;
        return true;
    });
}

bool SeasonPassService::TryRecordArenaClear(Core::StageDifficulty difficulty)
{
    // IsUnlocked means that a current season exists, which the mutation relies on.
    // highestRecordedClear is not touched, so repeated arena clears earn keys each time.
    return Sync(_highestClearLevel).IsUnlocked && Repository::TryChange([&](SeasonPassSaveData& data) {
               SeasonRules::AddKeys(*data.current, SeasonRules::KeysFor(difficulty));
               return true;
           });
}

std::optional<SeasonPassReward> SeasonPassService::TryClaim(const std::string& seasonId, int tier, bool premium)
{
    const SeasonPassSnapshot pass = Sync(_highestClearLevel);
    // The id check refuses a claim made for a season that the sync has just replaced. The tier
    // must be checked here because Take does not compare it with the level.
    if (!pass.IsUnlocked || pass.SeasonId != seasonId || tier < 0 || tier > pass.Level || (premium && !pass.IsPremium))
        return std::nullopt;
    std::optional<SeasonPassReward> reward;
    const bool paid = Repository::TryCommit([&](SeasonPassSaveData& data) {
        reward = SeasonRules::Take(*data.current, tier, premium);
        // Nothing, for a tier already taken, cancels the commit.
        return reward;
    });
    // The mutation may have filled reward before the save failed, so paid decides.
    return paid ? reward : std::nullopt;
}

bool SeasonPassService::CanPreparePurchase() const
{
    const SeasonPassSaveData data = Repository::Read();
    // A purchase that is still pending blocks another, so its season id is not overwritten.
    return IsActive(data) && !data.current->premium && data.pendingPurchaseSeasonId.empty();
}

bool SeasonPassService::TryPreparePurchase()
{
    Sync(_highestClearLevel);
    // The check follows the sync, so the id noted is that of the season running now.
    return CanPreparePurchase() && Repository::TryChange([](SeasonPassSaveData& data) {
               data.pendingPurchaseSeasonId = data.current->seasonId;
               return true;
           });
}

bool SeasonPassService::IsTransactionProcessed(const std::string& transactionId) const
{
    return !transactionId.empty() && std::ranges::count(Repository::Read().processedTransactionIds, transactionId) > 0;
}

std::optional<SeasonPassService::PurchaseRecord> SeasonPassService::BuildPurchaseRecord() const
{
    if (!IsTimeValidated())
        return std::nullopt;
    // All the work is done on copies and nothing is stored, so CanRecordPurchase can ask as often
    // as it likes.
    PurchaseRecord purchase{.before = Repository::Read()};
    purchase.after = purchase.before;
    // The season may have ended since the payment began: the record is first brought up to now.
    SeasonPassSynchronizer synchronizer(_nextSeasonConfig, _builtInConfig, _highestClearLevel, _clock.NowUnix());
    if (synchronizer.IsNeeded(purchase.after))
        purchase.payout = synchronizer.Run(purchase.after);
    // Follows the synchronizer, because a season that ended during the payment is looked for in
    // pendingPurchaseArchive.
    const std::optional<SeasonPassReward> premium = GrantPremium(purchase.after);
    if (!premium)
        return std::nullopt;
    // Cleared only now, since GrantPremium finds the paid season through these two fields.
    purchase.after.pendingPurchaseSeasonId.clear();
    purchase.after.pendingPurchaseArchive.reset();
    purchase.payout = purchase.payout.Add(*premium);
    purchase.settlements = synchronizer.Settlements();
    return purchase;
}

bool SeasonPassService::CanRecordPurchase() const
{
    return BuildPurchaseRecord().has_value();
}

void SeasonPassService::RecordPurchase()
{
    // Built afresh instead of relying on an earlier CanRecordPurchase, as the clock and the record
    // may have moved on since.
    const std::optional<PurchaseRecord> purchase = BuildPurchaseRecord();
    if (!purchase)
        throw InvalidOperationError("No season pass purchase can be given now.");
    Repository::Apply(purchase->before, purchase->after, purchase->payout);
    // Held back until OnPurchaseSaved, because the surrounding transaction can still fail.
    _purchaseSettlements = purchase->settlements;
}

void SeasonPassService::OnPurchaseSaved()
{
    // The exchange empties the field before any listener runs, so a second call reports nothing.
    for (const SeasonPassSettlement& settlement : std::exchange(_purchaseSettlements, {}))
        Guarded("[SeasonPass] Settlement listener failed", [&] { SeasonSettled.Raise(settlement); }, LogLevel::Warning);
}

void SeasonPassService::CancelPurchase()
{
    Repository::TryChange([](SeasonPassSaveData& data) {
        const bool wasPending = !data.pendingPurchaseSeasonId.empty() || data.pendingPurchaseArchive;
        data.pendingPurchaseSeasonId.clear();
        data.pendingPurchaseArchive.reset();
        // With nothing pending this is false, and no save is made.
        return wasPending;
    });
}

void SeasonPassService::MarkKeysPresented()
{
    // Zeroes the count and answers whether there was one: 3 pending keys are cleared and saved,
    // while 0 leaves the save alone.
    Repository::TryChange(
        [](SeasonPassSaveData& data) { return data.current && std::exchange(data.current->pendingKeys, 0) != 0; });
}

void SeasonPassService::MarkPresented()
{
    Repository::TryChange([](SeasonPassSaveData& data) {
        const SeasonPassSaveData before = data;
        if (data.current)
        {
            data.current->introduced = true;
            data.current->pendingKeys = 0;
            data.current->presentedKeys = data.current->totalKeys;
        }
        data.settlementReward = {};
        // Comparing with the copy avoids a save when everything had been presented already.
        return data != before;
    });
}

std::optional<SeasonPassReward> SeasonPassService::GrantPremium(SeasonPassSaveData& data) const
{
    const std::string& paidFor = data.pendingPurchaseSeasonId;
    const bool isCurrent = data.current && data.current->seasonId == paidFor;
    // A reference into data, so the changes below land in the record itself.
    std::optional<SeasonPassSeasonData>& season = isCurrent ? data.current : data.pendingPurchaseArchive;
    // The current season must still be running to get the pass; an archived one has ended and
    // needs only the matching id.
    if (paidFor.empty() || !season || season->seasonId != paidFor || (isCurrent && !IsActive(data)))
        return std::nullopt;

    season->premium = true;
    // Set before the remainder is claimed, so that the payout leaves out the premium reward of
    // tier 0.
    season->premiumClaimed.at(0) = true;
    int taken = 0;
    // A running season pays nothing here, as its premium tiers can now be claimed through
    // TryClaim. An ended one can no longer be claimed from, so its open premium tiers and bank are
    // paid at once.
    const SeasonPassReward payout = isCurrent ? SeasonPassReward{} : SeasonRules::ClaimPremiumRemainder(*season, taken);
    // Kept for showing to the player until MarkPresented clears it; the returned payout is what
    // gets granted.
    data.settlementReward = data.settlementReward.Add(payout);
    return payout;
}

SeasonPassSnapshot SeasonPassService::SnapshotOf(const SeasonPassSaveData& data) const
{
    // The season rules need a table, so without a valid one the snapshot holds defaults and only
    // the settlement reward is passed on.
    if (!data.current || !data.current->config || !data.current->config->Validate().empty())
        return {.SettlementReward = data.settlementReward};
    const SeasonPassSeasonData& season = *data.current;
    const SeasonPassConfig& table = *season.config;
    const int level = SeasonRules::Level(season);
    // If tiers 1 and 2 take 10 and 20 keys, a total of 25 gives level 1 with 25 - 10 = 15 of 20.
    // The last tier has no next one to look up, so BonusKeys stands in. A premium season that is
    // over shows IsPremium as false.
    return {.SeasonId = season.seasonId,
            .IsUnlocked = IsActive(data),
            .IsPremium = IsActive(data) && season.premium,
            .Level = level,
            .ProgressKeys = season.totalKeys - SeasonRules::KeysToReach(season, level),
            .RequiredKeys =
                level + 1 < SeasonPassConfig::TierCount ? table.Tiers[level + 1].RequiredKeys : table.BonusKeys,
            .TotalKeys = season.totalKeys,
            .BonusCoins = SeasonRules::BankGold(season),
            .BonusCap = table.BonusCap,
            .EndUnix = season.endUnix,
            .FreeClaimed = season.freeClaimed,
            .PremiumClaimed = season.premiumClaimed,
            .PresentedKeys = season.presentedKeys,
            .PendingKeys = season.pendingKeys,
            .NeedsIntroduction = !season.introduced,
            .SettlementReward = data.settlementReward};
}
} // namespace Pourwell::SeasonPass
