/*
 * Puts the player's record, settings and one-time popups into a known state for a journey, and
 * checks them later. ValueNamed pairs a getter with a setter under one word, so that setting and
 * checking a value mean the same thing. The expectations read the value again on each poll of
 * driver.WaitUntil, so a change may arrive a little later. Some state lives in the save and some
 * in the preferences, and each has its own call to write it out.
 */
#include "account/shell/review_prompt.h"
#include "app/boot/dev_app_reset.h"
#include "app/economy/heart_system.h"
#include "app/economy/player_data_item_inventory.h"
#include "app/player/player_data.h"
#include "app/player/player_data_save.h"
#include "app/save/save_controller.h"
#include "app/settings/setting.h"
#include "app/stage_progression_policy.h"
#include "base/date_time.h"
#include "base/format.h"
#include "engine/scene/time.h"
#include "engine/system/preferences.h"
#include "events/endless_treasure/endless_treasure_runtime.h"
#include "events/endless_treasure/endless_treasure_save_data.h"
#include "events/leaderboard/leaderboard_runtime.h"
#include "events/leaderboard/ui/leaderboard_popups.h"
#include "freecash/free_cash_runtime.h"
#include "lobby/side_icons/ui_lobby_side_promo_icons.h"
#include "localization/localize_provider.h"
#include "server/time/server_time.h"
#include "team/team_save_data.h"
#include "tools/drive/commands/commands.h"
#include "tools/drive/popup_switches.h"
#include "ui/scenes/scene_transitions.h"

