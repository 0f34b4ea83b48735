#pragma once

#include "levels/model/stage_difficulty.h"

#include <functional>
#include <map>
#include <string>

namespace Pourwell::Core
{
/// Gives the text stored under a resource path, or throws InvalidLevelException when there is none.
using LevelTextReader = std::function<std::string(const std::string& resourcePath)>;

inline constexpr std::string_view LevelResourcePrefix = "LevelData/";

/// "LevelData/7" for level 7.
std::string LevelResourcePath(int index);

/// A stage's difficulty and board count without loading it. A broken document counts as one Normal board, and every
/// answer is remembered.
class StageDifficultyProbe
{
public:
    struct Entry
    {
        StageDifficulty Difficulty = StageDifficulty::Normal;
        int BoardCount = 1;
    };

    explicit StageDifficultyProbe(LevelTextReader readText);

    StageDifficulty Read(int level) const { return Lookup(level).Difficulty; }
    int ReadBoardCount(int level) const { return Lookup(level).BoardCount; }
    Entry Lookup(int level) const;

private:
    Entry Probe(int level) const;

    LevelTextReader _readText;
    mutable std::map<int, Entry> _cache;
};
} // namespace Pourwell::Core
