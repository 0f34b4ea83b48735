#pragma once

namespace Pourwell
{
/// The templates of every folder of screens, a line for each.
void RegisterAllScreens();
/// Every feature, once: what each plugs into the save, the stage, the lobby, the store and the developer menu.
void RegisterAllFeatures();
/// The three scenes of SceneName.
void RegisterAllScenes();
} // namespace Pourwell
