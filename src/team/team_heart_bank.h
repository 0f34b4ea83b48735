#pragma once

#include "team/team_records.h"
#include "team/team_save_data.h"

#include <functional>
#include <span>

namespace Pourwell::Team
{
/// Both are empty for a heart whose sender is not known, as after a cloud restore.
struct BankRow
{
    std::string SenderId;
    std::string SenderName;

    bool operator==(const BankRow&) const = default;
};

struct BankDepositResult
{
    int Accepted = 0;
    /// Hearts beyond a sender's one.
    int DroppedDuplicate = 0;
    /// Gifts that found the bank full.
    int DroppedFull = 0;

    bool operator==(const BankDepositResult&) const = default;
};

/// Received hearts that wait to be used, at most one from each sender. The count is the authority, and the senders
/// only label it. The bank never saves.
class TeamHeartBank
{
public:
    TeamHeartBank(TeamSaveData& data, std::function<int()> readCount, std::function<void(int)> writeCount, int cap);

    int Count() const { return _readCount(); }
    /// One for each heart, oldest first.
    std::vector<BankRow> Rows() const;

    BankDepositResult Deposit(std::span<const HeartGift> gifts);
    bool TryTake(int rowIndex);
    /// Brings the count within the cap, and the senders within the count.
    void Normalize();

private:
    void FitSendersTo(int count);

    TeamSaveData& _data;
    std::function<int()> _readCount;
    std::function<void(int)> _writeCount;
    int _cap;
};
} // namespace Pourwell::Team
