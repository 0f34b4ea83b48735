#pragma once

#include "levels/model/stage_difficulty.h"
#include "simulation/items/diru_item_type.h"
#include "ui/kit/tone.h"

#include <array>

namespace Pourwell
{
class Label;
}

namespace Pourwell::Game
{
/// How one of the four items is shown and named.
struct ItemLook
{
    Core::DiruItemType item;
    std::string_view iconKey;
    std::string_view nameKey;
    std::string_view descriptionKey;
    /// Empty for an item that needs no target.
    std::string_view promptKey;
};

/// In the order of the item bar.
const std::array<ItemLook, 4>& ItemLooks();
/// Null for what is no item.
const ItemLook* FindItemLook(Core::DiruItemType item);

Tone ToneOf(Core::StageDifficulty difficulty);
/// White, or red when the player cannot pay it.
void ShowPrice(Label& label, int gold);
/// 0 while the player's data is not loaded.
int PlayerGold();

namespace StageTitleText
{
/// "Level 12", or the round of an arena run.
std::string Current(int levelIndex);
} // namespace StageTitleText
} // namespace Pourwell::Game
