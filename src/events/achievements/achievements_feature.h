#pragma once

namespace Pourwell::Achievements
{
/// Plugs the achievements and the game statistics into the game. The game calls it once at start.
void RegisterAchievementsFeature();
} // namespace Pourwell::Achievements
