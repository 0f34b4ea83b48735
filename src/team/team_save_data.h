#pragma once

#include "app/save/save_object.h"

#include <vector>

namespace Pourwell::Team
{
/// What teams keep on this device. The number of banked hearts is in the player record.
struct TeamSaveData : ISaveObject
{
    static constexpr std::string_view SaveKey = "TeamSaveData";

    /// Who sent the banked hearts, oldest first.
    std::vector<std::string> BankSenderIds;
    std::vector<std::string> BankSenderNames;
    int LastReadChatSeq = 0;
    /// The team whose lines the chat log holds.
    std::string ChatGuildId;
    bool TutorialSeen = false;
    /// As last heard, so that an approval is noticed after a restart too.
    std::vector<std::string> AppliedTeamIds;
    /// A team asked of the server and not yet paid for: settled once the server's answer is known, after a restart
    /// too, so that the price is taken exactly once.
    std::string PendingCreateName;
    int PendingCreateCost = 0;
    /// Lives sent and not yet paid for, with the gold that each earns.
    std::vector<std::string> PendingHeartUserIds;
    std::vector<int> PendingHeartGold;
    /// A claim of hearts sent and not yet answered. It goes again under this id, which the server answers as it did
    /// the first time, until an answer banks its hearts.
    std::string PendingHeartClaimId;

    POURWELL_JSON_FIELDS(BankSenderIds, BankSenderNames, LastReadChatSeq, ChatGuildId, TutorialSeen, AppliedTeamIds,
                         PendingCreateName, PendingCreateCost, PendingHeartUserIds, PendingHeartGold,
                         PendingHeartClaimId)
};
} // namespace Pourwell::Team
