/*
 * Checks that a server clock set seven days ahead keeps that lead when writing a later lead of
 * fourteen days fails and the server is started again.
 */
#include "base/files.h"
#include "engine/scene/time.h"
#include "support/programs/local_server_test.h"

namespace Pourwell::LocalServer
{
namespace
{
using EmbeddedServerTest = LocalServerTest;

std::int64_t LeadInDays(const EmbeddedServer& server)
{
    // The extra hour keeps the division from losing a day: a lead of 604799 seconds still gives 7.
    return (server.Now().Unix() - WallClock::UnixSeconds() + SecondsPerHour) / SecondsPerDay;
}

TEST_F(EmbeddedServerTest, TheServersLeadSurvivesAKillDuringItsNextWrite)
{
    Host().SetNow(WallClock::UtcNow().AddDays(7));
    Files::SetFaultHook([](std::string_view step, const Files::Path& path) {
        if (step == "write" && path.filename().string().starts_with("server_clock_lead"))
            throw IoError("The process was killed.");
    });
    EXPECT_THROW(Host().SetNow(WallClock::UtcNow().AddDays(14)), IoError);
    Files::SetFaultHook({});

    Relaunch();
    EXPECT_EQ(LeadInDays(Host()), 7);
}
} // namespace
} // namespace Pourwell::LocalServer
