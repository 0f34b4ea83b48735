#pragma once

#include "base/json.h"
#include "engine/render/sprite.h"
#include "localization/loc.h"
#include "store/tutorial_progress.h"

// What the tutorials teach, as their settings give it. Texts are English, and pictures are sprite keys.
namespace Pourwell::Game
{
/// One popup that explains a gimmick.
struct DiruGimmickTutorialRule
{
    Store::DiruGimmickTutorialType type{};
    int order = 0;
    std::string displayName;
    std::string description;
    std::string tutorialImage;
    /// Further gimmicks that the same popup explains.
    std::vector<Store::DiruGimmickTutorialType> alsoCovers;
    POURWELL_JSON_FIELDS(type, order, displayName, description, tutorialImage, alsoCovers)

    SpritePtr TutorialImage() const { return Sprites::Find(tutorialImage); }

    /// Its own type first.
    std::vector<Store::DiruGimmickTutorialType> CoveredTypes() const
    {
        std::vector covered{type};
        std::ranges::remove_copy(alsoCovers, std::back_inserter(covered), type);
        return covered;
    }
};

POURWELL_ENUM(DiruItemTutorialTargetPreference, None, NearestToDiruOutlet, MostAvailableColor);

/// When an item unlocks, and how it is introduced.
struct DiruItemTutorialRule
{
    Core::DiruItemType item = Core::DiruItemType::None;
    int unlockLevel = 1;
    std::string displayName;
    std::string description;
    std::string icon;
    DiruItemTutorialTargetPreference targetPreference = DiruItemTutorialTargetPreference::None;
    POURWELL_JSON_FIELDS(item, unlockLevel, displayName, description, icon, targetPreference)

    SpritePtr Icon() const { return Sprites::Find(icon); }
};
} // namespace Pourwell::Game
