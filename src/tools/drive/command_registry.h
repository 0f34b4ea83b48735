#pragma once

#include "tools/drive/journey.h"

#include <functional>
#include <map>

namespace Pourwell::Drive
{
class Driver;

enum class CommandKind
{
    /// Boots the game first, if it is not running yet.
    Play,
    /// Does not boot it: at the top of a journey, or after a restart, it prepares the boot.
    SetUp,
    /// A set-up that holds for the rest of the journey: it is run again in each new process.
    Lasting
};

/// The commands that a journey can use.
class CommandRegistry
{
public:
    /// It fails by throwing, usually JourneyError.
    using Action = std::function<void(Driver& driver, const JourneyLine& line)>;

    struct Command
    {
        CommandKind kind = CommandKind::Play;
        Action action;
    };

    /// With every family of commands/commands.h.
    static CommandRegistry Standard();

    void Add(std::string name, Action action) { Add(std::move(name), CommandKind::Play, std::move(action)); }
    void Add(std::string name, CommandKind kind, Action action);
    /// Throws JourneyError for an unknown name.
    const Command& Find(const std::string& name) const;

private:
    std::map<std::string, Command> _commands;
};
} // namespace Pourwell::Drive
