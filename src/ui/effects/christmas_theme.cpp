/*
 * Switches sprites and objects between their everyday and their Christmas look. Swap, ShowDuring
 * and HideDuring only register; nothing changes on screen until the next Apply, which asks the
 * probe once and uses that answer throughout. The probe is engine state shared by the themes, and
 * until one is set the season counts as off.
 */
#include "ui/effects/christmas_theme.h"

#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
struct Season
{
    std::function<bool()> isActive = [] { return false; };
};

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects)
    {
        if (object)
            object->SetActive(active);
    }
}
} // namespace

void ChristmasTheme::SetSeasonProbe(std::function<bool()> isActive)
{
    EngineState<Season>().isActive = std::move(isActive);
}

bool ChristmasTheme::IsInSeason()
{
    return EngineState<Season>().isActive();
}

ChristmasTheme& ChristmasTheme::Swap(Ref<Image> target, SpritePtr christmas)
{
    _sprites.push_back({std::move(target), std::move(christmas), std::nullopt});
    return *this;
}

ChristmasTheme& ChristmasTheme::ShowDuring(Ref<SceneObject> object)
{
    _showDuring.push_back(std::move(object));
    return *this;
}

ChristmasTheme& ChristmasTheme::HideDuring(Ref<SceneObject> object)
{
    _hideDuring.push_back(std::move(object));
    return *this;
}

void ChristmasTheme::Apply()
{
    const bool active = IsInSeason();
    for (SpriteSwap& swap : _sprites)
    {
        if (!swap.Target || !swap.Christmas)
            continue;
        // Kept from the first Apply only: taking it again in season would store the Christmas
        // sprite as the original. The optional tells "not taken yet" from an original that is
        // null.
        if (!swap.Original)
            swap.Original = swap.Target->GetSprite();
        swap.Target->SetSprite(active ? swap.Christmas : *swap.Original);
    }
    SetAllActive(_showDuring, active);
    SetAllActive(_hideDuring, !active);
}
} // namespace Pourwell
