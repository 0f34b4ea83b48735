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

    POURWELL_JSON_FIELDS(BankSenderIds, BankSenderNames, LastReadChatSeq, ChatGuildId, TutorialSeen, AppliedTeamIds)
};
} // namespace Pourwell::Team
