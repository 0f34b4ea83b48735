#pragma once

namespace Pourwell
{
/// The templates of every folder of screens, a line for each.
void RegisterAllScreens();
/// The three scenes of SceneName.
void RegisterAllScenes();
} // namespace Pourwell
