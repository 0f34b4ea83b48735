/*
 * Lays a JSON text over a base configuration and accepts the outcome as a whole or not at all.
 * Parse fills a copy from the keys it knows and validates the merged result, TryParse turns its
 * exceptions into an error text, and Apply turns that into a warning and the untouched base. One
 * bad value therefore drops the entire text, while unknown keys are ignored.
 */
#include "events/ded_ozava/ded_ozava_server_config.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "events/ded_ozava/ded_ozava_pace.h"

namespace Pourwell::DedOzava::DedOzavaServerConfig
{
namespace
{
/// A refusal whose message stands as it is.
class Refusal : public FormatError
{
public:
    using FormatError::FormatError;
};

/// Takes a number, also one that is written as a text. Answers whether the object has the key.
template <typename Number>
bool Read(const Json& object, std::string_view key, Number& value)
{
    const Json& json = object[key];
    // An explicit null counts as absent, so the base keeps its value.
    if (json.IsNull())
        return false;
    const std::optional<double> number = json.IsString() ? ParseDouble(json.AsString()) : json.AsDouble();
    // Written as a negated comparison so that NaN fails too. The bound has to be checked before
    // the cast, which is undefined for a number out of range.
    if (!number || !(std::abs(*number) <= static_cast<double>(std::numeric_limits<Number>::max())))
        throw FormatError(Format("{0} cannot be {1}.", key, json.Dump()));
    // Whole-number fields round halves to the even side: 2.5 becomes 2 and 3.5 becomes 4.
    value = static_cast<Number>(std::is_integral_v<Number> ? RoundHalfToEven(*number) : *number);
    return true;
}

bool ReadRounds(const Json& json, std::vector<DedOzavaRoundConfig>& rounds)
{
    if (!json.IsArray())
        return false;
    // The list replaces the base's rounds entirely; a shorter one is not filled up from them.
    rounds.clear();
    for (const Json& element : json.Items())
    {
        if (!element.IsObject())
            throw FormatError(Format("A round cannot be {0}.", element.Dump()));
        DedOzavaRoundConfig& round = rounds.emplace_back();
        if (!Read(element, "botMultiplier", round.Multiplier))
            throw Refusal("big_catch_config round is missing botMultiplier.");
        // Optional. Without it the round has the default of a new DedOzavaRoundConfig, not the
        // base's target.
        Read(element, "targetFish", round.TargetFish);
    }
    return true;
}

DedOzavaConfig Parse(std::string_view text, DedOzavaConfig config)
{
    if (IsBlank(text))
        throw Refusal("big_catch_config is empty.");
    const Json json = Json::Parse(text);
    if (!json.IsObject())
        throw FormatError("It is no object.");

    // Collected in an array because a chain of || would stop reading at the first key found.
    const std::array given{Read(json, "unlockClearLevel", config.UnlockClearLevel),
                           ReadRounds(json["rounds"], config.Rounds),
                           Read(json, "awaySlowdown", config.Bot.AwaySlowdown), Read(json, "paceMin", config.Pace.Min),
                           Read(json, "paceMax", config.Pace.Max)};
    if (std::ranges::count(given, true) == 0)
        throw Refusal("big_catch_config has no known key.");
    // Checks the merged values, so a paceMin of 2 sent alone is refused when the base's paceMax is
    // 1.5.
    if (!config.Validate().empty())
    {
        throw Refusal("big_catch_config failed validation (unlock ≥ 0, 10 rounds, targets positive and non-decreasing, "
                      "multipliers positive, awaySlowdown ≥ 1, 0 < paceMin ≤ paceMax).");
    }
    return config;
}
} // namespace

std::optional<DedOzavaConfig> TryParse(std::string_view json, const DedOzavaConfig& baseConfig, std::string& error)
{
    try
    {
        error.clear();
        return Parse(json, baseConfig);
    }
    catch (const Refusal& refusal)
    {
        // Caught ahead of its base class FormatError, which would add a prefix to the message.
        error = refusal.what();
    }
    catch (const FormatError& fault)
    {
        error = Format("big_catch_config is invalid: {0}", fault);
    }
    return std::nullopt;
}

DedOzavaConfig Apply(const DedOzavaConfig& baseConfig, std::string_view json)
{
    // Having no text is normal and gives no warning, whereas TryParse refuses a blank one.
    if (IsBlank(json))
        return baseConfig;
    std::string error;
    const std::optional<DedOzavaConfig> config = TryParse(json, baseConfig, error);
    if (!config)
        Log::Warning("[DedOzava] big_catch_config ignored: {0}", error);
    return config.value_or(baseConfig);
}

bool IsP50FileName(std::string_view name)
{
    return EqualsIgnoreCase(name, P50FileName);
}

std::vector<std::string> P50Errors(std::string_view text)
{
    std::vector<std::string> errors;
    // The table is thrown away; its warnings are the result.
    DedOzavaP50Table::Parse(text, [&errors](const std::string& warning) { errors.push_back(warning); });
    return errors;
}
} // namespace Pourwell::DedOzava::DedOzavaServerConfig
