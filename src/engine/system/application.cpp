/*
 * Holds the app-wide state and carries out the changes between foreground, background and exit.
 * OpenDataFolder has to succeed before DataFolder or CacheFolder can be used. Quit and Restart
 * only raise flags for the host to read; Shutdown does the actual work. Focus, pause and quit
 * reach the components through SceneWorld first and the event's listeners second.
 */
#include "engine/system/application.h"

#include "base/files.h"
#include "base/format.h"
#include "engine/scene/scene_world.h"
#include "engine/system/build_facts.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Pourwell
{
namespace
{
constexpr int NoFile = -1;

struct AppState
{
    std::filesystem::path dataFolder;
    // The open handle is what holds the lock; closing it gives the folder free.
    int lockedFolder = NoFile;
    int targetFrameRate = 60;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool restartRequested = false;
    std::stop_source exit;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    Event<> lowMemory;

    // Discarding the engine state frees the folder, so a new engine in the same process can open
    // it again.
    ~AppState() { Unlock(); }

    void Unlock()
    {
        if (lockedFolder != NoFile)
            close(std::exchange(lockedFolder, NoFile));
    }
};

AppState& State()
{
    return EngineState<AppState>();
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The lock is on the folder itself, so that clearing the folder cannot lose it. It ends with the process.
int Lock(const std::filesystem::path& folder)
{
    // O_CLOEXEC keeps the handle out of programs started from here, which could otherwise hold the
    // lock after the game has ended.
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle == NoFile)
        throw IoError(Format("The data folder {0} cannot be opened.", folder.string()));
    // Only EWOULDBLOCK means that another holder exists. After other failures, such as a file
    // system without locks, the handle is returned and the game goes on.
    if (flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        close(handle);
        throw IoError(Format("The data folder {0} is in use by another copy of the game.", folder.string()));
    }
    return handle;
}
} // namespace

std::string Application::Version()
{
    return BuildFacts::Version;
}

std::string Application::Identifier()
{
    return "com.corvane.pourwell";
}

std::string Application::ProductName()
{
    return "Pourwell";
}

void Application::OpenDataFolder(const std::filesystem::path& folder)
{
    Files::CreateFolders(folder);
    // Making or replacing a file in a folder takes both the write and the search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw IoError(Format("The data folder {0} cannot be written.", folder.string()));
    // The old lock has to go first. A second open of the same folder is a separate holder to
    // flock, so this process would be locked out by itself.
    State().Unlock();
    State().lockedFolder = Lock(folder);
    // Made absolute so that a later change of the working directory does not move it.
    State().dataFolder = std::filesystem::absolute(folder);
}

std::filesystem::path Application::DefaultDataFolder()
{
    const std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
    const std::filesystem::path home = Environment("HOME");
    // An unset or relative XDG_DATA_HOME is passed over: with HOME at /home/me the result is
    // /home/me/.local/share/pourwell.
    return (dataHome.is_absolute() ? dataHome : home / ".local/share") / "pourwell";
}

const std::filesystem::path& Application::DataFolder()
{
    if (State().dataFolder.empty())
        throw InvalidOperationError("The data folder has not been opened.");
    return State().dataFolder;
}

std::filesystem::path Application::CacheFolder()
{
    const std::filesystem::path folder = DataFolder() / "cache";
    // Done at each call, so the folder comes back if it was deleted while the game runs.
    Files::CreateFolders(folder);
    return folder;
}

int Application::TargetFrameRate()
{
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    State().targetFrameRate = framesPerSecond;
}

bool Application::IsFocused()
{
    return State().focused;
}

bool Application::IsPaused()
{
    return State().paused;
}

Event<bool>& Application::FocusChanged()
{
    return State().focusChanged;
}

Event<bool>& Application::PauseChanged()
{
    return State().pauseChanged;
}

Event<>& Application::Quitting()
{
    return State().quitting;
}

Event<>& Application::LowMemory()
{
    return State().lowMemory;
}

std::stop_token Application::ExitToken()
{
    return State().exit.get_token();
}

void Application::Quit()
{
    State().quitRequested = true;
}

void Application::Restart()
{
    State().restartRequested = true;
    Quit();
}

bool Application::IsQuitRequested()
{
    return State().quitRequested;
}

bool Application::IsRestartRequested()
{
    return State().restartRequested;
}

void Application::SetFocused(bool focused)
{
    // The new value is stored before anything is delivered, so callbacks that ask IsFocused see
    // it, and a nested call with the same value ends here.
    if (std::exchange(State().focused, focused) == focused)
        return;
    SceneWorld::Get().DeliverFocus(focused);
    State().focusChanged.RaiseGuarded(focused);
}

void Application::SetPaused(bool paused)
{
    if (std::exchange(State().paused, paused) == paused)
        return;
    SceneWorld::Get().DeliverPause(paused);
    State().pauseChanged.RaiseGuarded(paused);
    // Saved after the callbacks, so that what they write to the preferences is included.
    if (paused)
        Preferences::Save();
}

void Application::Shutdown()
{
    // The stop request doubles as the mark that a shutdown has run; a second call does nothing.
    if (State().exit.stop_requested())
        return;
    SetFocused(false);
    SetPaused(true);
    SceneWorld::Get().DeliverQuit();
    State().quitting.RaiseGuarded();
    // Callbacks registered on the token run inside this call, while the scene objects still exist.
    State().exit.request_stop();
    SceneWorld::Get().DestroyEverything();
    // Saves again because quit callbacks and dying objects may have written since the pause. If
    // the app was paused already, SetPaused returned early and this is the only save.
    Preferences::Save();
}
} // namespace Pourwell
