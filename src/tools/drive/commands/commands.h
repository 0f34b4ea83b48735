/*
 * Declares the functions that fill the command registry, one for each family. A family's handlers,
 * such as Tap, can stay private to their own file, because the registry receives them through its
 * function here. A new family needs its declaration here and a call where the registry is filled.
 */
#pragma once

#include "tools/drive/command_registry.h"
#include "tools/drive/driver.h"

// The families of commands, a file for each. docs/journeys.md lists the commands.
namespace Pourwell::Drive
{
void AddAbuseCommands(CommandRegistry& registry);
void AddAccountCommands(CommandRegistry& registry);
void AddBillingCommands(CommandRegistry& registry);
void AddArenaCommands(CommandRegistry& registry);
void AddLeaderboardCommands(CommandRegistry& registry);
void AddCheckCommands(CommandRegistry& registry);
void AddCompetitionCommands(CommandRegistry& registry);
void AddTeamCommands(CommandRegistry& registry);
void AddDeviceCommands(CommandRegistry& registry);
void AddInputCommands(CommandRegistry& registry);
void AddMeasureCommands(CommandRegistry& registry);
void AddPlayerCommands(CommandRegistry& registry);
void AddPlatformCommands(CommandRegistry& registry);
void AddServerCommands(CommandRegistry& registry);
void AddStageCommands(CommandRegistry& registry);
void AddSweepCommands(CommandRegistry& registry);
} // namespace Pourwell::Drive
