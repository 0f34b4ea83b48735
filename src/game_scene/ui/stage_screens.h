#pragma once

namespace Pourwell::Game
{
/// Registers the HUD and the popups of a stage.
void RegisterStageScreens();
} // namespace Pourwell::Game
