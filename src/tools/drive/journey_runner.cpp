/*
 * Plays a journey in a row of forked child processes, one for each life of the game, and reports
 * the line that failed. Run parses the lines and prepares the data folder and the shared Progress,
 * RunLives forks and waits, and RunLife builds the game and its driver in the child and plays the
 * lines. A child leaves its line, clock and wish for a relaunch in Progress, where the next child
 * takes them up. The parent judges each life by its exit status first, and only then looks at the
 * wish.
 */
#include "tools/drive/journey_runner.h"

#include "app/boot/registration.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "base/seeded_random.h"
#include "desktop/stand_ins/stand_in_files.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/system/device.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_query.h"

#include <csignal>
#include <cstring>
#include <iostream>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Pourwell::Drive
{
/// In memory that the runner shares with its children.
struct JourneyRunner::Progress
{
    /// The line that is running, or is next.
    std::size_t index = 0;
    /// Every journey starts on a Monday noon.
    DateTime wallClock{2026, 3, 2, 12};
    bool relaunching = false;
    // Keeps the parent from adding an exit code to a failure that the child has already explained.
    bool failureReported = false;
};

namespace
{
std::filesystem::path CreateTemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "pourwell-drive-XXXXXX";
    if (!mkdtemp(path.data()))
        throw IoError("A temporary data folder cannot be created.");
    return path;
}

/// The same on every machine.
void SetUpDevice(DateTime wallClock, Vec2Int screenSize)
{
    Time::UseVirtualClock(wallClock);
    Screen::SetSize(screenSize.x, screenSize.y);
    Device::Facts().languageCode = "en";
    Device::Facts().countryCode = "US";
    setenv("ALSOFT_DRIVERS", "null", 0);
}

void ShowScreen(Driver& driver)
{
    std::cerr << "On the screen:\n" << ScreenQuery::Describe();
    Guarded("[Drive] No screenshot", [&] { driver.Screenshot("failure.png"); }, LogLevel::Warning);
}
} // namespace

JourneyRunner::JourneyRunner(Desktop::CommandLine options, CommandRegistry commands, std::function<void()> boot)
    : _options(std::move(options)), _commands(std::move(commands)), _boot(std::move(boot))
{
    _options.game.driven = true;
}

bool JourneyRunner::Run(std::string_view journey)
{
    _lines = ParseJourney(journey);
    if (_lines.empty())
        throw JourneyError("The journey has no commands.");

    // Noted before the option is filled in, since only a folder made here may be deleted, not one
    // that the caller named.
    const bool temporary = _options.game.dataFolder.empty();
    if (temporary)
        _options.game.dataFolder = CreateTemporaryFolder();
    const ScopeExit removeFolder([&] {
        std::error_code ignored;
        if (temporary)
            std::filesystem::remove_all(std::exchange(_options.game.dataFolder, {}), ignored);
    });

    // A forked child gets its own copy of ordinary memory; only a shared mapping lets the parent
    // see what the child wrote.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw IoError("There is no memory to share with the game's process.");
    const ScopeExit unmap([shared] { munmap(shared, sizeof(Progress)); });
    return RunLives(*new (shared) Progress());
}

bool JourneyRunner::RunLives(Progress& progress)
{
    do
    {
        progress.relaunching = false;
        // Output still in the buffers would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0)
        {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // std::exit does not unwind the stack, so the guards in Run do not fire in the child
            // and the data folder stays for the next life.
            std::exit(RunLife(progress) ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child)
            throw IoError("The game's process cannot be run.");
        // In a do-while loop this goes on to the condition: a life that ended well is followed by
        // another only if it asked for one.
        if (status == 0)
            continue;
        if (WIFSIGNALED(status))
            Report(progress.index, Format("The game crashed: {0}.", strsignal(WTERMSIG(status))));
        else if (!progress.failureReported)
            Report(progress.index, Format("The game exited with code {0}.", WEXITSTATUS(status)));
        return false;
    } while (progress.relaunching);
    return true;
}

bool JourneyRunner::RunLife(Progress& progress) const
{
    // Declared outside the try block, so that the handlers can still use them. The driver refers
    // to the game, and coming second it is destroyed first.
    std::optional<Desktop::DesktopGame> game;
    std::optional<Driver> driver;
    try
    {
        SetUpDevice(progress.wallClock, _options.size.value_or(WindowOptions::DefaultSize));
        // The commands that prepare a boot read and save the player's record, whose features' records are only kept
        // once the features are known.
        RegisterAllFeatures();
        // The seed is the index at which this life begins: 0 for the first, 5 for one that takes
        // up at index 5. Runs repeat, yet a later life does not replay the first one's numbers.
        Random::Reseed(static_cast<int>(progress.index));
        game.emplace(_options.game);
        driver.emplace(*game, _options.outputFolder, _boot);
        PlayLines(*driver, progress);

        progress.wallClock = WallClock::UtcNow();
        progress.relaunching = driver->WantedRelaunch().has_value();
        if (driver->WantedRelaunch() == Relaunch::Kill)
        {
            // The journals stand for the services' servers, which have had every event sent before the kill.
            Desktop::EventJournal::Flush();
            // Leaves without destructors or exit handlers and without stopping the game, yet with
            // a status that the parent takes for success.
            _exit(EXIT_SUCCESS);
        }
        game->Stop();
        // Stopping the game may log errors of its own. If this throws, the journey fails even
        // though a relaunch was wished for.
        driver->Faults().Check();
        return true;
    }
    catch (const KilledMidCommand&)
    {
        // As a kill after the line that was running, which is cut short.
        std::cout << Format("Killed during line {0}\n", _lines[progress.index].number) << std::flush;
        // The exception skipped the increment in PlayLines; without this one, the next life would
        // run the killed line again.
        ++progress.index;
        progress.wallClock = WallClock::UtcNow();
        progress.relaunching = true;
        Desktop::EventJournal::Flush();
        _exit(EXIT_SUCCESS);
    }
    catch (const std::exception& error)
    {
        progress.failureReported = true;
        // Without a driver no line has run yet, and an index past the end makes Report name the
        // journey alone.
        Report(driver ? progress.index : _lines.size(), error.what());
        if (driver && driver->HasBooted())
            ShowScreen(*driver);
        // Closed while the driver still keeps the log, so that the game's last lines are as quiet as the rest.
        if (game && driver)
            Guarded("[Drive] The game did not close", [&] { game->Stop(); }, LogLevel::Warning);
        return false;
    }
}

void JourneyRunner::PlayLines(Driver& driver, Progress& progress) const
{
    // What a lasting command set up went with the earlier process, so it is run again before the
    // journey goes on.
    for (std::size_t earlier = 0; earlier < progress.index; ++earlier)
    {
        if (_commands.Find(_lines[earlier].name).kind == CommandKind::Lasting)
            driver.Run(_commands, _lines[earlier]);
    }
    // The index moves on before the wish is tested: a relaunch asked for at index 4 leaves 5 for
    // the next life. It is counted in shared memory, so after a crash the parent can still name
    // the line.
    for (; progress.index < _lines.size() && !driver.WantedRelaunch(); ++progress.index)
        driver.Run(_commands, _lines[progress.index]);
}

void JourneyRunner::Report(std::size_t index, std::string_view problem) const
{
    if (index >= _lines.size())
    {
        std::cerr << Format("{0}: {1}\n", _options.journey, problem);
        return;
    }
    const JourneyLine& line = _lines[index];
    std::cerr << Format("{0}:{1}: {2} {3}: {4}\n", _options.journey, line.number, line.name, line.rest, problem);
}
} // namespace Pourwell::Drive
