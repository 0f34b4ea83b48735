#pragma once

#include "base/event.h"

#include <filesystem>
#include <stop_token>
#include <string>

namespace Pourwell
{
/// The running app: its folders, its identity, and its way between foreground, background and exit.
class Application
{
public:
    /// The game always behaves as a phone's release build.
    static constexpr bool IsEditor = false;
    static constexpr bool IsDevelopmentBuild = false;

    static std::string Version();
    static std::string Identifier();
    static std::string ProductName();

    /// Creates the folder if need be and locks it against other copies of the game. Throws IoError, with a message
    /// for the player, when it cannot be written or is in use.
    static void OpenDataFolder(const std::filesystem::path& folder);
    /// "pourwell" in the user's XDG data folder.
    static std::filesystem::path DefaultDataFolder();
    /// Throws InvalidOperationError before OpenDataFolder.
    static const std::filesystem::path& DataFolder();
    /// For files that may be lost.
    static std::filesystem::path CacheFolder();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The app starts focused and not paused.
    static bool IsFocused();
    static bool IsPaused();
    /// Raised after the components' callbacks of the same meaning.
    static Event<bool>& FocusChanged();
    static Event<bool>& PauseChanged();
    static Event<>& Quitting();
    static Event<>& LowMemory();
    /// Stopped when the app quits.
    static std::stop_token ExitToken();

    /// Asks the host to shut down after this frame.
    static void Quit();
    /// Quits so that the app starts again, which is how a sign-in or a restore takes effect. On a phone the player
    /// opens it anew; a desktop host starts it again by itself.
    static void Restart();
    static bool IsQuitRequested();
    static bool IsRestartRequested();

    /// For the host. Nothing is delivered unless the value changes.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    /// For the host: delivers focus loss, pause and quit, destroys all objects and saves the preferences. Call
    /// Engine::Reset after it.
    static void Shutdown();
};
} // namespace Pourwell
