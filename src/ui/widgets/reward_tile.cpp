#include "ui/widgets/reward_tile.h"

namespace Pourwell
{
void RewardTile::SetParts(Image& icon, Label& count)
{
    _icon = icon;
    _count = count;
    // Amounts come from servers and settings, and are never markup.
    _count->SetMarkup(false);
}

void RewardTile::Show(SpritePtr icon, std::string count)
{
    const bool hasIcon = icon != nullptr;
    _icon->SetSprite(std::move(icon));
    _icon->SetEnabled(hasIcon);
    _count->SetActive(!count.empty());
    _count->SetText(std::move(count));
}
} // namespace Pourwell
