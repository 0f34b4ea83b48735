#include "app/economy/heart_system.h"
#include "app/player/player_data.h"
#include "base/files.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "engine/system/resources.h"
#include "platform/notifications/push_notification_runtime.h"
#include "platform/social/social_config.h"
#include "platform/social/social_manager.h"
#include "server/session/online_play_runtime.h"
#include "support/programs/stand_ins_test.h"

namespace Pourwell::Platform
{
namespace
{
using testing::ElementsAre;

struct PhoneServicesTest : StandInsTest
{
    // A missing entry gives StringOr's default, which the tests read as nothing scheduled.
    static std::string HeartsDue() { return Desktop::StandInFiles::Notifications.Read()["41001"]["due"].StringOr(); }

    // Gets online play ready first, with a validation that succeeds at once, then fixes the two
    // values that the due time is worked out from. The second at the end gives the runtime time to
    // schedule.
    void StartNotificationsWithThreeHearts()
    {
        Templates::Register(Server::OnlinePlayRuntime::BlockerResourcePath, [](SceneObject&) {});
        Await(Server::OnlinePlayRuntime::WaitUntilReadyAsync(
            [](std::stop_token) { return Task<bool>::Completed(true); }));
        PlayerData::SetHeart(3);
        PlayerData::SetLastHeartUsedTime(StartTime().Unix());
        PushNotificationRuntime::StartForCurrentPlayer();
        RunFor(1.0);
    }
};

TEST_F(PhoneServicesTest, TheHeartNotificationFollowsTheHearts)
{
    StartNotificationsWithThreeHearts();
    EXPECT_EQ(HeartsDue(), "2026-03-02 13:00:00");
    HeartSystem::UseHeart();
    Application::SetPaused(true);
    // One heart less moves the due time by 30 minutes, from 13:00 to 13:30. No frame runs between
    // the pause and this check, so pausing itself must bring the schedule up to date.
    EXPECT_EQ(HeartsDue(), "2026-03-02 13:30:00");
    Application::SetPaused(false);

    Script::Next(Call::NotificationSend, Outcome::Throw);
    // Server time 600 seconds further ahead brings the same refill ten minutes nearer on the
    // device's clock: 13:30 becomes 13:20, even though a send throws on the way.
    PlayerData::SetServerTimeOffset(PlayerData::ServerTimeOffset() + 600);
    RunFor(1.0);
    EXPECT_TRUE(TakeError("[Notifications] Reconcile failed: Error"));
    EXPECT_EQ(HeartsDue(), "2026-03-02 13:20:00");

    PushNotificationRuntime::StopForCurrentPlayer();
    EXPECT_EQ(HeartsDue(), "");
    PushNotificationRuntime::StartForCurrentPlayer();
    HeartSystem::AddHeartUnlimitedTime(10);
    RunFor(1.0);
    EXPECT_EQ(HeartsDue(), "");
}

TEST_F(PhoneServicesTest, NothingIsScheduledWithoutTheServiceOrThePermission)
{
    Script::Next(Call::NotificationStart, Outcome::Fail);
    PushNotificationRuntime::StartForCurrentPlayer();
    EXPECT_TRUE(TakeError("Initialization failed: Android notification initialization failed."));

    Script::Next(Call::NotificationPermission, Outcome::Fail);
    StartNotificationsWithThreeHearts();
    EXPECT_EQ(HeartsDue(), "");
    EXPECT_THAT(PushNotificationRuntime::ScheduleTest(10).message, testing::StartsWith("알림 권한이 거부됐습니다."));
}

TEST_F(PhoneServicesTest, AchievementsNeedASignInAndAnId)
{
    Resources::Override(SocialConfig::ResourcePath, R"({"achievements":[{"key":"first","androidId":"id1"}]})");
    std::vector<bool> answers;
    const auto note = [&answers](bool ok) { answers.push_back(ok); };
    Await(SocialManager::Initialized());
    SocialManager::UnlockAchievement("first", note);
    EXPECT_FALSE(SocialManager::RecordGameEvents({{"stage"}}));

    SocialManager::ManualSignIn(note);
    Step(2);
    SocialManager::UnlockAchievement("unknown", note);
    SocialManager::UnlockAchievement("first", note);
    Step(2);
    std::vector<SocialAchievementState> states;
    SocialManager::LoadAchievements([&states](auto loaded) { states = *loaded; });
    Step(2);

    // The answers in call order: an unlock before the sign-in, the sign-in, an unknown key, the
    // configured key.
    EXPECT_THAT(answers, ElementsAre(false, true, false, true));
    ASSERT_EQ(states.size(), 1u);
    EXPECT_TRUE(states[0].Key == "first" && states[0].Completed);
    EXPECT_TRUE(SocialManager::RecordGameEvents({{"stage", {{"level", 3}}}}));
    EXPECT_THAT(Recorded("games", "stage", "level"), ElementsAre(3));

    const std::string userId = SocialManager::UserId();
    // No manual sign-in follows this launch, so the same user has to come back without one.
    KillAndLaunch();
    Await(SocialManager::Initialized());
    EXPECT_EQ(SocialManager::UserId(), userId);
}

TEST_F(PhoneServicesTest, ASilentGamesServiceDoesNotHoldTheStart)
{
    Script::Next(Call::SignIn, Outcome::Hang);
    // The sign-in never answers, so start-up has to end on its own time limit and still count as
    // initialized.
    Await(SocialManager::Initialized(), 3.5);
    EXPECT_TRUE(TakeError("로그인 응답 지연"));
    EXPECT_TRUE(SocialManager::IsInitialized());
}

TEST_F(PhoneServicesTest, AJournalStaysBounded)
{
    const Json large = Json::Object({{"text", std::string(Desktop::EventJournal::MaxBytes / 3, 'x')}});
    for (int count = 0; count < 10; ++count)
        Desktop::EventJournal("large").Record("large", large);
    // The text alone is a third of MaxBytes, so with its keys three records exceed it. The four
    // kept out of ten come to about 4/3 of MaxBytes, which is the bound pinned here.
    EXPECT_EQ(Recorded("large", "large").size(), 4u);
}

TEST_F(PhoneServicesTest, AJournalKeepsTheOrderOfItsEvents)
{
    for (int count = 0; count < 200; ++count)
    {
        Desktop::EventJournal("first").Record("numbered", Json::Object({{"count", count}}));
        Desktop::EventJournal("second").Record("numbered", Json::Object({{"count", -count}}));
    }
    const std::vector<Json> first = Recorded("first", "numbered", "count");
    const std::vector<Json> second = Recorded("second", "numbered", "count");
    ASSERT_EQ(first.size(), 200u);
    ASSERT_EQ(second.size(), 200u);
    for (int count = 0; count < 200; ++count)
    {
        EXPECT_EQ(first[count].AsInt(), count);
        EXPECT_EQ(second[count].AsInt(), -count);
    }
}

TEST_F(PhoneServicesTest, AJournalIsInItsFileWhileTheAppIsAway)
{
    const Files::Path path = Application::DataFolder() / "platform" / "away.jsonl";
    const auto linesInFile = [&] { return std::ranges::count(Files::TryRead(path).value_or(""), '\n'); };
    for (int count = 0; count < 50; ++count)
        Desktop::EventJournal("away").Record("before");
    // Pausing must bring the events still waiting into the file. From then on a record has to be
    // written straight away, since a paused app can be ended without notice.
    Application::SetPaused(true);
    EXPECT_EQ(linesInFile(), 50);
    Desktop::EventJournal("away").Record("while away");
    EXPECT_EQ(linesInFile(), 51);
    Application::SetPaused(false);
}
} // namespace
} // namespace Pourwell::Platform
