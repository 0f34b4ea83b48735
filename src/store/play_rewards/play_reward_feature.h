#pragma once

namespace Pourwell::Store
{
/// Plugs the play rewards' record into the save. The game calls it once at start.
void RegisterPlayRewardFeature();
} // namespace Pourwell::Store
