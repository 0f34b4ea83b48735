#pragma once

#include "desktop/command_line.h"
#include "tools/drive/command_registry.h"

namespace Pourwell::Drive
{
/// Plays a whole journey, each life of the game in a child process, so that a kill is real and a crash is reported
/// with its line. The calling process must have no other threads.
class JourneyRunner
{
public:
    /// Without a data folder in the options it uses a temporary one. Tests may boot something else than the game.
    JourneyRunner(Desktop::CommandLine options, CommandRegistry commands, std::function<void()> boot = {});

    /// Says whether the journey passed. A failure is reported on the standard error stream.
    bool Run(std::string_view journey);

private:
    struct Progress;

    bool RunLives(Progress& progress);
    /// These two run in the child.
    bool RunLife(Progress& progress) const;
    void PlayLines(Driver& driver, Progress& progress) const;
    void Report(std::size_t index, std::string_view problem) const;

    Desktop::CommandLine _options;
    CommandRegistry _commands;
    std::function<void()> _boot;
    std::vector<JourneyLine> _lines;
};
} // namespace Pourwell::Drive
