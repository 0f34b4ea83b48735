/*
 * Keeps the commands of a journey by name: Standard lets each family add its own to one registry,
 * and Find looks them up for the caller, throwing when a name is unknown.
 */
#include "tools/drive/command_registry.h"

#include "base/format.h"
#include "tools/drive/commands/commands.h"

namespace Pourwell::Drive
{
CommandRegistry CommandRegistry::Standard()
{
    CommandRegistry registry;
    AddAbuseCommands(registry);
    AddAccountCommands(registry);
    AddBillingCommands(registry);
    AddArenaCommands(registry);
    AddLeaderboardCommands(registry);
    AddCompetitionCommands(registry);
    AddTeamCommands(registry);
    AddCheckCommands(registry);
    AddDeviceCommands(registry);
    AddInputCommands(registry);
    AddMeasureCommands(registry);
    AddPlayerCommands(registry);
    AddPlatformCommands(registry);
    AddServerCommands(registry);
    AddStageCommands(registry);
    AddSweepCommands(registry);
    return registry;
}

void CommandRegistry::Add(std::string name, CommandKind kind, Action action)
{
    // An existing entry stays as it is when emplace reports false, so a duplicate name never
    // replaces the first command. The name is copied, not moved, because the message still needs
    // it.
    if (!_commands.emplace(name, Command{kind, std::move(action)}).second)
        throw ArgumentError(Format("There are two commands named {0}.", name));
}

const CommandRegistry::Command& CommandRegistry::Find(const std::string& name) const
{
    const auto found = _commands.find(name);
    if (found == _commands.end())
        throw JourneyError(Format("There is no command \"{0}\".", name));
    return found->second;
}
} // namespace Pourwell::Drive
