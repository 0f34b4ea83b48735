/*
 * Translates between the game's keys and the games service's ids by searching the configured
 * entries. Resolve backs the two getters that warn, while TryGetAchievementId shares the same
 * search but stays silent.
 */
#include "platform/social/social_config.h"

#include "base/log.h"

namespace Pourwell::Platform
{
namespace
{
const SocialIdEntry* FindEntry(const std::vector<SocialIdEntry>& entries, const std::string& key)
{
    // Searching from the back lets a later duplicate win: for entries a, b, a the third is found.
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), key, &SocialIdEntry::key);
    return key.empty() || found == entries.rend() ? nullptr : &*found;
}

std::string Resolve(const std::vector<SocialIdEntry>& entries, const std::string& key, std::string_view label)
{
    // A key without an id and a key without an entry get separate warnings; an empty key gets
    // neither.
    const SocialIdEntry* entry = FindEntry(entries, key);
    if (entry && entry->PlatformId().empty())
        Log::Warning("[Social] {0} '{1}' 의 현재 플랫폼 ID가 비어있습니다.", label, key);
    if (!entry && !key.empty())
        Log::Warning("[Social] SocialConfig에 {0} 키 '{1}' 가 없습니다.", label, key);
    return entry ? entry->PlatformId() : "";
}
} // namespace

std::string SocialConfig::GetAchievementId(const std::string& key) const
{
    return Resolve(achievements, key, "업적");
}

std::string SocialConfig::GetLeaderboardId(const std::string& key) const
{
    return Resolve(leaderboards, key, "리더보드");
}

std::optional<std::string> SocialConfig::TryGetAchievementId(const std::string& key) const
{
    const SocialIdEntry* entry = FindEntry(achievements, key);
    if (!entry || entry->PlatformId().empty())
        return std::nullopt;
    return entry->PlatformId();
}

std::string SocialConfig::FindAchievementKey(const std::string& platformId) const
{
    const auto found = std::ranges::find(achievements, platformId, &SocialIdEntry::PlatformId);
    // The empty test matters because an entry without an id for this platform would match an empty
    // argument.
    return platformId.empty() || found == achievements.end() ? "" : found->key;
}
} // namespace Pourwell::Platform
