/*
 * Answers the menu's questions from the lobby. Values are read afresh from the player's data and
 * the store at each call, and changes go through the shared player actions. Requests that need a
 * running stage come back as failed results with a message for the tester, not as exceptions.
 */
#include "dev_menu/lobby_dev_menu_actions.h"

#include "app/player/player_data.h"
#include "base/errors.h"
#include "store/store_runtime.h"

namespace Pourwell
{
LobbyDevMenuActions::LobbyDevMenuActions(std::shared_ptr<DevPlayerDataActions> playerActions,
                                         DevLevelNavigator levelNavigator,
                                         std::shared_ptr<IStageSourceDevActions> stageSource,
                                         std::function<int()> currentLevel, std::function<void(bool)> onAdsChanged)
    : _playerActions(std::move(playerActions)), _levelNavigator(std::move(levelNavigator)),
      _stageSource(std::move(stageSource)), _currentLevel(std::move(currentLevel)),
      _onAdsChanged(std::move(onAdsChanged))
{
    // Checks the members, since the parameters have been moved from by now. The first missing one
    // in this order is named: without playerActions and currentLevel, the error says
    // playerActions. The navigator is held by value and is not checked.
    for (const auto& [missing, name] : {std::pair{!_playerActions, "playerActions"},
                                        {!_stageSource, "stageSource"},
                                        {!_currentLevel, "currentLevel"},
                                        {!_onAdsChanged, "onAdsChanged"}})
    {
        if (missing)
            throw ArgumentError(name);
    }
}

int LobbyDevMenuActions::Gold() const
{
    return PlayerData::Gold();
}

int LobbyDevMenuActions::Heart() const
{
    return PlayerData::Heart();
}

int LobbyDevMenuActions::MaxHeart() const
{
    return PlayerData::MaxHeart();
}

bool LobbyDevMenuActions::AdsRemoved() const
{
    return PlayerData::AdsRemove();
}

int LobbyDevMenuActions::GetItemCount(Core::DiruItemType item) const
{
    return Store::StoreRuntime::Items().GetCount(item);
}

DevActionResult LobbyDevMenuActions::SetItemCount(Core::DiruItemType item, int value)
{
    return _playerActions->SetItemCount(item, value);
}

DevActionResult LobbyDevMenuActions::ChangeAdsRemoved(bool removed)
{
    DevActionResult result = _playerActions->SetAdsRemoved(removed);
    // The callback runs after the change and only if it succeeded, so a refused change leaves the
    // banner as it was.
    if (result.Succeeded)
        _onAdsChanged(removed);
    return result;
}

DevActionResult LobbyDevMenuActions::ChangeUiHidden(bool)
{
    // Fails for both values, in keeping with CanHideUi, which is false here.
    return DevActionResult::Fail("UI 전체 숨김은 게임씬에서만 사용할 수 있습니다");
}

DevActionResult LobbyDevMenuActions::OnlyInStage()
{
    return DevActionResult::Fail("게임 세션에서만 사용할 수 있습니다");
}
} // namespace Pourwell
