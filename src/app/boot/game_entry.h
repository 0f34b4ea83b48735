#pragma once

namespace Pourwell
{
/// Registers the game's scenes and templates, binds its hooks and loads the first scene. Called once, with the data
/// folder open and the platform's services installed.
void StartGame();
} // namespace Pourwell
