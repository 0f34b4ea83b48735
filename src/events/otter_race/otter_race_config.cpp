/*
 * Maps the race's settings to their JSON keys and checks their values. Validate gathers messages
 * instead of stopping at the first problem, so one run can report several mistakes. Stage and rate
 * numbers in the messages count from 0.
 */
#include "events/otter_race/otter_race_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "events/common/feature_config.h"

namespace Pourwell::OtterRace
{
namespace
{
void ValidateRates(const std::vector<float>& rates, int stage, std::vector<std::string>& messages)
{
    // A list of the wrong length gets this one message, and its values are not checked.
    if (CountOf(rates) != OtterRaceConfig::BotCount)
    {
        messages.push_back(
            Format("Stage {0}: exactly {1} bot win rates are required.", stage, OtterRaceConfig::BotCount));
        return;
    }
    for (int index = 0; index < CountOf(rates); ++index)
    {
        if (rates[index] <= 0.0f || rates[index] > 1.0f)
            messages.push_back(Format("Stage {0}: bot win rate {1} must be in (0, 1].", stage, index));
        // Equal neighbours pass: 0.6, 0.6, 0.4, 0.3 is accepted, while 0.5, 0.6 is reported at the
        // second rate.
        if (index > 0 && rates[index] > rates[index - 1])
            messages.push_back(Format("Stage {0}: bot win rates must be descending.", stage));
    }
}
} // namespace

void OtterRaceStageConfig::Fields(JsonFields& fields)
{
    fields("targetWins", TargetWins);
    fields("botWinRates", BotWinRates);
    fields("reward", Reward);
}

std::vector<std::string> OtterRaceConfig::Validate() const
{
    std::vector<std::string> messages;
    if (UnlockClearLevel < 0)
        messages.emplace_back("Unlock clear level cannot be negative.");
    if (CountOf(Stages) != StageCount)
        messages.push_back(Format("Exactly {0} stages are required (got {1}).", StageCount, CountOf(Stages)));

    // Starting from 0 lets the first stage share the ascending check. Each target is compared with
    // the one just before it, even if that one was reported: 5, 3, 4 gives a message for stage 1
    // but none for stage 2.
    int previousTarget = 0;
    for (int index = 0; index < CountOf(Stages); ++index)
    {
        const OtterRaceStageConfig& stage = Stages[index];
        if (stage.TargetWins < 1 || stage.TargetWins <= previousTarget)
            messages.push_back(Format("Stage {0}: target wins must be positive and ascending.", index));
        previousTarget = stage.TargetWins;
        ValidateRates(stage.BotWinRates, index, messages);
        stage.Reward.Validate(Format("Stage {0} reward", index), messages);
    }

    StartGift.Validate("Start gift", messages);
    if (OfflineTickSeconds < 1)
        messages.emplace_back("Offline tick seconds must be positive.");
    ValidateTimeZone(TimeZoneId, messages);
    return messages;
}

// The quoted keys must match the settings asset; a member can be renamed freely, a key cannot.
void OtterRaceConfig::Fields(JsonFields& fields)
{
    fields("unlockClearLevel", UnlockClearLevel);
    fields("timeZoneId", TimeZoneId);
    fields("stages", Stages);
    fields("startGift", StartGift);
    fields("offlineTickSeconds", OfflineTickSeconds);
}
} // namespace Pourwell::OtterRace
