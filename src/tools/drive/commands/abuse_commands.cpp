#include "app/economy/player_data_item_inventory.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/system/application.h"
#include "tools/drive/abuser.h"
#include "tools/drive/commands/commands.h"

#include <fstream>
#include <iostream>

namespace Pourwell::Drive
{
namespace
{
std::filesystem::path WitnessFile()
{
    return Application::DataFolder() / "drive-witness.txt";
}

std::string DescribeProgress()
{
    std::string text = Format("cleared {0} gold {1}", PlayerData::ClearLevel(), PlayerData::Gold());
    for (const Core::DiruItemType item : EnumValues<Core::DiruItemType>())
    {
        if (Core::DiruItemTypes::IsReal(item))
            text += Format(" {0} {1}", item, PlayerDataItemInventory::Count(item));
    }
    return text;
}

/// Notes, outside the save, what the player had whenever the game reports that it has saved.
struct SaveWitness : Tracked
{
    SaveWitness()
    {
        // Written past Files, so that a disk made full for the game does not keep the witness from its notes.
        SaveController::SaveCompleted.Add(this,
                                          [] { std::ofstream(WitnessFile(), std::ios::trunc) << DescribeProgress(); });
    }
};

/// "abuse SEED ACTIONS [languages] [server-faults]": the words after the actions widen what it does.
AbuseWidening WideningOf(const JourneyLine& line)
{
    constexpr int FirstWideningWord = 2;
    AbuseWidening widening;
    for (int index = FirstWideningWord; index < line.Count(); ++index)
    {
        if (line.Word(index) == "languages")
            widening.languages = true;
        else if (line.Word(index) == "server-faults")
            widening.serverFaults = true;
        else
            throw JourneyError(Format("\"{0}\" is neither languages nor server-faults.", line.Word(index)));
    }
    return widening;
}

void Abuse(Driver& driver, const JourneyLine& line)
{
    const SaveWitness witness;
    SaveController::SaveDurably();
    const int seed = line.Integer(0);
    const int asked = line.Integer(1);
    Abuser abuser(driver, seed, WideningOf(line));
    // scripts/abuse adds up the actions and the screens of every life, the one that failed among them.
    try
    {
        abuser.Run(asked);
    }
    catch (...)
    {
        std::cout << Format("Abuse {0}: a fault stopped it after {1} of {2} actions.", seed, abuser.Played(), asked)
                  << std::endl;
        abuser.Visits().Print();
        throw;
    }
    // A restore or an account link closes the game early.
    if (const int played = abuser.Played(); played < asked)
        std::cout << Format("Abuse {0}: the game closed itself after {1} of {2} actions.", seed, played, asked)
                  << std::endl;
    else
        std::cout << Format("Abuse {0}: played {1} of {2} actions.", seed, played, asked) << std::endl;
    abuser.Visits().Print();
}

void ExpectWayOut(Driver& driver, const JourneyLine&)
{
    Abuser abuser(driver, 0);
    abuser.FindWayOut();
    abuser.Visits().Print();
}

void ExpectSaved(Driver& driver, const JourneyLine&)
{
    if (driver.HasBooted())
        throw JourneyError("It must come right after a kill.");
    const std::string saved = Files::Read(WitnessFile());
    if (const std::string found = DescribeProgress(); found != saved)
        throw JourneyError(Format("The game had saved \"{0}\", and now has \"{1}\".", saved, found));
}

void RunMonkey(Driver& driver, const JourneyLine& line)
{
    Monkey monkey(driver, line.Integer(0));
    for (int moves = line.Integer(1); moves > 0; --moves)
        monkey.Move();
}
} // namespace

void AddAbuseCommands(CommandRegistry& registry)
{
    registry.Add("monkey", RunMonkey);
    registry.Add("abuse", Abuse);
    registry.Add("expect-saved", CommandKind::SetUp, ExpectSaved);
    registry.Add("expect-way-out", ExpectWayOut);
}
} // namespace Pourwell::Drive
