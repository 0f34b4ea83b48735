#pragma once

#include "events/arena/arena_loop_list.h"

#include <functional>

namespace Pourwell::Arena
{
using LevelExists = std::function<bool(int level)>;
/// Hears each problem of a table. None of them stops the game.
using ArenaWarn = std::function<void(const std::string& message)>;

/// Reads the stage table: the columns index, level, tier, cups and time_ratio in any order, and perhaps cutline.
namespace ArenaTableCsv
{
inline constexpr std::string_view BuiltinResourcePath = "Arena/Arena";

/// A bad row is skipped; a table without a good one gives the empty list.
ArenaLoopList Parse(std::string_view text, const LevelExists& levelExists, const ArenaWarn& warn);
/// "arena*.csv" in any case, without a folder.
bool IsTableFileName(std::string_view name);
} // namespace ArenaTableCsv

/// Chooses between the downloaded tables and the built-in one.
namespace ArenaLoopLoader
{
struct Sources
{
    std::vector<std::string> serverFiles;
    std::function<std::string(const std::string& fileName)> readServer;
    /// Empty when there is none.
    std::string builtin;
};

ArenaLoopList Load(const Sources& sources, const LevelExists& levelExists, const ArenaWarn& warn);
/// The table whose name sorts last.
std::optional<std::string> SelectServerTable(std::vector<std::string> serverFiles, const ArenaWarn& warn);
} // namespace ArenaLoopLoader
} // namespace Pourwell::Arena
