/*
 * Checks what the engine keeps between runs, how it guards its data folder and how it looks up
 * resources. The tests write through Preferences or put raw files into DataFolder(), then read the
 * outcome back. RestartEngine() plays a new launch, so a preference read after it must have come
 * from disk. Order matters in the damage tests: a bad file has to be in place before the restart
 * or first access that reads it.
 */
#include "base/files.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "engine/system/failed_lookups.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "support/engine/engine_test.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Pourwell
{
namespace
{
using SystemTest = EngineTest;

struct Tuning
{
    // Stays 0 unless the JSON sets it, so a 5 can come from the override alone.
    int hearts = 0;

    POURWELL_JSON_FIELDS(hearts)
};

TEST_F(SystemTest, PreferencesKeepTheirTypesAndOnlyWhatWasSaved)
{
    Preferences::SetInt("level", 7);
    Preferences::SetFloat("speed", 2.0f);
    Preferences::SetString("name", "모래");
    const std::string deviceId = Device::UniqueId();
    // Pausing writes the preferences to disk. The 8 set afterwards is still unsaved when the
    // engine restarts, so 7 comes back.
    Application::SetPaused(true);
    Preferences::SetInt("level", 8);
    RestartEngine();

    EXPECT_EQ(Preferences::GetInt("level"), 7);
    EXPECT_EQ(Preferences::GetFloat("speed"), 2.0f);
    EXPECT_EQ(Preferences::GetString("name"), "모래");
    // A value read as another type gives the fallback rather than a conversion: the float 2.0 does
    // not become 2.
    EXPECT_EQ(Preferences::GetInt("speed", -1), -1);
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
    EXPECT_EQ(Device::UniqueId(), deviceId);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(DataFolder() / "preferences.json").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(SystemTest, AFailedSaveIsRepeatedAndADamagedFileIsSetAside)
{
    Files::Write(DataFolder() / "preferences.json", "{broken");
    // The file is read by this first access, which moves the broken text aside before any save
    // could overwrite it.
    Preferences::SetInt("level", 3);
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "{broken");

    // With every file operation failing, Save() reports false and logs the error instead of
    // throwing. The value must stay marked as unsaved, or the second Save() would have nothing to
    // write.
    Files::SetFaultHook([](std::string_view, const Files::Path&) { throw IoError("disk full"); });
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(TakeError("disk full"));
    Files::SetFaultHook({});
    EXPECT_TRUE(Preferences::Save());
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST_F(SystemTest, ADamagedFileGivesWayToTheCopyKeptAtTheLastSave)
{
    Preferences::SetString("account", "first");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("account", "second");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(Files::Exists(DataFolder() / "preferences.json.bak"));
    EXPECT_FALSE(Files::Exists(DataFolder() / "preferences.json.tmp"));

    // Cut off in mid-value, as by an interrupted write. The backup is one save older, so "first"
    // returns and "second" is lost.
    Files::Write(DataFolder() / "preferences.json", "{\"account\": \"sec");
    RestartEngine();
    EXPECT_EQ(Preferences::GetString("account"), "first");
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "{\"account\": \"sec");
    // The next save keeps the good copy, not the damaged file.
    Preferences::SetString("device", "phone");
    ASSERT_TRUE(Preferences::Save());
    // With the main file gone the backup alone can answer, which shows what the save before it
    // kept there.
    Files::Remove(DataFolder() / "preferences.json");
    RestartEngine();
    EXPECT_EQ(Preferences::GetString("account"), "first");

    // An array is valid JSON but holds no named values, so it counts as damaged. With an empty
    // backup too, the engine starts without keys and logs an error.
    Files::Write(DataFolder() / "preferences.json", "[]");
    Files::Write(DataFolder() / "preferences.json.bak", "");
    RestartEngine();
    EXPECT_EQ(Preferences::Keys(), std::vector<std::string>{});
    EXPECT_TRUE(TakeError("unreadable as well"));
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "[]");
}

TEST_F(SystemTest, AFolderInUseOrImpossibleIsRefused)
{
    const Files::Path taken = DataFolder() / "taken";
    Files::CreateFolders(taken);
    // flock() locks belong to the open file description, so a second open() conflicts even within
    // one process and can play another running copy. Closing the descriptor releases the lock.
    const int otherCopy = open(taken.c_str(), O_RDONLY);
    ASSERT_EQ(flock(otherCopy, LOCK_EX), 0);
    EXPECT_THROW(Application::OpenDataFolder(taken), IoError);
    close(otherCopy);
    EXPECT_NO_THROW(Application::OpenDataFolder(taken));

    Files::Write(DataFolder() / "file", "");
    EXPECT_THROW(Application::OpenDataFolder(DataFolder() / "file" / "below"), IoError);
}

TEST_F(SystemTest, ResourcesShareTheSettingsFolderAndRecordMisses)
{
    // Stored under SettingSO and read under Settings: both names lead to one folder, and the
    // listing must not show the entry twice.
    Resources::Override("SettingSO/Tuning", R"({"hearts": 5})");
    EXPECT_EQ(Resources::LoadSettings<Tuning>("Settings/Tuning")->hearts, 5);
    EXPECT_EQ(std::ranges::count(Resources::List("Settings"), "Tuning"), 1);
    EXPECT_FALSE(Resources::Exists("../CMakeLists.txt"));
    EXPECT_FALSE(Resources::LoadSettings<Tuning>("Settings/Absent"));
    EXPECT_EQ(FailedLookups::Take(), std::vector<std::string>{"resource: Settings/Absent"});
}
} // namespace
} // namespace Pourwell
