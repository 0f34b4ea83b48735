#pragma once

#include "events/ded_ozava/ded_ozava_runtime.h"
#include "support/services/services_test.h"

namespace Pourwell::DedOzava
{
/// The fishing race on a Tuesday morning of a running week, unlocked and read once.
class DedOzavaRaceTest : public ServicesTest
{
protected:
    DedOzavaRaceTest()
    {
        SetNow(DateTime(2026, 3, 3, 9, 0, 0));
        Dev().Unlock();
        Race().Snapshot();
    }

    static DedOzavaService& Race() { return DedOzavaRuntime::Service(); }
    static DedOzavaDevActions Dev() { return DedOzavaRuntime::CreateDevActions(); }

    /// Starts a round, wins it at once and acknowledges the result.
    static void WinRound()
    {
        ASSERT_TRUE(Race().StartRound().Succeeded);
        ASSERT_EQ(Dev().ForceWin().Snapshot.PendingResult, DedOzavaRoundResult::Win);
        ASSERT_TRUE(Race().AcknowledgeResult().Succeeded);
    }
};
} // namespace Pourwell::DedOzava
