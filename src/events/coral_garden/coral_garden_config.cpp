/*
 * Answers the ladder lookups behind the tower's rules and chests, maps the settings to their JSON
 * fields and checks them. The lookups walk the rows from the bottom up and rely on strictly
 * increasing levels, which the ladder's validation demands. Both validations gather messages
 * instead of stopping at the first problem, and an empty list means that the settings passed.
 */
#include "events/coral_garden/coral_garden_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "events/common/feature_config.h"
#include "events/coral_garden/coral_garden_save_data.h"

#include <algorithm>

namespace Pourwell::CoralGarden
{
void CoralGardenLadderRow::Fields(JsonFields& fields)
{
    fields("level", Level);
    fields("isCheckpoint", IsCheckpoint);
    // The reward's fields join level and isCheckpoint in the same row object, so their names must
    // not collide.
    Reward.Fields(fields);
}

CoralGardenChestColor CoralGardenLadder::ColorFor(int rewardIndex)
{
    // Indexes 0 to 2 are Blue, 3 to 5 Purple, 6 to 8 Pink, and the clamp keeps everything from 9
    // up at Red.
    constexpr int ChestsPerColor = 3;
    return static_cast<CoralGardenChestColor>(
        Clamp(rewardIndex / ChestsPerColor, 0, static_cast<int>(CoralGardenChestColor::Red)));
}

int CoralGardenLadder::CheckpointLevelFor(int level) const
{
    int checkpoint = 0;
    for (const CoralGardenLadderRow& row : Rows)
    {
        // Later rows are higher still. With checkpoints at 3 and 6, level 5 gives 3, level 6 gives
        // 6, and level 2 gives 0, the ground.
        if (row.Level > level)
            break;
        if (row.IsCheckpoint)
            checkpoint = row.Level;
    }
    return checkpoint;
}

int CoralGardenLadder::NextCheckpointLevel(int level) const
{
    const auto next =
        std::ranges::find_if(Rows, [&](const auto& row) { return row.IsCheckpoint && row.Level > level; });
    return next == Rows.end() ? MaxLevel() : next->Level;
}

int CoralGardenLadder::RewardIndexFor(int level) const
{
    const auto row = std::ranges::find(Rows, level, &CoralGardenLadderRow::Level);
    return row == Rows.end() ? -1 : static_cast<int>(row - Rows.begin());
}

std::vector<std::string> CoralGardenLadder::Validate() const
{
    if (Rows.empty())
        return {"Ladder must define at least one row."};

    std::vector<std::string> messages;
    // Starting at 0 also reports a first row whose level is zero or negative.
    int highest = 0;
    for (int index = 0; index < CountOf(Rows); ++index)
    {
        const int level = Rows[index].Level;
        if (level <= highest)
        {
            messages.push_back(
                Format("Ladder rows must strictly increase; row {0} is {1} after {2}.", index, level, highest));
        }
        // The maximum, not the last level, is carried on: levels 5, 2, 4 report both the 2 and the
        // 4.
        highest = std::max(highest, level);
    }
    // The record could not note the claim of a further chest, which would then pay again and again.
    if (CountOf(Rows) > CoralGardenSaveData::MaxRewardCount)
        messages.push_back(Format("Ladder cannot have more than {0} rows.", CoralGardenSaveData::MaxRewardCount));
    return messages;
}

Reward CoralGardenConfig::RewardAt(int rewardIndex) const
{
    return rewardIndex >= 0 && rewardIndex < CountOf(Ladder.Rows) ? Ladder.Rows[rewardIndex].Reward : Reward{};
}

std::vector<std::string> CoralGardenConfig::Validate() const
{
    std::vector<std::string> messages = Ladder.Validate();
    if (UnlockClearLevel < 0)
        messages.emplace_back("Unlock clear level cannot be negative.");
    // This also holds for a list with no keys at all.
    if (std::ranges::all_of(ConceptKeys, IsBlank))
        messages.emplace_back("At least one concept key is required.");
    ValidateTimeZone(TimeZoneId, messages,
                     "resolves on this platform but is not in the managed set, so it would fail on Android.");
    return messages;
}

void CoralGardenConfig::Fields(JsonFields& fields)
{
    fields("unlockClearLevel", UnlockClearLevel);
    fields("timeZoneId", TimeZoneId);
    fields("conceptKeys", ConceptKeys);
    fields("rows", Ladder.Rows);
    fields("exitWarningEnabled", ExitWarningEnabled);
    fields("exitWarningIllustration", ExitWarningIllustration);
}

std::string CoralGardenConceptSelector::Select(std::vector<std::string> conceptKeys, int cycleOrdinal)
{
    // The list is a copy, so the settings keep their blank keys. Turns are counted over the
    // remaining keys, and the floor modulo keeps a negative ordinal in range: with three keys, -1
    // picks index 2.
    std::erase_if(conceptKeys, IsBlank);
    return conceptKeys.empty() ? std::string() : conceptKeys[FloorModulo(cycleOrdinal, CountOf(conceptKeys))];
}
} // namespace Pourwell::CoralGarden
