#pragma once

// Switches of the journey driver that keep popups from opening by themselves in the lobby. No player can set them, so
// they hold for the driver's runs only: a game that a person plays forgets them at its start, and a player that the
// driver prepared opens in the window as any other would.
namespace Pourwell::Desktop
{
/// Keeps the daily gifts, the streak competition's start, the season pass's notice, the fishing race's start and
/// panel and the ladder event's intro from opening by themselves.
void SetDriverSwitches();
/// Only the daily reward and the daily delivery.
void SetDailyGiftsSwitch();
void ForgetDriverSwitches();
} // namespace Pourwell::Desktop
