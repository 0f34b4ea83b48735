/*
 * Declares the options of both programs, parses the arguments into one CommandLine and hands that
 * to the program's own function. Parsing and running share one try block, so an error from either
 * ends as a line of text and an exit code. Help counts as success, a parse error gives 2 and other
 * standard exceptions give EXIT_FAILURE.
 */
#include "desktop/command_line.h"

#include "engine/host/window.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace Pourwell::Desktop
{
namespace
{
constexpr int BadUsageExitCode = 2;

// The parser keeps references to the options and writes through them while it parses, so they must
// outlive it.
void DeclareOptions(CLI::App& parser, Program program, CommandLine& options)
{
    const auto takeSize = [&options](const std::string& text) { options.size = ParseWindowSize(text); };
    const auto takeServer = [&options](const std::string& url) {
        if (!url.starts_with("http://") && !url.starts_with("https://"))
            throw FormatError("The server's address must begin with http:// or https://.");
        options.game.serverUrl = url;
    };
    parser.add_option("--data-dir", options.game.dataFolder, "Where the save and the settings are kept");
    parser.add_option_function<std::string>("--server", takeServer, "A game server's URL, in place of the local one");
    parser.add_option_function<std::string>("--size", takeSize, "The window's size, as WIDTHxHEIGHT");
    parser.add_flag("--test-device", options.game.testDevice, "Play as a tester's device");
    // The game stops here, so the driver's options are unknown to it and count as bad usage.
    if (program != Program::Driver)
        return;
    parser.add_option("--output", options.outputFolder, "Where screenshots go");
    parser.add_option("journey", options.journey, "The journey's file, or - for the standard input")->required();
}
} // namespace

int RunProgram(Program program, int argumentCount, const char* const* arguments, int (*run)(CommandLine options))
{
    const bool isGame = program == Program::Game;
    CLI::App parser(isGame ? "The Pourwell puzzle game" : "Plays a journey through Pourwell, off screen",
                    isGame ? "pourwell" : "pourwell-drive");
    CommandLine options;
    DeclareOptions(parser, program, options);
    try
    {
        parser.parse(argumentCount, arguments);
        return run(std::move(options));
    }
    catch (const CLI::CallForHelp&)
    {
        // CLI11 reports a request for help as an exception derived from ParseError, so this
        // handler must stand before that one.
        std::cout << parser.help();
        return EXIT_SUCCESS;
    }
    catch (const CLI::ParseError& error)
    {
        std::cerr << parser.get_name() << ": " << error.what() << " (see --help)\n";
        return BadUsageExitCode;
    }
    catch (const std::exception& error)
    {
        std::cerr << parser.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
} // namespace Pourwell::Desktop
