#pragma once

#include "engine/system/resources.h"

#include <string>
#include <vector>

namespace Pourwell
{
/// The settings asset of a feature that cannot run without it. Throws InvalidOperationError
/// "<featureName> config not found at Resources/<path>." when it is missing.
template <typename Asset>
Asset RequireSettings(std::string_view featureName, std::string_view path)
{
    if (std::optional<Asset> asset = Resources::LoadSettings<Asset>(path))
        return std::move(*asset);
    throw InvalidOperationError(std::string(featureName) + " config not found at Resources/" + std::string(path) + ".");
}

/// Throws InvalidOperationError "Invalid <featureName> config:" with a line for each message, if there is any.
void RequireValidConfig(std::string_view featureName, const std::vector<std::string>& messages);

/// Appends a message when the zone id is blank, unknown, or not one of the managed zones. For the last, notManaged
/// follows "Time zone ID '<id>' ".
void ValidateTimeZone(const std::string& timeZoneId, std::vector<std::string>& messages,
                      std::string_view notManaged = "is not in the managed set, so it would fail on Android.");
} // namespace Pourwell
