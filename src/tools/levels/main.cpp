/*
 * Defines the command line of the level tools and ties each subcommand to one function that does
 * its work. main registers the subcommands, and parse then fills the options of the chosen one and
 * runs its callback, so the work itself happens inside parse. The Add functions bind command line
 * options to the fields of a struct that AddCommand creates, and a field that is not given keeps
 * its default. Errors of the parser and of the work both reach main as exceptions and become the
 * exit code.
 */
#include "tools/levels/build_command.h"
#include "tools/levels/convert_command.h"
#include "tools/levels/generate_command.h"
#include "tools/levels/pace_command.h"
#include "tools/levels/validate_command.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace
{
using namespace Pourwell::Authoring;

/// Adds a subcommand that hands its options to run. The options live as long as the program's parser.
template <typename Options>
std::pair<CLI::App&, Options&> AddCommand(CLI::App& program, const char* name, const char* description,
                                          void (*run)(const Options&))
{
    // The callback holds a share of the options and is itself stored in the parser. That keeps the
    // fields alive that add_option binds by reference after this function has returned.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *program.add_subcommand(name, description);
    command.callback([options, run] { run(*options); });
    // The pair holds references, so the callers' structured bindings name the stored objects and
    // not copies.
    return {command, *options};
}

void AddThreadsOption(CLI::App& command, int& threads)
{
    // RunInParallel takes a value below 1 as one thread for each core, so the 0 of an option not
    // given needs no handling here.
    command.add_option("-j,--threads", threads, "Threads to use (default: one for each core)");
}

void AddBuild(CLI::App& program)
{
    auto [command, options] = AddCommand(program, "build", "Compile the stage sources and make the packs", RunBuild);
    command.add_option("-o,--output", options.output, "Folder to write to (default: the baked assets)");
    AddThreadsOption(command, options.threads);
}

std::pair<CLI::App&, StageOptions&> AddStageCommand(CLI::App& program, const char* name, const char* description,
                                                    void (*run)(const StageOptions&))
{
    auto [command, options] = AddCommand(program, name, description, run);
    command.add_option("stages", options.stages, "Names such as 12 or 12b (default: all that are missing)");
    AddThreadsOption(command, options.threads);
    // Handed back so that a command can add options of its own, as generate does with its output
    // folder.
    return {command, options};
}

void AddGenerate(CLI::App& program)
{
    auto [command, options] = AddStageCommand(program, "generate", "Lay out stages after their recipes", RunGenerate);
    command.add_option("-o,--output", options.output, "Folder to write to (default: over the level sources)");
}

void AddConvert(CLI::App& program)
{
    constexpr int MaxSize = 1024;
    auto [command, options] = AddCommand(program, "convert", "Turn an image into pixel art", RunConvert);
    // Positional arguments are filled in the order they are added, so the image must stay before
    // the output.
    command.add_option("image", options.image, "A PNG or JPEG file")->required();
    command.add_option("output", options.output, "The JSON file to write")->required();
    command.add_option("--preview", options.preview, "Also write the result as a PNG");
    // A size outside 1 to 1024 is refused by the parser, before RunConvert is called.
    command.add_option("--size", options.size, "Pixels along a side")->check(CLI::Range(1, MaxSize));
    // Takes exactly three numbers, so the vector holds either none or three: "--crop 10 0 64"
    // means left 10, bottom 0 and side 64.
    command.add_option("--crop", options.crop, "LEFT BOTTOM SIDE (default: the middle square)")->expected(3);
    // The comma lets one argument carry several names: "A,B" becomes two entries.
    command.add_option("--colors", options.colors, "The diru colours to use (default: all)")->delimiter(',');
}

void AddValidate(CLI::App& program)
{
    auto [command, options] =
        AddCommand(program, "validate", "Solve and score level documents and stage sources", RunValidate);
    command.add_option("paths", options.paths, "Level documents or stage sources, or folders of them")->required();
    command.add_option("-o,--csv", options.csv, "Write the report here (default: the standard output)");
    command.add_option("--settings", options.settings,
                       "A JSON file of solver and score settings (default: the one beside the level sources)");
    command.add_flag("--calibrate", options.calibrate,
                     "Fit the score thresholds to the levels' own difficulties and store them in the settings file");
    AddThreadsOption(command, options.threads);
}
void AddPaces(CLI::App& program)
{
    auto [command, options] =
        AddCommand(program, "paces", "Play the stored solutions at many uneven paces, as people do", RunPaces);
    command.add_option("stages", options.stages, "Names such as 12 or 12b (default: all)");
    // Zero and negative counts are refused. Without the option, the 30 of PaceOptions applies.
    command.add_option("-n,--runs", options.runs, "Paces to play each board at")->check(CLI::PositiveNumber);
    AddThreadsOption(command, options.threads);
}
} // namespace

int main(int argumentCount, char** arguments)
{
    CLI::App program("The level tools of Pourwell.");
    // Exactly one subcommand must be given, otherwise parse throws and nothing runs.
    program.require_subcommand(1);
    AddBuild(program);
    AddConvert(program);
    AddGenerate(program);
    // The returned references are not needed here, as solve has no further options and the parser
    // keeps the struct alive.
    AddStageCommand(program, "solve", "Find and store the solutions of stages", RunSolve);
    AddValidate(program);
    AddPaces(program);
    try
    {
        program.parse(argumentCount, arguments);
        return EXIT_SUCCESS;
    }
    catch (const CLI::ParseError& error)
    {
        // A request for help also arrives as a ParseError. exit prints the fitting text and
        // returns the code, which is 0 for help. This handler must stay above the next one, since
        // ParseError is itself a std::exception.
        return program.exit(error);
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
