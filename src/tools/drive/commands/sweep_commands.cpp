// The crash and fault sweeps (scripts/crash-sweep, scripts/fault-sweep): a kill or a failure at one chosen step of
// the files that the game writes, and the checks after the next start that nothing saved was lost and nothing was
// granted twice or lost.

#include "app/economy/level_economy.h"
#include "app/economy/level_economy_save.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "app/save/save_health.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json_value.h"
#include "desktop/stand_ins/journal_writer.h"
#include "engine/system/application.h"
#include "tools/drive/commands/commands.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace Pourwell::Drive
{
namespace
{
POURWELL_ENUM(FileFault, count, kill, failOnce, diskFull);

/// The files that the sweep itself writes, which the faults leave alone.
constexpr std::string_view SweepFilePrefix = "drive-sweep-";
constexpr const char* LedgerFileName = "billing-ledger.json";
constexpr int KilledExitCode = 0;

std::filesystem::path SweepFile(std::string_view name)
{
    return Application::DataFolder() / (std::string(SweepFilePrefix) + std::string(name) + ".txt");
}

/// Written past Files, so that the sweep's notes are no steps of their own.
void WriteNote(std::string_view name, std::string_view text)
{
    std::ofstream(SweepFile(name), std::ios::trunc) << text;
}

std::optional<std::string> ReadNote(std::string_view name)
{
    std::ifstream file(SweepFile(name));
    if (!file)
        return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// With the gold that a clear still owes, which is as much a part of the save as the gold.
std::string DescribeProgress()
{
    PlayerData::Initialized();
    const LevelEconomySave* owed = SaveController::GetSaveObject<LevelEconomySave>(LevelEconomySave::Name);
    return Format("cleared {0} gold {1} owed {2}", PlayerData::ClearLevel(), PlayerData::Gold(),
                  owed ? owed->owedClearGold : 0);
}

/// The orders that the billing has taken and the game has not confirmed.
int UnconfirmedOrders()
{
    const std::optional<std::string> text = Files::TryRead(Application::DataFolder() / LedgerFileName);
    const std::optional<Json> ledger = text ? Json::TryParse(*text) : std::nullopt;
    return ledger && (*ledger)["unconfirmed"].IsArray() ? (*ledger)["unconfirmed"].Size() : 0;
}

struct FaultPlan
{
    FileFault fault = FileFault::count;
    /// Counted from 1, over the writes, syncs and renames below the data folder.
    int step = 0;
    int stepsSeen = 0;
    bool hasFailed = false;
};

FaultPlan& Plan()
{
    static FaultPlan plan;
    return plan;
}

bool IsCounted(std::string_view step, const Files::Path& path)
{
    const bool isChange = step == "write" || step == "sync" || step == "rename";
    const std::string folder = Application::DataFolder().string();
    return isChange && path.string().starts_with(folder) && !path.filename().string().starts_with(SweepFilePrefix);
}

/// Notes what a save is about to write, before the step that the plan may stop.
void NotePendingSave(std::string_view step, const Files::Path& path)
{
    const std::string saveTemp = std::string(SaveController::SAVE_FILE_NAME) + ".tmp";
    if (step == "write" && path.filename() == saveTemp && PlayerData::IsInitialized())
        WriteNote("pending", DescribeProgress());
}

void OnFileStep(std::string_view step, const Files::Path& path)
{
    if (!IsCounted(step, path))
        return;
    FaultPlan& plan = Plan();
    const int current = ++plan.stepsSeen;
    NotePendingSave(step, path);
    switch (plan.fault)
    {
    case FileFault::count:
        return;
    case FileFault::kill:
        if (current != plan.step)
            return;
        std::cout << Format("Killed before file step {0}: {1} {2}", current, step, path.filename().string())
                  << std::endl;
        std::fflush(nullptr);
        _exit(KilledExitCode);
    case FileFault::failOnce:
        if (current != plan.step)
            return;
        plan.hasFailed = true;
        throw IoError(Format("Injected failure of file step {0}: {1}", current, step));
    case FileFault::diskFull:
        if (current < plan.step)
            return;
        plan.hasFailed = true;
        throw IoError(Format("The disk is full (file step {0}: {1}).", current, step));
    }
}

/// file-fault count|kill|fail-once|disk-full [STEP]
void InstallFileFault(Driver&, const JourneyLine& line)
{
    const std::string mode = line.Word(0);
    const std::optional<FileFault> fault = ParseEnum<FileFault>(mode == "fail-once"   ? "failOnce"
                                                                : mode == "disk-full" ? "diskFull"
                                                                                      : mode);
    if (!fault)
        throw JourneyError("The fault is count, kill, fail-once or disk-full.");
    Plan() = {.fault = *fault, .step = *fault == FileFault::count ? 0 : line.Integer(1)};
    // The notes of an earlier life would stand for saves that this one has written over.
    std::error_code ignored;
    std::filesystem::remove(SweepFile("saved"), ignored);
    std::filesystem::remove(SweepFile("pending"), ignored);
    SaveController::SaveCompleted.Add(+[] { WriteNote("saved", DescribeProgress()); });
    Files::SetFaultHook(OnFileStep);
    Desktop::JournalWriter::Get().WriteInline();
}

void PrintFileSteps(Driver&, const JourneyLine&)
{
    std::cout << Format("File steps: {0}", Plan().stepsSeen) << std::endl;
}

/// Right after the kill: the save is whole, and holds the last save that completed, or the one under way.
void ExpectSoundRestart(Driver& driver, const JourneyLine&)
{
    if (driver.HasBooted())
        throw JourneyError("It must come right after a kill.");
    const std::string found = DescribeProgress();
    const std::optional<std::string> saved = ReadNote("saved");
    const std::optional<std::string> pending = ReadNote("pending");
    WriteNote("restart", Format("{0} orders {1}", found, UnconfirmedOrders()));
    if (SaveHealth::WasLostAtLoad())
        throw JourneyError("Torn save: neither the save nor its backup could be read.");
    if (saved && found != *saved && found != pending.value_or(""))
    {
        throw JourneyError(Format("Torn save: the game had saved \"{0}\" (and was writing \"{1}\"), and now has "
                                  "\"{2}\".",
                                  *saved, pending.value_or("nothing"), found));
    }
}

/// expect-sound-grants GOLD CLEARED COINS: once the game has settled, after a session that began with that gold and
/// clear level, cleared one stage and bought COINS of gold. The clear pays once if it was saved; the purchase pays
/// once if the billing took it.
void ExpectSoundGrants(Driver&, const JourneyLine& line)
{
    const int startGold = line.Integer(0);
    const int startCleared = line.Integer(1);
    const int coins = line.Integer(2);
    int restartGold = 0;
    int restartCleared = 0;
    int restartOrders = 0;
    if (const std::optional<std::string> restart = ReadNote("restart"))
    {
        std::istringstream words(*restart);
        std::string word;
        int owed = 0;
        words >> word >> restartCleared >> word >> restartGold >> word >> owed >> word >> restartOrders;
    }
    const bool isCharged = restartOrders > 0 || restartGold - startGold >= coins;
    const bool isCleared = PlayerData::ClearLevel() > startCleared;
    const int expected = startGold + (isCleared ? LevelEconomy::GoldPerClear : 0) + (isCharged ? coins : 0);
    if (PlayerData::Gold() > expected)
        throw JourneyError(Format("Double grant: the gold is {0}, and should be {1}.", PlayerData::Gold(), expected));
    if (PlayerData::Gold() < expected || UnconfirmedOrders() > 0)
    {
        throw JourneyError(Format("Lost grant: the gold is {0}, and should be {1}; {2} orders wait.",
                                  PlayerData::Gold(), expected, UnconfirmedOrders()));
    }
}
} // namespace

void AddSweepCommands(CommandRegistry& registry)
{
    registry.Add("file-fault", CommandKind::SetUp, InstallFileFault);
    registry.Add("file-steps", CommandKind::SetUp, PrintFileSteps);
    registry.Add("expect-sound-restart", CommandKind::SetUp, ExpectSoundRestart);
    registry.Add("expect-sound-grants", ExpectSoundGrants);
}
} // namespace Pourwell::Drive
