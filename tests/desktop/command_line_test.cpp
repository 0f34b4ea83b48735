/*
 * Runs the program's entry point with bad arguments and checks that each ends in a failure code
 * and a single line on standard error that names the problem.
 */
#include "desktop/command_line.h"

#include <gmock/gmock.h>

namespace Pourwell::Desktop
{
TEST(CommandLineTest, BadInputGivesOneLineAndAFailure)
{
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"pourwell", "--frobnicate"}, "--frobnicate"},
        {{"pourwell", "--size", "big"}, "WIDTHxHEIGHT"},
        {{"pourwell", "--server", "example.org"}, "http://"},
        {{"pourwell", "--data-dir", "/dev/null/data"}, "/dev/null/data"}};
    // Really opens the game, because a data folder that cannot be created, here one below a device
    // file, may come to light only then.
    const auto openGame = [](CommandLine options) {
        const DesktopGame game(options.game);
        return EXIT_SUCCESS;
    };
    for (const auto& [arguments, complaint] : cases)
    {
        testing::internal::CaptureStderr();
        EXPECT_NE(RunProgram(Program::Game, CountOf(arguments), arguments.data(), openGame), EXIT_SUCCESS);
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_THAT(output, testing::HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}
} // namespace Pourwell::Desktop
