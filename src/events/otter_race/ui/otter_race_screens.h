#pragma once

namespace Pourwell::OtterRace
{
/// Lists the race's screens, so that they can be opened by name.
void RegisterOtterRaceScreens();
} // namespace Pourwell::OtterRace
