/*
 * Turns a remote JSON payload into a season table and hands it to the runtime, or refuses it with
 * a logged reason. The payload must first have every member of a reference shape, taken from the
 * built-in table, and then pass the table's own validation. A refused payload never reaches
 * SetRemoteConfig.
 */
#include "events/season_pass/season_pass_remote_config_adapter.h"

#include "base/log.h"
#include "base/strings.h"
#include "events/season_pass/season_pass_runtime.h"

namespace Pourwell::SeasonPass
{
namespace
{
constexpr std::size_t MostPathsListed = 8;

SeasonPassConfig Read(std::string_view json, const SeasonPassConfig& shape)
{
    // The messages thrown here are sentence endings; TryParse puts "Season Pass remote payload" in
    // front of them.
    if (IsBlank(json))
        throw InvalidOperationError("is empty.");
    const Json supplied = Json::Parse(json);
    std::vector<std::string> missing;
    SeasonPassRemoteConfigAdapter::CollectMissingMembers(SeasonPassRemoteConfigAdapter::ShapeOf(shape), supplied, "$",
                                                         missing);
    // The min lets resize only shorten the list; a plain resize to 8 would pad a shorter one with
    // empty paths and make a complete payload look incomplete.
    missing.resize(std::min(missing.size(), MostPathsListed));
    if (!missing.empty())
        throw InvalidOperationError("is missing: " + Join(missing, ", "));

    auto table = FromJson<SeasonPassConfig>(supplied);
    if (const std::vector<std::string> messages = table.Validate(); !messages.empty())
        throw InvalidOperationError("failed validation: " + Join(messages, "; "));
    return table;
}
} // namespace

bool SeasonPassRemoteConfigAdapter::TryApply(std::string_view json)
{
    // The code's table stays as the shape if loading the built-in one throws.
    SeasonPassConfig shape = SeasonPassConfig::Default();
    Guarded(
        "Season Pass SO fallback is invalid; using code defaults",
        [&] { shape = SeasonPassRuntime::LoadBuiltInConfig(); }, LogLevel::Warning);
    std::string error;
    const std::optional<SeasonPassConfig> table = TryParse(json, shape, error);
    if (!table)
    {
        Log::Warning("{0}", error);
        return false;
    }
    return Guarded(
        "Season Pass remote config was rejected", [&] { SeasonPassRuntime::SetRemoteConfig(*table); },
        LogLevel::Warning);
}

std::optional<SeasonPassConfig> SeasonPassRemoteConfigAdapter::TryParse(std::string_view json,
                                                                        const SeasonPassConfig& fallbackShape,
                                                                        std::string& error)
{
    error.clear();
    // Only these two error types become a message; any other leaves TryParse and passes through
    // TryApply as well.
    try
    {
        return Read(json, fallbackShape);
    }
    catch (const InvalidOperationError& refusal)
    {
        error = Format("Season Pass remote payload {0}", refusal);
    }
    catch (const FormatError& fault)
    {
        error = Format("Season Pass remote payload is invalid: {0}", fault);
    }
    return std::nullopt;
}

Json SeasonPassRemoteConfigAdapter::ShapeOf(const SeasonPassConfig& table)
{
    Json shape = ToJson(table);
    for (Json& tier : shape.Find("Tiers")->Items())
    {
        for (Json* track : {tier.Find("Free"), tier.Find("Premium")})
        {
            const auto reward = FromJson<SeasonPassReward>(*track);
            // A payload must therefore carry IsEmpty and IsValid in each reward too. Only their
            // presence counts, since CollectMissingMembers doesn't compare values.
            track->Set("IsEmpty", reward.IsEmpty());
            track->Set("IsValid", reward.IsValid());
        }
    }
    return shape;
}

void SeasonPassRemoteConfigAdapter::CollectMissingMembers(const Json& expected, const Json& supplied,
                                                          const std::string& path, std::vector<std::string>& missing)
{
    // Walks both trees together and notes paths such as "$.Tiers[4].Free.Gold". An absent object
    // is noted once, without its members; surplus members are ignored, and a plain value passes
    // whatever its type.
    if (expected.IsObject() && !supplied.IsObject())
    {
        missing.push_back(path);
    }
    else if (expected.IsObject())
    {
        for (const JsonMember& member : expected.Members())
        {
            if (const Json* value = supplied.Find(member.key))
                CollectMissingMembers(member.value, *value, path + "." + member.key, missing);
            else
                missing.push_back(path + "." + member.key);
        }
    }
    else if (expected.IsArray() && (!supplied.IsArray() || supplied.Size() != expected.Size()))
    {
        // Arrays must match in length before their items are paired by index: 30 tiers against a
        // shape of 31 give "$.Tiers[31 entries]".
        missing.push_back(Format("{0}[{1} entries]", path, expected.Size()));
    }
    else if (expected.IsArray())
    {
        for (int index = 0; index < expected.Size(); ++index)
            CollectMissingMembers(expected.Items()[index], supplied.Items()[index], Format("{0}[{1}]", path, index),
                                  missing);
    }
}
} // namespace Pourwell::SeasonPass
