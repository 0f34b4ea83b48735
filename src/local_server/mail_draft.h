#pragma once

#include "base/json.h"

namespace Pourwell::LocalServer
{
class Database;

struct MailReward
{
    int item = 0;
    int value = 0;

    POURWELL_JSON_FIELDS(item, value)

    /// From "gold=500". The items are gold, minutes (of unlimited lives), freeze, split, fill, vacuum, pass and noads.
    /// Throws FormatError.
    static MailReward Parse(std::string_view text);
};

/// A mail to be sent.
struct MailDraft
{
    std::string title;
    std::string body{};
    std::vector<MailReward> rewards{};
    /// A user id; empty sends it to everyone, also to those who come later.
    std::string to{};
    /// 0 is never.
    int expiresInSeconds = 0;

    /// Answers the mail's id. Throws ArgumentError for an unknown user.
    std::string Store(Database& db, std::int64_t nowMs) const;
};
} // namespace Pourwell::LocalServer
