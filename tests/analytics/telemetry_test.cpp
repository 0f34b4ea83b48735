#include "analytics/telemetry/telemetry_initializer.h"
#include "analytics/telemetry/telemetry_sinks.h"
#include "app/player/player_data.h"
#include "base/files.h"
#include "engine/scene/time.h"
#include "support/programs/stand_ins_test.h"

namespace Pourwell::Analytics
{
namespace
{
using testing::ElementsAre;
using testing::SizeIs;

struct TelemetryTest : StandInsTest
{
    static void TrackNumbers(int first, int last)
    {
        for (int number = first; number <= last; ++number)
            AnalyticsEvents::Track("numbered", Json::Object({{"n", number}}));
    }

    static std::vector<Json> Numbers(int first, int last)
    {
        std::vector<Json> numbers;
        for (int number = first; number <= last; ++number)
            numbers.emplace_back(number);
        return numbers;
    }

    static std::vector<Json> SentNumbers() { return Recorded("telemetry", "numbered", "n"); }
    Files::Path BatchFile() const { return DataFolder() / TelemetryBatchFileStore::FileName; }

    void FailBatchFile(std::string failingStep)
    {
        Files::SetFaultHook([=, this](std::string_view step, const Files::Path& path) {
            // The prefix match also covers files whose names extend the batch file's own, such as
            // one written beside it before a rename.
            if (step == failingStep && path.string().starts_with(BatchFile().string()))
                throw IoError("The disk failed.");
        });
    }
};

TEST_F(TelemetryTest, TheFirstHundredEarlyEventsAreReplayedWithTheirOwnTimes)
{
    // One event a second, so number 100 is tracked 99 seconds after the first. Its expected time
    // of 12:01:39 is that moment and not the later one of the replay. Number 101 finds the queue
    // full and is dropped with a warning.
    for (int number = 1; number <= 101; ++number)
    {
        TrackNumbers(number, number);
        Advance(1);
    }
    EXPECT_TRUE(Logged("Dropped event because target is not ready: numbered"));
    TelemetryInitializer::Initialize("u1");

    EXPECT_EQ(SentNumbers(), Numbers(1, 100));
    EXPECT_EQ(Desktop::EventJournal("telemetry").Read().back()["time"].AsString(), "2026-03-02 12:01:39.000");
}

TEST_F(TelemetryTest, EventsOfAKilledProcessLeaveFirst)
{
    TelemetryInitializer::Initialize();
    TrackNumbers(1, 7);
    // One line lacks a name and the other is cut off in the middle, as after a kill during a
    // write. Neither may keep the seven good events before them from being sent.
    Files::Append(BatchFile(), "{\"no_name\":1}\n{\"event_name\":\"cut");
    KillAndLaunch();
    TelemetryInitializer::Initialize();
    TrackNumbers(8, 9);
    LeaveAndReturn();

    EXPECT_EQ(SentNumbers(), Numbers(1, 9));
    EXPECT_THAT(Recorded("telemetry", "event_batch", "flush_reason"), ElementsAre("app_start", "background"));
    EXPECT_THAT(Recorded("telemetry", "te_new_device"), SizeIs(1));
    EXPECT_FALSE(Files::Exists(BatchFile()));
}

TEST_F(TelemetryTest, AFailedBatchIsKeptAndPaymentsDoNotWait)
{
    TelemetryInitializer::Initialize();
    // Nothing flushes between this call and the check, so the payment event must have left without
    // waiting for a batch.
    AnalyticsEvents::PaymentFailed({"ktl_no_ads", "cancelled"});
    EXPECT_THAT(Recorded("telemetry", "te_payment_fail", "current_coin"), ElementsAre(400));

    Script::Always(Call::TelemetryEvent, Outcome::Throw);
    // Sending fails up to number 119, so all of those stay queued. Number 120 finds the service
    // working again, and the backlog leaves in slices of 50, 50 and 20.
    TrackNumbers(1, 119);
    Script::Always(Call::TelemetryEvent, Outcome::Succeed);
    TrackNumbers(120, 120);

    EXPECT_THAT(Recorded("telemetry", "event_batch", "event_count"), ElementsAre(50, 50, 20));
    EXPECT_EQ(SentNumbers(), Numbers(1, 120));
}

TEST_F(TelemetryTest, AFileThatCannotBeReadIsNotWrittenOver)
{
    TelemetryInitializer::Initialize();
    TrackNumbers(1, 2);
    KillAndLaunch();
    // Events 1 and 2 are on disk but can't be read, so 3 is sent without them, and the file must
    // not be replaced meanwhile. Once reading works, the next leave sends 1 and 2 ahead of the
    // newer 4.
    FailBatchFile("read");
    TelemetryInitializer::Initialize();
    TrackNumbers(3, 3);
    LeaveAndReturn();
    TrackNumbers(4, 4);
    Files::SetFaultHook({});
    LeaveAndReturn();

    EXPECT_THAT(SentNumbers(), ElementsAre(3, 1, 2, 4));
}

TEST_F(TelemetryTest, AnInterruptedRewriteLeavesTheOldItems)
{
    const Json item = Json::Object({{"event_name", "a"}});
    TelemetryBatchFileStore store(BatchFile());
    store.Rewrite({item, item});
    // The failure comes at the step that would put the new content in place, so the file with two
    // items must still be whole at that point.
    FailBatchFile("rename");
    EXPECT_THROW(store.Rewrite({item}), IoError);
    Files::SetFaultHook({});
    EXPECT_THAT(store.Load(), SizeIs(2));
}

TEST_F(TelemetryTest, AFailedStartIsRetriedAndEventsCarryTheCommonProperties)
{
    // A start that threw must not count as done, or the second Initialize would change nothing.
    Script::Next(Call::TelemetryStart, Outcome::Throw);
    TelemetryInitializer::Initialize("u1");
    EXPECT_FALSE(TelemetryInitializer::EventTrackingReady());
    TelemetryInitializer::Initialize("u1");
    TelemetryInitializer::Login("u2");
    // The event's own current_coin wins over the common property of that name, and a null property
    // is left out altogether.
    AnalyticsEvents::Track("own", Json::Object({{"current_coin", 7}, {"absent", nullptr}}));
    LeaveAndReturn();

    const Json item = Recorded("telemetry", "own").at(0);
    EXPECT_EQ(item["current_coin"], 7);
    EXPECT_EQ(item["current_level"], 1);
    EXPECT_EQ(item["current_stage_id"], "0");
    EXPECT_EQ(item["current_screen"], "loading");
    EXPECT_EQ(item["campaign_type"], "unresolved");
    EXPECT_FALSE(item.Has("absent"));
    EXPECT_THAT(Recorded("telemetry", "event_batch", "account_id"), ElementsAre("u1"));
}
} // namespace
} // namespace Pourwell::Analytics
