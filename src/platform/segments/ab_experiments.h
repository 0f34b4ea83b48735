#pragma once

#include <string>
#include <vector>

namespace Pourwell::Platform
{
/// The client's own A/B experiments: each puts the player in one of 100 buckets, by the user id.
class AbExperiments
{
public:
    static constexpr int BucketCount = 100;
    static constexpr int MaxKeys = 10;
    /// With its prefix, a key must fit the server's limit for property names.
    static constexpr int MaxKeyLength = 29;
    static constexpr const char* PropPrefix = "ab_";

    /// Those of the last remote configuration, also from an earlier launch.
    static std::vector<std::string> Keys();
    static void SetRemote(std::string_view raw);
    /// From a list with commas. What breaks the rules is dropped with a warning.
    static std::vector<std::string> ParseKeys(std::string_view raw);
    static bool IsValidKey(std::string_view key);

    /// -1 without a user id.
    static int Bucket(const std::string& experimentKey);
    static int BucketOf(const std::string& userId, const std::string& experimentKey);
    static std::string PropKey(const std::string& experimentKey) { return PropPrefix + experimentKey; }
    /// Each experiment's property name with its bucket.
    static std::vector<std::pair<std::string, int>> Snapshot();
    static std::string Describe();
};
} // namespace Pourwell::Platform
