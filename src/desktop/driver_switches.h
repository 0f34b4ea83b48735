#pragma once

#include <string_view>

// Switches of the journey driver that keep popups from opening by themselves in the lobby. No player can set them, so
// they hold for the driver's runs only: the driver notes each one it sets, and a game that a person plays forgets every
// noted switch at its start, so that a player that the driver prepared opens in the window as any other would.
namespace Pourwell::Desktop
{
/// Notes a preference that the driver has just set as a switch.
void NoteDriverSwitch(std::string_view key);
/// Deletes every noted switch, and the note.
void ForgetDriverSwitches();
} // namespace Pourwell::Desktop
