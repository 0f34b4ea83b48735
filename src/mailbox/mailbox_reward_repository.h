#pragma once

#include "mailbox/mailbox_reward_plan.h"
#include "mailbox/mailbox_save_data.h"

#include <functional>

namespace Pourwell::SeasonPass
{
struct SeasonPassSeasonData;
}

namespace Pourwell::Mailbox
{
/// The journal by which a claim pays exactly once. Each change is on the disk when it returns; when it throws,
/// journal and economy are as they were.
class IMailboxRewardRepository
{
public:
    virtual ~IMailboxRewardRepository() = default;

    /// An account has at most one operation.
    virtual std::optional<MailboxOperation> Find(const std::string& accountKey) const = 0;
    virtual MailboxEconomy Capture() const = 0;
    virtual std::int64_t EconomyGeneration() const = 0;

    virtual void Begin(const MailboxOperation& operation) = 0;
    /// An operation that needs attention only keeps the receipt, as evidence.
    virtual void RecordResponse(const std::string& operationId, const MailboxReceipt& receipt,
                                std::int64_t receivedAtUnix) = 0;
    /// Pays the recorded receipt, unless that has been done.
    virtual void Apply(const std::string& operationId) = 0;
    /// The first reason stays.
    virtual void SetAttention(const std::string& operationId, const std::string& reason) = 0;
    /// Puts an operation that needed attention, and has its receipt now, back where it stood.
    virtual void Reopen(const std::string& operationId) = 0;
    virtual void Remove(const std::string& operationId) = 0;
    /// Gives the economy to an account. Unfinished operations then need attention.
    virtual void ChangeEconomyGeneration(const std::string& ownerAccountKey) = 0;
};

class PlayerDataMailboxRewardRepository final : public IMailboxRewardRepository
{
public:
    /// How the journal reaches the economy.
    struct Economy
    {
        std::function<MailboxEconomy()> capture;
        /// Tells no listener, for it may be undone.
        std::function<void(const MailboxEconomy&)> write;
        /// After a grant has been saved.
        std::function<void(const MailboxEconomy& before, const MailboxEconomy& after)> committed;
    };

    /// Save writes durably, or throws.
    PlayerDataMailboxRewardRepository(MailboxSaveData& state, Economy economy, std::function<void()> save);
    /// Over the save's journal and the player record.
    static PlayerDataMailboxRewardRepository Create();
    /// The premium track's first tier comes claimed, as when it is bought.
    static void SetSeasonPassPremium(SeasonPass::SeasonPassSeasonData& season, bool premium);

    std::optional<MailboxOperation> Find(const std::string& accountKey) const override;
    MailboxEconomy Capture() const override { return _economy.capture(); }
    std::int64_t EconomyGeneration() const override { return _state.EconomyGeneration; }

    void Begin(const MailboxOperation& operation) override;
    void RecordResponse(const std::string& operationId, const MailboxReceipt& receipt,
                        std::int64_t receivedAtUnix) override;
    void Apply(const std::string& operationId) override;
    void SetAttention(const std::string& operationId, const std::string& reason) override;
    void Reopen(const std::string& operationId) override;
    void Remove(const std::string& operationId) override;
    void ChangeEconomyGeneration(const std::string& ownerAccountKey) override;

    /// Lets the caller swap the player's records, and saves them together with the next generation. If anything
    /// throws, rollback runs and the error goes on.
    void ReplaceEconomy(const std::string& ownerAccountKey, const std::function<void()>& replace,
                        const std::function<void()>& rollback);

private:
    void Mutate(const std::function<void()>& change, const std::function<void()>& rollback = {});
    std::vector<MailboxOperation>::iterator Require(const std::string& operationId);
    void RequireCurrentGeneration(const MailboxOperation& operation) const;
    void AdvanceGeneration(const std::string& ownerAccountKey);

    MailboxSaveData& _state;
    Economy _economy;
    std::function<void()> _save;
};
} // namespace Pourwell::Mailbox
