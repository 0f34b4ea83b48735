/*
 * Keeps banked hearts as a number read and written through two callbacks, beside parallel lists of
 * sender ids and names in the save data. Deposit and Normalize cut the lists to the count, while
 * Rows and TryTake tolerate lists shorter than it. A count above the list length stands for hearts
 * without a label.
 */
#include "team/team_heart_bank.h"

#include "base/numbers.h"

namespace Pourwell::Team
{
TeamHeartBank::TeamHeartBank(TeamSaveData& data, std::function<int()> readCount, std::function<void(int)> writeCount,
                             int cap)
    : _data(data), _readCount(std::move(readCount)), _writeCount(std::move(writeCount)), _cap(cap)
{
}

std::vector<BankRow> TeamHeartBank::Rows() const
{
    // A negative count would become a huge size once cast, so it is raised to 0.
    std::vector<BankRow> rows(static_cast<size_t>(std::max(Count(), 0)));
    for (size_t index = 0; index < std::min(rows.size(), _data.BankSenderIds.size()); ++index)
        rows[index] = {_data.BankSenderIds[index],
                       index < _data.BankSenderNames.size() ? _data.BankSenderNames[index] : ""};
    return rows;
}

BankDepositResult TeamHeartBank::Deposit(std::span<const HeartGift> gifts)
{
    // A reset or a restore may have lowered the count; senders without a heart would pass for duplicates.
    const int before = Count();
    FitSendersTo(before);

    std::vector<std::string>& senders = _data.BankSenderIds;
    BankDepositResult result;
    for (const HeartGift& gift : gifts)
    {
        if (gift.Count < 1)
            continue;
        const bool hasRow = !gift.SenderId.empty() && std::ranges::find(senders, gift.SenderId) != senders.end();
        // A gift of 3 from a new sender adds 2 here and leaves 1 to bank or drop as full; from a
        // sender with a row it adds 3.
        result.DroppedDuplicate = SaturatingAdd(result.DroppedDuplicate, hasRow ? gift.Count : gift.Count - 1);
        if (hasRow)
            continue;
        if (before + result.Accepted >= _cap)
        {
            ++result.DroppedFull;
            continue;
        }
        senders.push_back(gift.SenderId);
        _data.BankSenderNames.push_back(gift.SenderName);
        ++result.Accepted;
    }
    if (result.Accepted > 0)
        _writeCount(before + result.Accepted);
    return result;
}

bool TeamHeartBank::TryTake(int rowIndex)
{
    const int count = Count();
    if (rowIndex < 0 || rowIndex >= count)
        return false;
    for (std::vector<std::string>* list : {&_data.BankSenderIds, &_data.BankSenderNames})
    {
        // With 5 hearts and 3 known senders, taking row 4 erases no label and just lowers the
        // count to 4.
        if (rowIndex < CountOf(*list))
            list->erase(list->begin() + rowIndex);
    }
    _writeCount(count - 1);
    return true;
}

void TeamHeartBank::Normalize()
{
    const int count = Clamp(Count(), 0, _cap);
    if (count != Count())
        _writeCount(count);
    FitSendersTo(count);
}

void TeamHeartBank::FitSendersTo(int count)
{
    // Count 2 with three ids and one name leaves two ids and two names, the second name empty.
    const auto known = static_cast<size_t>(Clamp(count, 0, CountOf(_data.BankSenderIds)));
    _data.BankSenderIds.resize(known);
    _data.BankSenderNames.resize(known);
}
} // namespace Pourwell::Team
