#pragma once

namespace Pourwell::SeasonPass
{
/// Lists the pass's screens, so that they can be opened by name.
void RegisterSeasonPassScreens();
} // namespace Pourwell::SeasonPass
