/*
 * Checks the guard around developer commands and the helpers that event sections build on it.
 * CountingSection opens Guard to the tests through Try, while FakeEventSection drives its actions
 * through RunResult and OpenScreenOnceOpen. Both report through the status callback, which the
 * fixture gathers in told, so a test can check what the user would read and in which order.
 */
#include "base/log.h"
#include "ui/dev/dev_section_kit.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Pourwell
{
namespace
{
/// A section whose lobby refresh counts its calls, and throws while refreshFails is set.
class CountingSection final : public DevSectionBase
{
public:
    // The base is built before refreshes and refreshFails are initialised, so the lambda may only
    // store this here and must not run until construction has ended. A copied section would still
    // count on the one it was copied from.
    CountingSection(DevStatus status, std::string refreshWarning)
        : DevSectionBase(std::move(status), [] {},
                         {.failurePrefix = "실패: ",
                          .refreshLobby =
                              [this] {
                                  // Counted before the throw, so a refresh that fails is counted
                                  // as well.
                                  ++refreshes;
                                  if (refreshFails)
                                      throw std::runtime_error("no icon");
                              },
                          .refreshWarning = std::move(refreshWarning)})
    {
    }

    void Build(IDevTabBuilder&) override {}

    // Gives the tests a way to Guard. The result holds the command's value, or is nullopt when the
    // guard caught a failure.
    template <typename Command>
    auto Try(Command&& command)
    {
        return Guard(std::forward<Command>(command));
    }

    int refreshes = 0;
    bool refreshFails = false;
};

struct Told
{
    DevStatusKind kind{};
    std::string message;
};

class DevSectionKitTest : public testing::Test
{
protected:
    DevStatus Status()
    {
        return [this](DevStatusKind kind, const std::string& message) { told.push_back({kind, message}); };
    }

    std::vector<Told> told;
};

TEST_F(DevSectionKitTest, TheLobbyIsRefreshedAfterACommandThatRanAndNotAfterOneThatThrew)
{
    CountingSection section(Status(), "[Dev] 아이콘 갱신 실패: ");

    EXPECT_EQ(section.Try([] { return 7; }), 7);
    EXPECT_EQ(section.refreshes, 1);

    // The return type is spelled out because a lambda that only throws would be deduced as void.
    EXPECT_EQ(section.Try([]() -> int { throw std::runtime_error("refused"); }), std::nullopt);
    EXPECT_EQ(section.refreshes, 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, DevStatusKind::Fail);
    EXPECT_EQ(told[0].message, "실패: refused");
}

TEST_F(DevSectionKitTest, ARefreshThatThrowsIsLoggedWithItsTextOrToldAsTheCommandsFailure)
{
    std::vector<std::string> warnings;
    const Log::Sink earlier = Log::SetSink([&](LogLevel level, const std::string& line) {
        // Other levels are ignored, so the count below is of warnings alone.
        if (level == LogLevel::Warning)
            warnings.push_back(line);
    });

    CountingSection logged(Status(), "[Dev] 아이콘 갱신 실패: ");
    logged.refreshFails = true;
    // The refresh fails after the command has run. This section only logs that, so the value 3
    // survives and no status is told.
    EXPECT_EQ(logged.Try([] { return 3; }), 3);
    EXPECT_TRUE(told.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("[Dev] 아이콘 갱신 실패: no icon"), std::string::npos);

    CountingSection toldSection(Status(), "");
    toldSection.refreshFails = true;
    // Here the failed refresh counts as the command's own failure: the value 3 is lost and the
    // message carries the failure prefix.
    EXPECT_EQ(toldSection.Try([] { return 3; }), std::nullopt);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].message, "실패: no icon");
    Log::SetSink(earlier);
}
POURWELL_ENUM(FakeRefusal, None, NotUnlocked);

/// An event's developer actions: counts how often it is made, and answers a state or a command's result.
struct FakeActions
{
    // The result shares no base type with other actions, so RunResult depends on the names
    // Succeeded and Failure.
    struct Result
    {
        bool Succeeded = false;
        FakeRefusal Failure = FakeRefusal::None;
    };

    Result Start() const
    {
        return {.Succeeded = unlocked, .Failure = unlocked ? FakeRefusal::None : FakeRefusal::NotUnlocked};
    }
    bool IsUnlocked() const { return unlocked; }

    bool unlocked = false;
};

class FakeEventSection final : public FeatureDevSection<FakeActions>
{
public:
    // The factory lambda keeps a reference to made, so the counter must outlive the section.
    FakeEventSection(DevStatus status, std::function<void()> closePopup, int& made)
        : FeatureDevSection(std::move(status), std::move(closePopup), {}, [&made] {
              ++made;
              return FakeActions{};
          })
    {
    }

    void Build(IDevTabBuilder&) override {}

    // Changes the actions object that the section keeps. If Dev made a new one each time, the next
    // Start would still be refused.
    void Unlock() { Dev().unlocked = true; }
    void Start()
    {
        RunResult([](FakeActions& dev) { return dev.Start(); }, [](const auto&) { return "Start → Running"; });
    }
    void Open(std::function<void()> open)
    {
        // The last lambda refers to the parameter open, so it has to run before Open returns.
        OpenScreenOnceOpen([](FakeActions& dev) { return dev.IsUnlocked(); }, [](bool unlocked) { return unlocked; },
                           "잠겨 있습니다", [&](bool) { open(); });
    }
};

TEST_F(DevSectionKitTest, AnEventsActionsAreMadeOnceOnFirstUseAndItsRefusalsAreToldByName)
{
    int made = 0;
    FakeEventSection section(Status(), [] {}, made);
    // Building the section alone must not make the actions.
    EXPECT_EQ(made, 0);

    section.Start();
    section.Unlock();
    section.Start();

    EXPECT_EQ(made, 1);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].kind, DevStatusKind::Fail);
    EXPECT_EQ(told[0].message, "거부: NotUnlocked");
    EXPECT_EQ(told[1].kind, DevStatusKind::Done);
    EXPECT_EQ(told[1].message, "Start → Running");
}

TEST_F(DevSectionKitTest, AnEventsScreenOpensOnlyOnceOpenAndAfterTheMenuHasClosed)
{
    int made = 0;
    std::vector<std::string> calls;
    FakeEventSection section(Status(), [&] { calls.push_back("close menu"); }, made);
    const auto open = [&] { calls.push_back("open screen"); };

    section.Open(open);
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].message, "잠겨 있습니다");

    section.Unlock();
    section.Open(open);
    // The menu closes first, then the screen opens.
    EXPECT_EQ(calls, (std::vector<std::string>{"close menu", "open screen"}));
}
} // namespace
} // namespace Pourwell
