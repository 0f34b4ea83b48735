/*
 * Separates team rules from the game's global player systems. Team code such as TeamChat holds an
 * ITeamEconomy, and PlayerDataTeamEconomy implements it on the real data. The bank count is a
 * plain stored number here, so limits on it are up to the caller.
 */
#pragma once

#include "analytics/analytics_types.h"

#include <cstdint>

namespace Pourwell::Team
{
/// What teams read and change of the player.
class ITeamEconomy
{
public:
    virtual ~ITeamEconomy() = default;

    virtual int ClearLevel() const = 0;
    virtual int Gold() const = 0;
    virtual int Heart() const = 0;
    virtual int MaxHeart() const = 0;
    virtual bool IsUnlimited() const = 0;
    virtual int TeamHeartBankCount() const = 0;
    virtual void SetTeamHeartBankCount(int count) = 0;
    /// The server's time, in whole seconds.
    virtual std::int64_t NowMs() const = 0;

    virtual void EarnGold(int amount) = 0;
    // False means that nothing was spent, so the caller must check it before giving anything in
    // return.
    virtual bool TrySpendGold(int amount, Analytics::GoldSink sink) = 0;
    virtual void AddHeart() = 0;
    // Only marks that a save is needed; use SaveNow where the caller must know that the data was
    // written.
    virtual void RequestSave() = 0;
    /// Throws when the save cannot be written.
    virtual void SaveNow() = 0;
};

class PlayerDataTeamEconomy final : public ITeamEconomy
{
public:
    int ClearLevel() const override;
    int Gold() const override;
    int Heart() const override;
    int MaxHeart() const override;
    bool IsUnlimited() const override;
    int TeamHeartBankCount() const override;
    void SetTeamHeartBankCount(int count) override;
    std::int64_t NowMs() const override;

    void EarnGold(int amount) override;
    bool TrySpendGold(int amount, Analytics::GoldSink sink) override;
    void AddHeart() override;
    void RequestSave() override;
    void SaveNow() override;
};
} // namespace Pourwell::Team
