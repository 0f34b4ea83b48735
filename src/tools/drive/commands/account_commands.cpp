/*
 * Adds the journey commands about the player's account and device: one wipes the local data before
 * the boot, the others wait for a given profile or for the game's request to restart.
 */
#include "account/profile/profile_runtime.h"
#include "app/save/save_controller.h"
#include "base/format.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "tools/drive/commands/commands.h"
#include "tools/drive/driver.h"

namespace Pourwell::Drive
{
namespace
{
void NewDevice(Driver& driver, const JourneyLine&)
{
    if (driver.HasBooted())
        throw JourneyError("It must come right after a restart or a kill.");
    Preferences::DeleteAll();
    Preferences::Save();
    for (const auto& entry : std::filesystem::directory_iterator(Application::DataFolder()))
    {
        // The stem leaves out the last extension, so files with the save's name go whatever their
        // extension, and others in the folder stay.
        if (entry.path().stem() == SaveController::SAVE_FILE_NAME)
            std::filesystem::remove(entry.path());
    }
}

void ExpectProfile(Driver& driver, const JourneyLine& line)
{
    // The whole text is compared, so the line must give the avatar's id, one space and the frame's
    // id, in that order.
    const auto shown = [] {
        const Profile::ProfileService& profile = Profile::ProfileRuntime::Profile();
        return Format("{0} {1}", profile.SelectedAvatar().Id, profile.SelectedFrame().Id);
    };
    driver.WaitUntil([&] { return shown() == line.Text(); }, Format("The profile is {0}", shown()));
}
} // namespace

void AddAccountCommands(CommandRegistry& registry)
{
    registry.Add("new-device", CommandKind::SetUp, NewDevice);
    registry.Add("expect-profile", ExpectProfile);
    registry.Add("expect-quit", [](Driver& driver, const JourneyLine&) {
        driver.WaitUntil(Application::IsRestartRequested, "The game does not close to start again");
    });
}
} // namespace Pourwell::Drive
