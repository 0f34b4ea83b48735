/*
 * Opens a player on a synced clock for each test, and lets the test move that clock, make saves
 * fail or restart the engine. The clock and the fault hook are static, so they outlast the object
 * that sets them.
 */
#include "support/services/services_test.h"

#include "app/player/player_data_save.h"
#include "app/save/save_controller.h"
#include "base/files.h"

namespace Pourwell
{
namespace
{
void OpenPlayer()
{
    PlayerData::Initialized();
    Server::ServerTime::Apply(WallClock::UnixMilliseconds());
}
} // namespace

ServicesTest::ServicesTest()
{
    OpenPlayer();
}

ServicesTest::~ServicesTest()
{
    // Without this, a fault left on would reach the saves of the next test.
    FailSaves(false);
}

void ServicesTest::SetNow(DateTime utc)
{
    WallClock::Set(utc);
}

void ServicesTest::Advance(std::int64_t seconds)
{
    SetNow(WallClock::UtcNow().AddSeconds(seconds));
}

void ServicesTest::ExpectTimeLeftCountsDownFromTwoMinutes(const Label& remaining, const std::string& whyNoTimeLeft)
{
    EXPECT_EQ(remaining.Text(), "2m");
    Advance(60);
    // Frames move the clock as well: of 120 seconds, a little under 59 are left here, and the
    // label still has to read "1m".
    RunFor(1.1);
    EXPECT_EQ(remaining.Text(), "1m");
    Advance(120);
    RunFor(1.1);
    EXPECT_EQ(remaining.Text(), "0m") << whyNoTimeLeft;
}

void ServicesTest::FailSaves(bool fail)
{
    if (!fail)
        return Files::SetFaultHook({});
    Files::SetFaultHook([](std::string_view step, const Files::Path& path) {
        // Compares the name without its extension, and fails the write step alone; other files are
        // written as usual.
        if (step == "write" && path.stem() == SaveController::SAVE_FILE_NAME)
            throw IoError("The disk is full.");
    });
}

void ServicesTest::Restart()
{
    FailSaves(false);
    RestartEngine();
    OpenPlayer();
}

std::string ServicesTest::PlayerJson()
{
    return ToJsonText(PlayerData::Record());
}
} // namespace Pourwell
