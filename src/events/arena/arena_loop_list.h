#pragma once

#include "base/enum.h"
#include "levels/model/level_data.h"

namespace Pourwell::Arena
{
POURWELL_ENUM(ArenaTier, Low, Mid, High);

namespace ArenaTiers
{
/// "low", "mid" or "high" in any case, or their Korean words.
std::optional<ArenaTier> TryParse(std::string_view raw);
Core::StageDifficulty ToDifficulty(ArenaTier tier);
} // namespace ArenaTiers

/// One row of the stage table.
struct ArenaLoopEntry
{
    /// The rows are played in this order.
    int Index = 0;
    int LevelIndex = 0;
    ArenaTier Tier = ArenaTier::Low;
    /// The medals for a clear.
    int Cups = 0;
    /// The share of the level's own time limit that the arena allows.
    double TimeRatio = 0.0;

    bool operator==(const ArenaLoopEntry&) const = default;
};

/// The stages that the arena plays round and round. An empty list disables the arena.
class ArenaLoopList
{
public:
    ArenaLoopList() = default;
    ArenaLoopList(std::vector<ArenaLoopEntry> entries, int cutline);

    /// Each as a low stage of one medal, with its whole time.
    static ArenaLoopList FromLevels(const std::vector<int>& levels);

    const std::vector<ArenaLoopEntry>& Entries() const { return _entries; }
    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    /// The main level at which players are held for a season; 0 is none.
    int Cutline() const { return _cutline; }

    /// The position that any number stands for; 0 in an empty list.
    int Wrap(int loopIndex) const;
    const ArenaLoopEntry& At(int loopIndex) const { return _entries.at(Wrap(loopIndex)); }

private:
    std::vector<ArenaLoopEntry> _entries;
    int _cutline = 0;
};
} // namespace Pourwell::Arena
