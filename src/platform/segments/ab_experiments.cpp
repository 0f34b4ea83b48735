/*
 * Holds the list of experiment keys and turns a key plus the user id into a bucket. A new remote
 * list is cleaned, kept in memory, saved to the preferences and then announced to
 * PlayerServerProps. Buckets are computed at each call, so they follow the current user id.
 */
#include "platform/segments/ab_experiments.h"

#include "base/hashes.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"
#include "platform/segments/player_server_props.h"
#include "server/game_server.h"

namespace Pourwell::Platform
{
namespace
{
constexpr std::string_view KeysPrefKey = "AbExperiments.Keys";

struct ExperimentState
{
    // Runs when the state is first created, so the saved list serves until SetRemote replaces it.
    std::vector<std::string> keys = AbExperiments::ParseKeys(Preferences::GetString(KeysPrefKey));
};
} // namespace

std::vector<std::string> AbExperiments::Keys()
{
    return EngineState<ExperimentState>().keys;
}

void AbExperiments::SetRemote(std::string_view raw)
{
    EngineState<ExperimentState>().keys = ParseKeys(raw);
    // Saves the cleaned list, not the raw text, and does so before the announcement below.
    Preferences::SetString(KeysPrefKey, Join(Keys(), ","));
    PlayerServerProps::OnExperimentKeysChanged();
}

std::vector<std::string> AbExperiments::ParseKeys(std::string_view raw)
{
    std::vector<std::string> keys;
    for (const std::string& piece : Split(raw, ','))
    {
        const std::string key = Trim(piece);
        // Blanks and repeats are skipped without a warning: "a, b,,a" gives a and b. This comes
        // before the count check, so a repeat does not set off the limit's warning.
        if (key.empty() || std::ranges::count(keys, key) > 0)
            continue;
        if (!IsValidKey(key))
            Log::Warning("[AbExperiments] 실험 키는 영소문자로 시작하는 a-z0-9_ {0}자까지입니다: {1}", MaxKeyLength,
                         key);
        else if (CountOf(keys) == MaxKeys)
            Log::Warning("[AbExperiments] 실험 키는 {0}개까지입니다 — 버림: {1}", MaxKeys, key);
        else
            keys.push_back(key);
    }
    return keys;
}

bool AbExperiments::IsValidKey(std::string_view key)
{
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto isAllowed = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
    return !key.empty() && CountOf(key) <= MaxKeyLength && isLetter(key.front()) && std::ranges::all_of(key, isAllowed);
}

int AbExperiments::Bucket(const std::string& experimentKey)
{
    return BucketOf(Server::GameServer::UserId(), experimentKey);
}

int AbExperiments::BucketOf(const std::string& userId, const std::string& experimentKey)
{
    if (userId.empty() || experimentKey.empty())
        return -1;
    // The key is part of the hashed text, as in "u1:color", so one player can land in different
    // buckets for different experiments. The remainder lies between 0 and 99. Changing the text or
    // the hash would move players to other buckets.
    return static_cast<int>(Murmur3Finalize(Fnv1a32OfUtf16(userId + ':' + experimentKey)) % BucketCount);
}

std::vector<std::pair<std::string, int>> AbExperiments::Snapshot()
{
    std::vector<std::pair<std::string, int>> buckets;
    for (const std::string& key : Keys())
        buckets.emplace_back(PropKey(key), Bucket(key));
    return buckets;
}

std::string AbExperiments::Describe()
{
    std::string text = Format("ab_bucket={0}", PlayerServerProps::AbBucket());
    for (const auto& [key, bucket] : Snapshot())
        text += Format(", {0}={1}", key, bucket);
    return text;
}
} // namespace Pourwell::Platform
