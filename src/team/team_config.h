#pragma once

#include "base/json.h"

namespace Pourwell::Team
{
/// The tunable numbers of teams. Lengths count UTF-16 units.
struct TeamConfig
{
    bool Enabled = true;
    int UnlockClearLevel = 80;
    int CreateCostGold = 200;
    int MaxVice = 3;
    int NameMin = 2;
    int NameMax = 12;
    int DescriptionMax = 50;
    /// For a heart sent to a member who was seen within ActiveDays.
    int GiftGold = 5;
    int GiftDailyLimit = 5;
    int ActiveDays = 3;
    int BankCap = 10;

    bool IsValid() const;
    bool operator==(const TeamConfig&) const = default;
    void Fields(JsonFields& fields);
};

/// Lays JSON texts over the defaults: first the one that ships with the game, then the remote one.
namespace TeamServerConfig
{
inline constexpr const char* RemoteConfigKey = "team_config";
inline constexpr std::string_view BuiltinResourcePath = "TextAsset/Team";

/// A text that cannot be read, or that gives an invalid whole, is dropped with a warning.
TeamConfig Apply(const TeamConfig& baseConfig, std::string_view json);
} // namespace TeamServerConfig
} // namespace Pourwell::Team
