#pragma once

#include "events/season_pass/season_pass_config.h"

namespace Pourwell::SeasonPass
{
/// Reads the next season's table from the remote configuration. A value must spell out every member of the table.
class SeasonPassRemoteConfigAdapter
{
public:
    static constexpr const char* RemoteConfigKey = "diru_pass_config";

    /// Hands the table to the runtime. A value that cannot be used is logged as a warning, and changes nothing.
    static bool TryApply(std::string_view json);
    /// Nothing, with the reason in error, for a value that cannot be used.
    static std::optional<SeasonPassConfig> TryParse(std::string_view json, const SeasonPassConfig& fallbackShape,
                                                    std::string& error);
    /// The table in the form that a value must have.
    static Json ShapeOf(const SeasonPassConfig& table);
    static void CollectMissingMembers(const Json& expected, const Json& supplied, const std::string& path,
                                      std::vector<std::string>& missing);
};
} // namespace Pourwell::SeasonPass
