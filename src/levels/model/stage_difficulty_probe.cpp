/*
 * Reads just the difficulty and the number of boards from a level text. Lookup stores each answer
 * in _cache, including the default that Probe returns for a broken text, so later calls don't read
 * it again.
 */
#include "levels/model/stage_difficulty_probe.h"

#include "base/json.h"
#include "levels/model/invalid_level_exception.h"
#include "levels/model/level_json.h"

namespace Pourwell::Core
{
namespace
{
// Takes no keys, so a board entry adds to the length of Boards without its content being loaded.
struct BoardStub
{
    void Fields(JsonFields&) {}
};

struct Header
{
    Json Difficulty;
    std::vector<BoardStub> Boards;

    POURWELL_JSON_FIELDS(Difficulty, Boards)
};
} // namespace

std::string LevelResourcePath(int index)
{
    return Format("{0}{1}", LevelResourcePrefix, index);
}

StageDifficultyProbe::StageDifficultyProbe(LevelTextReader readText) : _readText(std::move(readText))
{
    if (!_readText)
        throw ArgumentError("readText");
}

StageDifficultyProbe::Entry StageDifficultyProbe::Lookup(int level) const
{
    if (!_cache.contains(level))
        _cache.emplace(level, Probe(level));
    return _cache.at(level);
}

StageDifficultyProbe::Entry StageDifficultyProbe::Probe(int level) const
{
    try
    {
        const auto header = FromJsonText<Header>(_readText(LevelResourcePath(level)), {.ignoreCase = true});
        // An empty board list counts 0 and is raised to 1.
        return {StageDifficultyJsonConverter::Read(header.Difficulty), std::max(CountOf(header.Boards), 1)};
    }
    catch (const InvalidLevelException&)
    {
        return {};
    }
    catch (const JsonError&)
    {
        return {};
    }
}
} // namespace Pourwell::Core
