/*
 * Hands the driver program to the shared desktop entry point, which calls back with parsed
 * options, and turns the journey's result into an exit code.
 */
#include "base/files.h"
#include "tools/drive/journey_runner.h"

#include <iostream>
#include <iterator>

namespace
{
using namespace Pourwell;

int PlayJourney(Desktop::CommandLine options)
{
    // The text is read before the options are moved into the runner.
    const std::string journey = options.journey == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {})
                                                       : Files::Read(options.journey);
    Drive::JourneyRunner runner(std::move(options), Drive::CommandRegistry::Standard());
    return runner.Run(journey) ? EXIT_SUCCESS : EXIT_FAILURE;
}
} // namespace

int main(int argumentCount, char** arguments)
{
    return Desktop::RunProgram(Desktop::Program::Driver, argumentCount, arguments, PlayJourney);
}
