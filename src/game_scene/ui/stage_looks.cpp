/*
 * Gives the stage's screens their shared looks: item icons and text keys, difficulty tones, price
 * colours and the title. Everything is looked up or read at the time of the call, so a label that
 * shows a price or title must be set again when the gold or the stage changes.
 */
#include "game_scene/ui/stage_looks.h"

#include "app/player/player_data.h"
#include "app/stage/stage_stakes.h"
#include "engine/canvas/label.h"
#include "localization/loc.h"

namespace Pourwell::Game
{
using Core::DiruItemType;

const std::array<ItemLook, 4>& ItemLooks()
{
    static const std::array<ItemLook, 4> looks{{
        {DiruItemType::FreezeTimer, "common/item_freeze", LocKey::Item_FreezeName, LocKey::Item_FreezeDesc, {}},
        {DiruItemType::Split, "common/item_hammer", LocKey::Item_SplitName, LocKey::Item_SplitDesc,
         LocKey::HUD_SelectSplit},
        {DiruItemType::FocusedFill, "common/item_magnet", LocKey::Item_FocusedFillName, LocKey::Item_FocusedFillDesc,
         LocKey::HUD_SelectFocusedFill},
        {DiruItemType::Vacuum, "common/item_vacuum", LocKey::Item_VacuumName, LocKey::Item_VacuumDesc,
         LocKey::HUD_SelectVacuum},
    }};
    return looks;
}

// The pointer leads into the static table, so it stays valid and must not be deleted.
const ItemLook* FindItemLook(DiruItemType item)
{
    const auto found = std::ranges::find(ItemLooks(), item, &ItemLook::item);
    return found == ItemLooks().end() ? nullptr : &*found;
}

// Any difficulty other than Hard and VeryHard gets Blue.
Tone ToneOf(Core::StageDifficulty difficulty)
{
    if (difficulty == Core::StageDifficulty::VeryHard)
        return Tone::Red;
    return difficulty == Core::StageDifficulty::Hard ? Tone::Violet : Tone::Blue;
}

int PlayerGold()
{
    return PlayerData::IsInitialized() ? PlayerData::Gold() : 0;
}

void ShowPrice(Label& label, int gold)
{
    constexpr Color InsufficientCostColor{1.0f, 0.25f, 0.35f};
    // Having exactly the price is enough: 900 gold pays 900. While the player's data is not loaded
    // the gold counts as 0, so any price above 0 is shown as too high.
    const bool affordable = PlayerGold() >= gold;
    label.SetText(Format("{0:N0}", gold)).SetColor(affordable ? Color::White() : InsufficientCostColor);
    // Red letters need a pale outline to be read on a green button.
    label.SetStyle(affordable ? Kit::ToneOutline(Tone::Green) : TextStyle::Outlined(Color::White()));
}

std::string StageTitleText::Current(int levelIndex)
{
    const StageStakes& stakes = StageStakes::Current();
    // A mode round takes its number from the stakes and ignores levelIndex.
    return stakes.modeRound ? Loc::Get(LocKey::Common_RoundN, stakes.modeRound->round)
                            : Loc::Get(LocKey::Common_LevelN, levelIndex);
}
} // namespace Pourwell::Game
