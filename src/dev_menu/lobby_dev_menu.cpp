/*
 * Wires the lobby's developer menu together. The constructor builds a level navigator from the
 * lobby's callbacks, hands it to the menu's actions along with the player and stage-source
 * actions, and gives the access controller a callback that toggles the popup over them. Last, it
 * asks for the menu's letters to be rendered ahead.
 */
#include "dev_menu/lobby_dev_menu.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "dev_menu/dev_menu_letters.h"
#include "dev_menu/dev_menu_parts.h"
#include "dev_menu/lobby_dev_menu_actions.h"
#include "dev_menu/ui_dev_popup.h"
#include "levels/model/invalid_level_exception.h"
#include "ui/banner_ad_space.h"
#include "ui/scenes/scene_transitions.h"

namespace Pourwell
{
namespace
{
// Finds out by really loading the level, so a true answer leaves it loaded. Only an invalid level
// turns into false; other exceptions pass through to the caller.
bool CanLoad(const std::function<void(int)>& loadLevel, int level)
{
    try
    {
        loadLevel(level);
        return true;
    }
    catch (const Core::InvalidLevelException& error)
    {
        Log::Warning("[DevMenu] 레벨 {0} 로드 실패: {1}", level, error.what());
        return false;
    }
}

/// The lobby asks for no banner: a change of ads removal only applies again what the screens ask for.
void RefreshBanner(bool)
{
    BannerAdSpace::Reapply();
}
} // namespace

LobbyDevMenu::LobbyDevMenu(std::function<int()> currentLevel, std::function<void(int)> loadLevel,
                           std::stop_token lifetime)
{
    const auto isTestSource = [] { return Core::StageSourceModeRepository().Source() == Core::StageSourceKind::Test; };
    DevLevelNavigator navigator{
        .isAvailable = [loadLevel](int level) { return CanLoad(loadLevel, level); },
        .launch = [](int) { SceneTransitions::LoadWithDiru(SceneName::GameScene); },
        .hasEntryHeart = [isTestSource] { return isTestSource() || !PlayerData::IsInitialized() || HasEntryHeart(); }};
    const auto productionLevel = [] { return Core::StageSourceModeRepository().ProductionLevel(); };
    _actions = std::make_shared<LobbyDevMenuActions>(std::make_shared<DevPlayerDataActions>(), std::move(navigator),
                                                     DevStageSource::Make(productionLevel, lifetime),
                                                     std::move(currentLevel), RefreshBanner);
    // The callback holds its own share of the actions, not a pointer to this object.
    _access = std::make_unique<DevMenuAccessController>([actions = _actions] { UI_DevPopup::Toggle(actions); },
                                                        DevMenuSharedRuntime::Current().AccessState);
    DevMenuLetters::RenderAhead(_actions, std::move(lifetime));
}

LobbyDevMenu::~LobbyDevMenu() = default;
} // namespace Pourwell
