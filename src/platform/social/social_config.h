#pragma once

#include "base/json.h"

namespace Pourwell::Platform
{
/// Ties one of the game's keys to the games service's id.
struct SocialIdEntry
{
    std::string key;
    std::string androidId;
    std::string iosId;

    const std::string& PlatformId() const { return androidId; }

    POURWELL_JSON_FIELDS(key, androidId, iosId)
};

/// The settings of the games service. Of two entries with one key the later counts.
struct SocialConfig
{
    static constexpr std::string_view ResourcePath = "SettingSO/SocialConfig";

    bool autoSignInOnLaunch = true;
    /// The seconds that the start-up waits for the sign-in.
    float signInTimeout = 3.0f;
    std::vector<SocialIdEntry> leaderboards;
    std::vector<SocialIdEntry> achievements;

    POURWELL_JSON_FIELDS(autoSignInOnLaunch, signInTimeout, leaderboards, achievements)

    /// These two are empty, with a warning, for a key without an id.
    std::string GetAchievementId(const std::string& key) const;
    std::string GetLeaderboardId(const std::string& key) const;
    std::optional<std::string> TryGetAchievementId(const std::string& key) const;
    /// Empty for an unknown id.
    std::string FindAchievementKey(const std::string& platformId) const;
};
} // namespace Pourwell::Platform
