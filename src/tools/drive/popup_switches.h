#pragma once

// The driver's switches that keep the lobby's popups from opening by themselves, so that a journey sees the screens it
// asks for. Each is noted as the driver's, and the game that a person plays forgets it.
namespace Pourwell::Drive
{
/// The daily gifts, the streak competition's start, the season pass's notice, the fishing race's start and panel and
/// the ladder event's intro.
void SetPopupSwitches();
/// Only the daily reward and the daily delivery.
void SetDailyGiftsSwitch();
} // namespace Pourwell::Drive