namespace Pourwell::Drive
{
namespace
{
/// One number of the player record that a journey can set and check.
struct PlayerValue
{
    // Called again at each poll of a wait, so it must read the present value and not a remembered
    // one.
    std::function<int()> get;
    std::function<void(int)> set;
};

// The clear level is kept in two places that must agree: the record holds the last cleared level,
// and the preference the one to play next. Clearing 5 therefore stores 5 and 6.
void SetCleared(int level)
{
    PlayerData::SetClearLevel(level);
    Preferences::SetInt(StageProgressionPolicy::LevelPrefKey, level + 1);
    Preferences::Save();
}

// Hearts come back with time, so the stored number can lag behind until RefreshHeart has run.
int RefreshedHearts()
{
    HeartSystem::RefreshHeart();
    return PlayerData::Heart();
}

/// The refill begins now.
void SetHearts(int hearts)
{
    PlayerData::SetLastHeartUsedTime(Server::ServerTime::NowUnix());
    PlayerData::SetHeart(hearts);
}

/// Minutes of unlimited hearts from now, rounded up.
int UnlimitedHeartMinutes()
{
    const std::int64_t left = PlayerData::HeartUnlimitedTime() - Server::ServerTime::NowUnix();
    // Adding one second less than a minute before the division rounds up: 61 seconds give (61 +
    // 59) / 60 = 2, and 60 give 119 / 60 = 1. An end in the past gives 0 and not a negative
    // number.
    return left > 0 ? static_cast<int>((left + SecondsPerMinute - 1) / SecondsPerMinute) : 0;
}

void SetUnlimitedHeartMinutes(int minutes)
{
    // The product is taken in 64 bits, since minutes times 60 can pass the range of an int. As the
    // getter rounds up, 30 minutes still read as 30 up to 59 seconds later.
    PlayerData::SetHeartUnlimitedTime(Server::ServerTime::NowUnix() + std::int64_t{minutes} * SecondsPerMinute);
}

/// A switch of the settings, as 0 or 1.
PlayerValue SwitchValue(bool (*isOn)(), void (*set)(bool))
{
    // Any value but 0 turns the switch on, yet it reads back as 1, so a check must ask for 0 or 1.
    return {[isOn] { return isOn() ? 1 : 0; }, [set](int value) { set(value != 0); }};
}

PlayerValue ValueNamed(const std::string& name)
{
    if (name == "music")
        return SwitchValue(Setting::BGMOn, Setting::SetBGM);
    if (name == "sound")
        return SwitchValue(Setting::SFXOn, Setting::SetSFX);
    if (name == "haptics")
        return SwitchValue(Setting::HapticOn, Setting::SetHaptic);
    if (name == "cleared")
        return {PlayerData::ClearLevel, SetCleared};
    if (name == "gold")
        return {PlayerData::Gold, PlayerData::SetGold};
    if (name == "hearts")
        return {RefreshedHearts, SetHearts};
    if (name == "unlimited")
        return {UnlimitedHeartMinutes, SetUnlimitedHeartMinutes};
    // A word that is none of the fixed names above is tried as an item, in any case. An enumerator
    // that is no real item is refused like an unknown word.
    const std::optional<Core::DiruItemType> item = ParseEnum<Core::DiruItemType>(name, true);
    if (!item || !Core::DiruItemTypes::IsReal(*item))
        throw JourneyError(Format("The player has no \"{0}\".", name));
    // bind_front keeps its own copy of the item, so the two functions stay valid after the local
    // optional is gone.
    return {std::bind_front(PlayerDataItemInventory::Count, *item),
            std::bind_front(PlayerDataItemInventory::SetCount, *item)};
}

void SetPlayer(Driver&, const JourneyLine& line)
{
    // The words are pairs applied from left to right: `player gold 500 hearts 3` sets the gold and
    // then the hearts. A single save follows the last pair.
    for (int word = 0; word < line.Count(); word += 2)
        ValueNamed(line.Word(word)).set(line.Integer(word + 1));
    SaveController::SaveDurably();
}

void ExpectPlayer(Driver& driver, const JourneyLine& line)
{
    // The values are waited for one after another, so they need not all hold at the same moment.
    for (int word = 0; word < line.Count(); word += 2)
    {
        const PlayerValue value = ValueNamed(line.Word(word));
        const int expected = line.Integer(word + 1);
        driver.WaitUntil([&] { return value.get() == expected; },
                         Format("{0} is {1}, not {2}", line.Word(word), value.get(), expected));
    }
}

/// The player's record as the save writes it, and in it the record of a feature under its key.
Json FeatureRecord(const std::string& key)
{
    // Built anew from the record in memory at each call, so a waiting check also sees what has not
    // been written to the disk yet.
    return ToJson(PlayerData::Record())[key];
}

/// Each FIELD=VALUE of a feature's record, such as `expect-record endlessTreasure claimed=2`.
void ExpectRecord(Driver& driver, const JourneyLine& line)
{
    const std::string key = line.Word(0);
    for (int word = 1; word < line.Count(); ++word)
    {
        const std::string condition = line.Word(word);
        const std::size_t equals = condition.find('=');
        if (equals == std::string::npos)
            throw JourneyError("A condition is FIELD=VALUE.");
        const std::string field = condition.substr(0, equals);
        const std::string wanted = condition.substr(equals + 1);
        const auto actual = [&] {
            const Json value = FeatureRecord(key)[field];
            // A string is compared without its JSON quotes, and any other value as Dump writes it,
            // so the number 2 is met by "2".
            return value.IsString() ? value.StringOr() : value.Dump();
        };
        driver.WaitUntil([&] { return actual() == wanted; },
                         Format("{0}.{1} is {2}, not {3}", key, field, actual(), wanted));
    }
}

/// The weekly ladder opens by itself on the week's first visit, as an offer does.
void SkipLadderWeekPopup()
{
    // The mark is the id of the week at this moment, so a journey that changes the clock should do
    // that first.
    PlayerData::Feature<EndlessTreasure::EndlessTreasureSaveData>().autoPopupWeekId =
        EndlessTreasure::EndlessTreasureRuntime::Service().CurrentWeek();
    SaveController::SaveDurably();
}

/// A player whose level has unlocked the weekly room met its guide on the way there, and its close put her in the room.
void SkipLeaderboardGuide()
{
    // Below the unlocking level nothing is marked, so the player's level has to be set before the
    // tutorials are skipped.
    if (Leaderboard::LeaderboardRuntime::Service().Snapshot().IsUnlocked)
        Leaderboard::JoinAndMarkGuideSeen();
}

void SkipTutorials(Driver&, const JourneyLine&)
{
    // MaxInt has every bit but the sign bit set, so the tutorials count as done whichever of those
    // bits they use, and no list of them is needed here.
    PlayerData::SetDiruItemTutorialCompletedMask(MaxInt);
    PlayerData::SetDiruItemTutorialGrantedMask(MaxInt);
    PlayerData::SetDiruGimmickTutorialCompletedMask(MaxInt);
    PlayerData::SetProfileTutorialCompleted(true);
    // This flag belongs to the team's own save object and not to the player's record.
    SaveController::GetSaveObject<Team::TeamSaveData>(Team::TeamSaveData::SaveKey)->TutorialSeen = true;
    SkipLeaderboardGuide();
    // The review prompt is remembered in the preferences, which is why they are saved here as well
    // as the save itself.
    Preferences::SetInt(Account::ReviewPromptPolicy::PromptedPrefKey, Account::ReviewPromptPolicy::PromptGeneration);
    Preferences::Save();
    SaveController::SaveDurably();
}

void SetLocale(Driver& driver, const JourneyLine& line)
{
    // A running game must switch its language at once. Before the boot there is nothing to switch,
    // so the choice is left in the preference.
    if (driver.HasBooted())
        LocalizeProvider::ApplyLocale(line.Word(0));
    else
        Preferences::SetString(LocalizeProvider::LangPrefKey, line.Word(0));
}

SceneName SceneOf(const JourneyLine& line)
{
    const std::optional<SceneName> scene = ParseEnum<SceneName>(line.Word(0));
    if (!scene)
        throw JourneyError(Format("There is no scene \"{0}\".", line.Word(0)));
    return *scene;
}

void ExpectScene(Driver& driver, const JourneyLine& line)
{
    const std::string name = EnumName(SceneOf(line));
    // The name alone is not enough: while a transition runs, the next command could act on a scene
    // that is still coming or going.
    driver.WaitUntil([&] { return Scenes::Active().Name() == name && !SceneTransitions::IsInProgress(); },
                     Format("{0} is not shown", name));
}

/// The rewards app's popups that would open by themselves at the player's level count as shown.
void SkipFreeCashPopups()
{
    FreeCash::FreeCashService& service = FreeCash::FreeCashRuntime::Service();
    // Both marks take the clear level as it is now, so the level has to be set before this runs.
    service.MarkUnlockPopupShown(PlayerData::ClearLevel());
    service.MarkAutoPopupShown(PlayerData::ClearLevel());
}

void ResetData(Driver&, const JourneyLine&)
{
    if (const DevActionResult result = DevAppReset::Restart(); !result.Succeeded)
        throw JourneyError(result.Message);
}
} // namespace

void AddPlayerCommands(CommandRegistry& registry)
{
    registry.Add("player", CommandKind::SetUp, SetPlayer);
    registry.Add("skip-tutorials", CommandKind::SetUp, SkipTutorials);
    registry.Add("skip-offers", CommandKind::SetUp, [](Driver&, const JourneyLine&) {
        Lobby::UI_LobbySidePromoIcons::MarkOffersShown();
        SkipFreeCashPopups();
        // The durable save happens inside this call, so a new step that changes the save belongs
        // before it.
        SkipLadderWeekPopup();
        SetPopupSwitches();
    });
    registry.Add("skip-daily-gifts", CommandKind::SetUp, [](Driver&, const JourneyLine&) { SetDailyGiftsSwitch(); });
    registry.Add("locale", CommandKind::SetUp, SetLocale);
    registry.Add("reset-data", ResetData);
    registry.Add("expect-player", ExpectPlayer);
    registry.Add("expect-record", ExpectRecord);
    registry.Add("expect-scene", ExpectScene);
    registry.Add("switch-scene",
                 [](Driver&, const JourneyLine& line) { SceneTransitions::LoadWithDiru(SceneOf(line)); });
}
} // namespace Pourwell::Drive
