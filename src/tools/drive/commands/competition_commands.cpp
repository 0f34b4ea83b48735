#include "base/format.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "tools/drive/commands/commands.h"

namespace Pourwell::Drive
{
namespace
{
/// "Running 3": the state of the streak competition and the stages won in its attempt.
void ExpectCompetition(Driver& driver, const JourneyLine& line)
{
    const auto standing = [] {
        const StreakCompetition::StreakCompetitionSnapshot snapshot =
            StreakCompetition::StreakCompetitionRuntime::Service().Snapshot();
        return Format("{0} {1}", snapshot.State, snapshot.WinCount);
    };
    driver.WaitUntil([&] { return standing() == line.Text(); }, "The competition is " + standing());
}
} // namespace

void AddCompetitionCommands(CommandRegistry& registry)
{
    registry.Add("expect-competition", ExpectCompetition);
}
} // namespace Pourwell::Drive
