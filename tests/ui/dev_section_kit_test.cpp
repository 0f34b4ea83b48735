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
    CountingSection(DevStatus status, std::string refreshWarning)
        : DevSectionBase(std::move(status), [] {},
                         {.failurePrefix = "실패: ",
                          .refreshLobby =
                              [this] {
                                  ++refreshes;
                                  if (refreshFails)
                                      throw std::runtime_error("no icon");
                              },
                          .refreshWarning = std::move(refreshWarning)})
    {
    }

    void Build(IDevTabBuilder&) override {}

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
        if (level == LogLevel::Warning)
            warnings.push_back(line);
    });

    CountingSection logged(Status(), "[Dev] 아이콘 갱신 실패: ");
    logged.refreshFails = true;
    EXPECT_EQ(logged.Try([] { return 3; }), 3);
    EXPECT_TRUE(told.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("[Dev] 아이콘 갱신 실패: no icon"), std::string::npos);

    CountingSection toldSection(Status(), "");
    toldSection.refreshFails = true;
    EXPECT_EQ(toldSection.Try([] { return 3; }), std::nullopt);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].message, "실패: no icon");
    Log::SetSink(earlier);
}
} // namespace
} // namespace Pourwell
