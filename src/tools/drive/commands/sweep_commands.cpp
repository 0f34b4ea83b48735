// The crash and fault sweeps (scripts/sweep): a kill or a failure at one chosen step of the files that the game
// writes, and the checks after the next start that nothing saved was lost and nothing was granted twice or lost.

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
#include "events/season_pass/season_pass_repository.h"
#include "events/season_pass/season_pass_save_data.h"
#include "mailbox/mailbox_runtime.h"
#include "tools/drive/commands/commands.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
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

/// The orders that the billing has taken and the game has not confirmed, with those whose payment was left for later:
/// the billing delivers them all at a start.
int OpenOrders()
{
    const std::optional<std::string> text = Files::TryRead(Application::DataFolder() / LedgerFileName);
    const std::optional<Json> ledger = text ? Json::TryParse(*text) : std::nullopt;
    if (!ledger)
        return 0;
    int count = 0;
    for (const char* list : {"unconfirmed", "deferred"})
    {
        if ((*ledger)[list].IsArray())
            count += (*ledger)[list].Size();
    }
    return count;
}

/// Notes, once, that the ledger on the disk has held an order: the billing has taken the payment, and what it bought
/// must be in the save at the next start, though the game may have confirmed the order and emptied the ledger since.
void NoteTakenOrder()
{
    if (!ReadNote("charged") && OpenOrders() > 0)
        WriteNote("charged", "1");
}

/// Whether the billing took a payment in the session, by the ledger then or at the restart after it.
bool WasCharged(int ordersAtRestart)
{
    return ReadNote("charged").has_value() || ordersAtRestart > 0;
}

bool HoldsPremiumPass()
{
    const SeasonPass::SeasonPassSaveData& pass = PlayerData::Feature<SeasonPass::SeasonPassSaveData>();
    return pass.current && pass.current->premium;
}

/// What the save held right after the kill, by name: cleared, gold, owed, orders, hearts, freeze and premium.
using RestartFigures = std::map<std::string, int, std::less<>>;

