#pragma once

#include "base/vectors.h"
#include "desktop/desktop_game.h"

#include <optional>

namespace Pourwell::Desktop
{
enum class Program
{
    Game,
    Driver
};

/// The options of pourwell and pourwell-drive.
struct CommandLine
{
    /// Its data folder is empty unless one was given.
    GameOptions game;
    std::optional<Vec2Int> size;
    /// For the driver: the journey's file or "-", and where screenshots go.
    std::string journey;
    std::filesystem::path outputFolder = ".";
};

/// The body of a program's main: reads the options, runs the program, and turns a bad option or an error that the
/// program throws into one line on the standard error stream and a non-zero exit code.
int RunProgram(Program program, int argumentCount, const char* const* arguments, int (*run)(CommandLine options));
} // namespace Pourwell::Desktop
