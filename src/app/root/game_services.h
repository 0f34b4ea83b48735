#pragma once

#include "app/managers/sound_manager.h"
#include "ui/ui_manager.h"

namespace Pourwell
{
class GameCompositionRoot;
class InputManager;
class PoolManager;
class ResourceManager;
class ScreenManager;
class TimeManager;

/// The way to the shared managers. Each getter builds the composition root if there is none yet.
class GameServices
{
public:
    static void EnsureInitialized();

    static GameCompositionRoot& Root();
    static PoolManager& Pool();
    static ResourceManager& Resource();
    static ScreenManager& Screen();
    static UIManager& UI();
    static SoundManager& Sound();
    static InputManager& Input();
    static TimeManager& Time();

    /// Runs a routine that outlives scene changes.
    static Routine StartCoroutine(Routine routine);
    static void StopCoroutine(const Routine& routine);

    /// Clears the managers between two scenes. It never builds the root.
    static void Clear();
};
} // namespace Pourwell