std::string DescribeRestart()
{
    return Format("{0} orders {1} hearts {2} freeze {3} premium {4}", DescribeProgress(), OpenOrders(),
                  PlayerData::Heart(), PlayerData::FreezeItemCount(), HoldsPremiumPass() ? 1 : 0);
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

/// Says in the log, once, that the fault has fallen, so that the sweep can tell a run that never reached its step.
void PrintFirstFailure(int current, std::string_view step, const Files::Path& path)
{
    FaultPlan& plan = Plan();
    if (plan.hasFailed)
        return;
    plan.hasFailed = true;
    std::cout << Format("Failed file step {0}: {1} {2}", current, step, path.filename().string()) << std::endl;
}

void OnFileStep(std::string_view step, const Files::Path& path)
{
    if (!IsCounted(step, path))
        return;
    FaultPlan& plan = Plan();
    const int current = ++plan.stepsSeen;
    NotePendingSave(step, path);
    NoteTakenOrder();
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
        PrintFirstFailure(current, step, path);
        throw IoError(Format("Injected failure of file step {0}: {1}", current, step));
    case FileFault::diskFull:
        if (current < plan.step)
            return;
        PrintFirstFailure(current, step, path);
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
    std::filesystem::remove(SweepFile("charged"), ignored);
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
    WriteNote("restart", DescribeRestart());
    if (SaveHealth::WasLostAtLoad())
        throw JourneyError("Torn save: neither the save nor its backup could be read.");
    if (saved && found != *saved && found != pending.value_or(""))
    {
        throw JourneyError(Format("Torn save: the game had saved \"{0}\" (and was writing \"{1}\"), and now has "
                                  "\"{2}\".",
                                  *saved, pending.value_or("nothing"), found));
    }
}

/// Zero for each figure when there was no restart note.
RestartFigures ReadRestart()
{
    RestartFigures figures;
    std::istringstream words(ReadNote("restart").value_or(""));
    std::string name;
    int value = 0;
    while (words >> name >> value)
        figures[name] = value;
    return figures;
}

int Figure(const RestartFigures& figures, std::string_view name)
{
    const auto found = figures.find(name);
    return found == figures.end() ? 0 : found->second;
}

/// Fails with a double grant when a figure is above what it should be, and with a lost grant when it is below it.
/// WHAT names it with its verb: "the gold is".
void ExpectGranted(std::string_view what, int found, int expected)
{
    if (found > expected)
        throw JourneyError(Format("Double grant: {0} {1}, and should be {2}.", what, found, expected));
    if (found < expected)
        throw JourneyError(Format("Lost grant: {0} {1}, and should be {2}.", what, found, expected));
}

void ExpectNoOrderWaits()
{
    if (OpenOrders() > 0)
        throw JourneyError(Format("Lost grant: {0} orders wait.", OpenOrders()));
}

/// expect-sound-grants GOLD CLEARED COINS: once the game has settled, after a session that began with that gold and
/// clear level, cleared one stage (or none) and bought COINS of gold. The clear pays once if it was saved; the
/// purchase pays once if the billing took it.
void ExpectSoundGrants(Driver&, const JourneyLine& line)
{
    const int startGold = line.Integer(0);
    const int startCleared = line.Integer(1);
    const int coins = line.Integer(2);
    const RestartFigures restart = ReadRestart();
    const bool isCharged = WasCharged(Figure(restart, "orders"));
    const bool isCleared = PlayerData::ClearLevel() > startCleared;
    const int expected = startGold + (isCleared ? LevelEconomy::GoldPerClear : 0) + (isCharged ? coins : 0);
    ExpectGranted("the gold is", PlayerData::Gold(), expected);
    ExpectNoOrderWaits();
}

/// expect-sound-pass HEARTS: once the game has settled, after a session that began with that many hearts and bought
/// the season pass. The pass is premium if the billing took it, and its hearts came once.
void ExpectSoundPass(Driver&, const JourneyLine& line)
{
    const int startHearts = line.Integer(0);
    const RestartFigures restart = ReadRestart();
    const bool isCharged = WasCharged(Figure(restart, "orders"));
    if (isCharged && !HoldsPremiumPass())
        throw JourneyError("Lost grant: the pass was paid for, and is not premium.");
    if (!isCharged && HoldsPremiumPass())
        throw JourneyError("Double grant: the pass is premium, and was never paid for.");
    const int premiumHearts =
        std::min(SeasonPass::SeasonPassSaveData::PremiumMaxHeart,
                 startHearts + SeasonPass::PlayerDataSeasonPassRepository::PremiumActivationHearts);
    ExpectGranted("the hearts are", PlayerData::Heart(), isCharged ? premiumHearts : startHearts);
    ExpectNoOrderWaits();
}

/// expect-sound-item-purchase GOLD FREEZES PRICE PACK: once the game has settled, after a session that began with that
/// gold and freezes and bought a pack of PACK freezes for PRICE gold: the player has both the price and the pack, or
/// neither of them.
void ExpectSoundItemPurchase(Driver&, const JourneyLine& line)
{
    const int startGold = line.Integer(0);
    const int startFreezes = line.Integer(1);
    const int price = line.Integer(2);
    const int pack = line.Integer(3);
    const bool isPaid = PlayerData::Gold() == startGold - price;
    ExpectGranted("the freezes are", PlayerData::FreezeItemCount(), startFreezes + (isPaid ? pack : 0));
    if (!isPaid && PlayerData::Gold() != startGold)
        throw JourneyError(
            Format("Torn save: the gold is {0}, neither before nor after the price.", PlayerData::Gold()));
}

/// expect-sound-mail GOLD FREEZE MAIL_GOLD MAIL_FREEZE: with the mailbox open once the game has settled, after a
/// session that began with that gold and freezes and claimed mail of MAIL_GOLD and MAIL_FREEZE. The mail that the
/// server lists as claimed has paid once, what it lists as unclaimed has not paid, and no claim is left unsettled.
void ExpectSoundMail(Driver& driver, const JourneyLine& line)
{
    const int startGold = line.Integer(0);
    const int startFreeze = line.Integer(1);
    const int mailGold = line.Integer(2);
    const int mailFreeze = line.Integer(3);
    const Mailbox::MailboxService* mailbox = Mailbox::MailboxRuntime::Service();
    if (!mailbox)
        throw JourneyError("The mailbox is disabled.");
    driver.WaitUntil(
        [&] {
            const Mailbox::MailboxSnapshot snapshot = mailbox->Snapshot();
            return snapshot.ListState == Mailbox::MailboxListState::Ready && !snapshot.Busy;
        },
        "The mailbox's list does not settle.");
    const auto isUnsettled = [](const Mailbox::MailboxOperation& operation) {
        return operation.Stage != Mailbox::MailboxOperationStage::AppliedPendingUpload;
    };
    if (std::ranges::any_of(Mailbox::MailboxRuntime::Data().Operations, isUnsettled))
        throw JourneyError("Lost grant: a claim of mail is left unsettled.");
    const std::vector<Mailbox::MailboxEntry> entries = mailbox->Snapshot().Entries;
    const int claimed = static_cast<int>(std::ranges::count_if(entries, &Mailbox::MailboxEntry::Received));
    ExpectGranted("the gold is", PlayerData::Gold(), startGold + claimed * mailGold);
    ExpectGranted("the freezes are", PlayerData::FreezeItemCount(), startFreeze + claimed * mailFreeze);
}
} // namespace

void AddSweepCommands(CommandRegistry& registry)
{
    registry.Add("file-fault", CommandKind::SetUp, InstallFileFault);
    registry.Add("file-steps", CommandKind::SetUp, PrintFileSteps);
    registry.Add("expect-sound-restart", CommandKind::SetUp, ExpectSoundRestart);
    registry.Add("expect-sound-grants", ExpectSoundGrants);
    registry.Add("expect-sound-pass", ExpectSoundPass);
    registry.Add("expect-sound-mail", ExpectSoundMail);
    registry.Add("expect-sound-item-purchase", ExpectSoundItemPurchase);
}
} // namespace Pourwell::Drive
