/*
 * Keeps a durable record of each mail claim and pays its rewards into the player's save. An
 * operation passes through Begin, RecordResponse and Apply until Remove drops it; SetAttention
 * halts it and Reopen takes it up again. Changes to the records run through Mutate, which saves
 * them under the save gate and puts them back on failure. The economy generation ties an operation
 * to the economy it was begun for, and raising it halts the operations of earlier generations.
 */
#include "mailbox/mailbox_reward_repository.h"
#include "events/season_pass/season_pass_save_data.h"

#include "app/economy/gold_wallet.h"
#include "app/player/player_data.h"
#include "app/player/player_data_save.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "base/numbers.h"
#include "server/time/server_time.h"
#include "store/diru_item_inventory.h"

namespace Pourwell::Mailbox
{
using Stage = MailboxOperationStage;
using Repository = PlayerDataMailboxRewardRepository;

namespace
{
using Inventory = Store::PlayerDataDiruItemInventoryRepository;

// Ties an item to its count in MailboxEconomy and its field in the player's record. Capture, write
// and announcement all walk the same list, so an item left out of it would be calculated but never
// stored.
struct ItemField
{
    Core::DiruItemType item;
    int MailboxEconomy::* count;
    int PlayerDataSave::* stored;
};

constexpr std::array ItemFields{
    ItemField{Core::DiruItemType::FreezeTimer, &MailboxEconomy::FreezeTimer, &PlayerDataSave::diruItemFreezeTimer},
    ItemField{Core::DiruItemType::Split, &MailboxEconomy::Split, &PlayerDataSave::diruItemSplit},
    ItemField{Core::DiruItemType::FocusedFill, &MailboxEconomy::FocusedFill, &PlayerDataSave::diruItemFocusedFill},
    ItemField{Core::DiruItemType::Vacuum, &MailboxEconomy::Vacuum, &PlayerDataSave::diruItemCleaner},
};

MailboxEconomy CapturePlayer()
{
    // One reading of the clock serves both season questions, so their answers cannot fall on
    // different sides of the season's end.
    const std::int64_t now = Server::ServerTime::NowUnix();
    MailboxEconomy economy{
        .Gold = PlayerData::Gold(),
        .HeartEndsAtUnix = PlayerData::HeartUnlimitedTime(),
        .SeasonPassActive = PlayerData::Feature<SeasonPass::SeasonPassSaveData>().HasActiveSeason(now),
        .SeasonPassPremium = PlayerData::Feature<SeasonPass::SeasonPassSaveData>().HasActivePremium(now),
        .AdsRemoved = PlayerData::AdsRemove()};
    for (const ItemField& field : ItemFields)
        economy.*field.count = Inventory::Shared().GetCount(field.item);
    return economy;
}

// Writes whole values and not differences, so the same function pays a grant and, given the
// economy captured before it, undoes one.
void WritePlayer(const MailboxEconomy& economy)
{
    PlayerDataSave& record = PlayerData::Record();
    record.gold = economy.Gold;
    record.heartUnlimitedTime = economy.HeartEndsAtUnix;
    record.adsRemove = economy.AdsRemoved;
    for (const ItemField& field : ItemFields)
        record.*field.stored = economy.*field.count;
    auto& seasonPass = record.features.Get<SeasonPass::SeasonPassSaveData>();
    // Without an active season the economy's premium flag describes no running pass, so the stored
    // season is left alone.
    if (economy.SeasonPassActive && seasonPass.current)
        Repository::SetSeasonPassPremium(*seasonPass.current, economy.SeasonPassPremium);
}

void AnnounceGrant(const MailboxEconomy& before, const MailboxEconomy& after)
{
    const bool heartsChanged =
        before.HeartEndsAtUnix != after.HeartEndsAtUnix || before.SeasonPassPremium != after.SeasonPassPremium;
    PlayerDataEvent::NotifyMailboxEconomyCommitted(before.Gold != after.Gold, heartsChanged);
    // Reports the difference only: 100 gold before and 150 after is an earning of 50.
    GoldWallet::ReportCommittedEarn(after.Gold - before.Gold);
    for (const ItemField& field : ItemFields)
    {
        if (before.*field.count != after.*field.count)
            Inventory::Shared().NotifyCommittedCountChange(field.item);
    }
}

void StopForAttention(MailboxOperation& operation, const std::string& reason)
{
    // A second stop keeps the first reason and the first previous stage. Otherwise NeedsAttention
    // would be stored as the previous stage, and Reopen could no longer tell whether the rewards
    // had been paid.
    if (operation.Stage == Stage::NeedsAttention)
        return;
    operation.hasPreviousStage = true;
    operation.previousStage = std::exchange(operation.Stage, Stage::NeedsAttention);
    operation.AttentionReason = reason;
}
} // namespace

// The save data is held by reference and changed in place, so it must outlive the repository.
Repository::PlayerDataMailboxRewardRepository(MailboxSaveData& state, Economy economy, std::function<void()> save)
    : _state(state), _economy(std::move(economy)), _save(std::move(save))
{
}

Repository Repository::Create()
{
    PlayerData::Initialized();
    return {*SaveController::GetSaveObject<MailboxSaveData>(MailboxSaveData::SaveKey),
            {CapturePlayer, WritePlayer, AnnounceGrant},
            SaveController::SaveDurably};
}

void Repository::SetSeasonPassPremium(SeasonPass::SeasonPassSeasonData& season, bool premium)
{
    // The exchange yields the old flag, so the first entry of premiumClaimed follows only a real
    // flip: it is set when the pass turns premium and cleared when a rollback takes that back.
    // Writing the same value again leaves it as it is.
    if (std::exchange(season.premium, premium) != premium && !season.premiumClaimed.empty())
        season.premiumClaimed[0] = premium;
}

std::optional<MailboxOperation> Repository::Find(const std::string& accountKey) const
{
    const auto operation = std::ranges::find(_state.Operations, accountKey, &MailboxOperation::AccountKey);
    // The caller gets a copy, so changing it does not change the record.
    return operation != _state.Operations.end() ? std::optional(*operation) : std::nullopt;
}

void Repository::Begin(const MailboxOperation& operation)
{
    if (operation.OperationId.empty())
        throw ArgumentError("Operation id is required.");
    if (operation.AccountKey.empty())
        throw ArgumentError("Account key is required.");
    Mutate([&] {
        RequireCurrentGeneration(operation);
        // An account has at most one operation at a time, and an operation id is unique across all
        // accounts, since the other methods find their operation by id alone.
        if (Find(operation.AccountKey) ||
            std::ranges::count(_state.Operations, operation.OperationId, &MailboxOperation::OperationId) > 0)
            throw InvalidOperationError("A mailbox operation already exists.");
        _state.Operations.push_back(operation);
    });
}

void Repository::RecordResponse(const std::string& operationId, const MailboxReceipt& receipt,
                                std::int64_t receivedAtUnix)
{
    Mutate([&] {
        MailboxOperation& operation = *Require(operationId);
        if (operation.Stage == Stage::Requested)
            operation.Stage = Stage::ResponseRecorded;
        else if (operation.Stage != Stage::NeedsAttention || operation.Receipt)
            throw InvalidOperationError("Operation is not awaiting response evidence.");
        operation.Receipt = receipt;
        // Apply counts unlimited hearts from this time, so a late payment gives the same start as
        // a prompt one.
        operation.ReceivedAtUnix = receivedAtUnix;
    });
}

void Repository::Apply(const std::string& operationId)
{
    // The outer gate covers everything from capturing the economy to writing it, so that the
    // captured values are still right if the rollback writes them back. Mutate enters the gate
    // again inside it, so the gate has to allow nesting.
    SaveController::ExecuteWithSaveGate([&] {
        MailboxOperation& operation = *Require(operationId);
        // Applying twice pays once: the stage shows that the rewards are already in the save.
        if (operation.Stage == Stage::AppliedPendingUpload)
            return;
        if (operation.Stage != Stage::ResponseRecorded || !operation.Receipt)
            throw InvalidOperationError("Operation is not ready to apply.");
        RequireCurrentGeneration(operation);
        // A list that was left out is refused, whereas an empty one is applied, which changes only
        // the stage.
        if (!operation.Receipt->Rewards)
            throw MailboxRewardException("Rewards cannot be null.");

        // The calculation runs before anything is written, so rewards that it refuses leave
        // nothing to undo.
        const MailboxEconomy before = Capture();
        const MailboxEconomy after =
            MailboxRewardPlan::Calculate(*operation.Receipt->Rewards, before, operation.ReceivedAtUnix);
        // The payment and the new stage go into the same save. Saved apart, a crash between them
        // could leave the mail paid but still open to a second payment, or marked as paid without
        // its rewards.
        const auto grant = [&] {
            _economy.write(after);
            operation.Stage = Stage::AppliedPendingUpload;
        };
        // Mutate restores only the mailbox records by itself, so the player's economy needs its
        // own rollback.
        Mutate(grant, [&] { _economy.write(before); });
        if (_economy.committed)
            Guarded("[Mailbox] committed economy listener failed", [&] { _economy.committed(before, after); });
    });
}

void Repository::SetAttention(const std::string& operationId, const std::string& reason)
{
    Mutate([&] { StopForAttention(*Require(operationId), reason); });
}

void Repository::Reopen(const std::string& operationId)
{
    Mutate([&] {
        MailboxOperation& operation = *Require(operationId);
        if (operation.Stage != Stage::NeedsAttention || !operation.Receipt)
            throw InvalidOperationError("Operation is not awaiting a new start.");
        // An operation halted by a change of generation still carries its old number, so it fails
        // here and stays halted.
        RequireCurrentGeneration(operation);
        // An operation halted after payment returns to AppliedPendingUpload, because
        // ResponseRecorded would let Apply pay it again. One halted at Requested that got its
        // receipt meanwhile goes to ResponseRecorded and is still to be paid.
        const bool wasPaid = operation.PreviousStage() == Stage::AppliedPendingUpload;
        operation.Stage = wasPaid ? Stage::AppliedPendingUpload : Stage::ResponseRecorded;
        operation.hasPreviousStage = false;
        operation.previousStage = Stage::Requested;
        operation.AttentionReason.clear();
    });
}

void Repository::Remove(const std::string& operationId)
{
    // The stage is not checked, so the caller decides when a record is no longer needed. An
    // unknown id throws before anything is erased.
    Mutate([&] { _state.Operations.erase(Require(operationId)); });
}

void Repository::ChangeEconomyGeneration(const std::string& ownerAccountKey)
{
    Mutate([&] { AdvanceGeneration(ownerAccountKey); });
}

void Repository::ReplaceEconomy(const std::string& ownerAccountKey, const std::function<void()>& replace,
                                const std::function<void()>& rollback)
{
    // The new economy and the new generation are saved together, so no operation begun for the old
    // economy can be applied to the new one. The rollback also runs when replace itself throws, so
    // it has to cope with a replacement that is only half done.
    const auto change = [&] {
        replace();
        AdvanceGeneration(ownerAccountKey);
    };
    Mutate(change, rollback);
}

void Repository::Mutate(const std::function<void()>& change, const std::function<void()>& rollback)
{
    SaveController::ExecuteWithSaveGate([&] {
        // The copy covers all operations, the generation and its owner, so a change may fail at
        // any point, even after several edits. What lies outside these records is for the rollback
        // to undo, and the exception then goes on to the caller.
        const MailboxSaveData before = _state;
        try
        {
            change();
            _save();
        }
        catch (const std::exception&)
        {
            _state = before;
            if (rollback)
                rollback();
            throw;
        }
    });
}

// The iterator points into the live list, so it holds only until an operation is added or removed,
// or the records are restored.
std::vector<MailboxOperation>::iterator Repository::Require(const std::string& operationId)
{
    const auto operation = std::ranges::find(_state.Operations, operationId, &MailboxOperation::OperationId);
    if (operation == _state.Operations.end())
        throw InvalidOperationError("Mailbox operation was not found.");
    return operation;
}

void Repository::RequireCurrentGeneration(const MailboxOperation& operation) const
{
    if (operation.EconomyGeneration != _state.EconomyGeneration)
        throw InvalidOperationError("Economy generation mismatch.");
}

void Repository::AdvanceGeneration(const std::string& ownerAccountKey)
{
    // CheckedAdd throws instead of wrapping round, so a number once used cannot come back and
    // match an old operation.
    _state.EconomyGeneration = CheckedAdd(_state.EconomyGeneration, 1);
    _state.EconomyOwner = ownerAccountKey;
    for (MailboxOperation& operation : _state.Operations)
    {
        // Going from generation 4 to 5 halts the operations begun in 4. Those already halted keep
        // their first reason.
        if (operation.EconomyGeneration != _state.EconomyGeneration)
            StopForAttention(operation, "Economy generation changed.");
    }
}
} // namespace Pourwell::Mailbox
