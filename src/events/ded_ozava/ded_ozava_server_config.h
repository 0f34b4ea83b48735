#pragma once

#include "events/ded_ozava/ded_ozava_config.h"

/// What the server may change about the race: a few values of its configuration, and the pace table.
namespace Pourwell::DedOzava::DedOzavaServerConfig
{
inline constexpr const char* RemoteConfigKey = "big_catch_config";
inline constexpr const char* P50FileName = "DedOzavaP50.csv";
inline constexpr const char* BuiltinResourcePath = "TextAsset/DedOzava";

/// The base with the values of a JSON object. Without a valid result, error says why.
std::optional<DedOzavaConfig> TryParse(std::string_view json, const DedOzavaConfig& baseConfig, std::string& error);
/// The same, but a blank text gives the base, as does an unusable one, with a warning.
DedOzavaConfig Apply(const DedOzavaConfig& baseConfig, std::string_view json);

bool IsP50FileName(std::string_view name);
/// What is wrong with a pace table.
std::vector<std::string> P50Errors(std::string_view text);
} // namespace Pourwell::DedOzava::DedOzavaServerConfig
