/*
 * Checks the team settings and lays a JSON text over them. Apply works on a copy and returns it
 * only when the whole is valid, so one bad value drops the entire text and the base stays in
 * force.
 */
#include "team/team_config.h"

#include "base/log.h"
#include "base/strings.h"

namespace Pourwell::Team
{
bool TeamConfig::IsValid() const
{
    // The first group may be 0, such as a free team; the last must be at least 1.
    return std::min({UnlockClearLevel, CreateCostGold, MaxVice, GiftGold}) >= 0 && NameMax >= NameMin &&
           std::min({NameMin, DescriptionMax, GiftDailyLimit, ActiveDays, BankCap}) > 0;
}

void TeamConfig::Fields(JsonFields& fields)
{
    fields("enabled", Enabled);
    fields("unlockClearLevel", UnlockClearLevel);
    fields("createCostGold", CreateCostGold);
    fields("maxVice", MaxVice);
    fields("nameMin", NameMin);
    fields("nameMax", NameMax);
    fields("descriptionMax", DescriptionMax);
    fields("giftGold", GiftGold);
    fields("giftDailyLimit", GiftDailyLimit);
    fields("activeDays", ActiveDays);
    fields("bankCap", BankCap);
}

TeamConfig TeamServerConfig::Apply(const TeamConfig& baseConfig, std::string_view json)
{
    // A blank text counts as no overlay, so it gives no warning.
    if (IsBlank(json))
        return baseConfig;
    try
    {
        const Json overlay = Json::Parse(json);
        // Thrown to the handler below, so that a wrong kind of JSON ends like unreadable JSON.
        if (!overlay.IsObject())
            throw JsonError("not a JSON object");
        TeamConfig candidate = baseConfig;
        ReadJson(overlay, candidate, {.lenient = true});
        // Checked after merging, since limits depend on each other: a text with only nameMax 1
        // fails against a base nameMin of 2.
        if (candidate.IsValid())
            return candidate;
        Log::Warning("[Team] team_config ignored: value out of range");
    }
    catch (const JsonError& error)
    {
        Log::Warning("[Team] team_config ignored: {0}", error);
    }
    return baseConfig;
}
} // namespace Pourwell::Team
