/*
 * Builds the stage list and reads the tier words of its rows. The constructor drops rows whose
 * level is below 1, then sorts by Index. Lookups go through Wrap, so a caller may pass a position
 * beyond the end.
 */
#include "events/arena/arena_loop_list.h"

#include "base/numbers.h"
#include "base/strings.h"

namespace Pourwell::Arena
{
std::optional<ArenaTier> ArenaTiers::TryParse(std::string_view raw)
{
    const std::string word = Trim(raw);
    if (word == "상")
        return ArenaTier::High;
    if (word == "중")
        return ArenaTier::Mid;
    if (word == "하")
        return ArenaTier::Low;
    return ParseEnum<ArenaTier>(word, true);
}

Core::StageDifficulty ArenaTiers::ToDifficulty(ArenaTier tier)
{
    if (tier == ArenaTier::High)
        return Core::StageDifficulty::VeryHard;
    return tier == ArenaTier::Mid ? Core::StageDifficulty::Hard : Core::StageDifficulty::Normal;
}

ArenaLoopList::ArenaLoopList(std::vector<ArenaLoopEntry> entries, int cutline)
    : _entries(std::move(entries)), _cutline(std::max(0, cutline))
{
    // Filtering comes first, so Count and Wrap see playable rows only. The stable sort keeps rows
    // of equal Index in the order they were given.
    std::erase_if(_entries, [](const ArenaLoopEntry& entry) { return entry.LevelIndex < 1; });
    std::ranges::stable_sort(_entries, {}, &ArenaLoopEntry::Index);
}

ArenaLoopList ArenaLoopList::FromLevels(const std::vector<int>& levels)
{
    std::vector<ArenaLoopEntry> entries;
    for (const int level : levels)
        entries.push_back({.Index = CountOf(entries) + 1, .LevelIndex = level, .Cups = 1, .TimeRatio = 1.0});
    return {std::move(entries), 0};
}

int ArenaLoopList::Wrap(int loopIndex) const
{
    // In a list of 5, position 7 becomes 2 and -1 becomes 4.
    return IsEmpty() ? 0 : FloorModulo(loopIndex, Count());
}
} // namespace Pourwell::Arena
