/*
 * Gives journeys their checks of the screen and the log, their printed and pictured output, and
 * the settings of the run. The checks hand the driver a condition to wait for, so a journey needs
 * no fixed pause before them. The settings go to the driver or to its record of faults, and are
 * registered as lasting.
 */
#include "tools/drive/commands/commands.h"
#include "tools/drive/screen_query.h"

#include <iostream>

namespace Pourwell::Drive
{
namespace
{
void Expect(Driver& driver, const JourneyLine& line)
{
    driver.WaitUntil([&] { return ScreenQuery::Shows(line.Text()); }, "It is not shown.");
}

void ExpectNot(Driver& driver, const JourneyLine& line)
{
    // The first look that finds the text absent satisfies this, so a text that appears only later
    // goes unnoticed. To check that something closes, expect it first.
    driver.WaitUntil([&] { return !ScreenQuery::Shows(line.Text()); }, "It is still shown.");
}

void ExpectLog(Driver& driver, const JourneyLine& line)
{
    driver.WaitUntil([&] { return driver.Faults().Logged(line.Text()); }, "No line of the log holds it.");
}
} // namespace

void AddCheckCommands(CommandRegistry& registry)
{
    registry.Add("wait", [](Driver& driver, const JourneyLine& line) { driver.Wait(line.Number(0)); });
    registry.Add("expect", Expect);
    registry.Add("expect-not", ExpectNot);
    registry.Add("expect-log", ExpectLog);
    // The flush puts the tree out at once, so it is not left in the buffer if the process is
    // killed later.
    registry.Add("tree", [](Driver&, const JourneyLine&) { std::cout << ScreenQuery::Describe() << std::flush; });
    registry.Add("screenshot", [](Driver& driver, const JourneyLine& line) { driver.Screenshot(line.Text()); });

    registry.Add("patience", CommandKind::Lasting,
                 [](Driver& driver, const JourneyLine& line) { driver.SetPatience(line.Number(0)); });
    registry.Add("allow-error", CommandKind::Lasting,
                 [](Driver& driver, const JourneyLine& line) { driver.Faults().AllowError(line.Text()); });
    registry.Add("allow-missing", CommandKind::Lasting,
                 [](Driver& driver, const JourneyLine& line) { driver.Faults().AllowMissing(line.Text()); });
    registry.Add("wall-clock", CommandKind::Lasting,
                 [](Driver& driver, const JourneyLine&) { driver.KeepToWallClock(); });
    registry.Add("on-screen", CommandKind::Lasting, [](Driver& driver, const JourneyLine&) { driver.ShowOnScreen(); });
    registry.Add("verbose", CommandKind::Lasting,
                 [](Driver& driver, const JourneyLine&) { driver.Faults().SetVerbose(); });
}
} // namespace Pourwell::Drive
