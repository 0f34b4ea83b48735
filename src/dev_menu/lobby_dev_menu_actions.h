/*
 * Implements the developer menu's action interface for a scene without a stage. Player values and
 * level jumps are passed on to the helpers given at construction, while everything about a running
 * session gets a fixed neutral value or a refusal. The queries and the requests agree: where a
 * query says that something cannot be done, the matching request fails.
 */
#pragma once

#include "app/dev/dev_level_navigator.h"
#include "app/dev/dev_menu_actions.h"
#include "app/dev/dev_player_data_actions.h"

#include <memory>

namespace Pourwell
{
/// The lobby's answers to the developer menu: the player's data and the level jump; no stage is running here.
class LobbyDevMenuActions final : public IDevMenuActions
{
public:
    // Throws ArgumentError if a pointer or a callback is empty.
    LobbyDevMenuActions(std::shared_ptr<DevPlayerDataActions> playerActions, DevLevelNavigator levelNavigator,
                        std::shared_ptr<IStageSourceDevActions> stageSource, std::function<int()> currentLevel,
                        std::function<void(bool removed)> onAdsChanged);

    // The reference is valid as long as this object, which shares ownership of the source.
    IStageSourceDevActions& StageSource() override { return *_stageSource; }
    // Asked anew each time, so the answer follows the lobby's level when it changes.
    int CurrentLevel() const override { return _currentLevel(); }
    float RemainingSeconds() const override { return 0.0f; }
    int Gold() const override;
    int Heart() const override;
    int MaxHeart() const override;
    bool AdsRemoved() const override;
    bool UiHidden() const override { return false; }
    bool HasActiveGameSession() const override { return false; }
    bool CanHideUi() const override { return false; }
    int GetItemCount(Core::DiruItemType item) const override;
    DevActionResult MoveToLevel(int level) override { return _levelNavigator.MoveToLevel(level); }
    // With no stage to restart, this is a jump to the lobby's current level: at level 12 it does
    // the same as MoveToLevel(12).
    DevActionResult RestartLevel() override { return _levelNavigator.MoveToLevel(_currentLevel()); }
    DevActionResult RequestForceClear() override { return OnlyInStage(); }
    DevActionResult RequestForceFail() override { return OnlyInStage(); }
    std::optional<std::string> DeepBoardProgress() const override { return std::nullopt; }
    int DeepBoardCount() const override { return 0; }
    // With a count of 0 no index is valid, and 0 would name a first board.
    int DeepBoardIndex() const override { return -1; }
    bool CanSkipDeepBoard() const override { return false; }
    DevActionResult SkipDeepBoard() override { return OnlyInStage(); }
    bool CanJumpToDeepBoard() const override { return false; }
    DevActionResult JumpToDeepBoard(int) override { return OnlyInStage(); }
    DevActionResult ChangeTime(int) override { return OnlyInStage(); }
    DevActionResult SetGold(int value) override { return _playerActions->SetGold(value); }
    DevActionResult SetHeart(int value) override { return _playerActions->SetHeart(value); }
    DevActionResult SetItemCount(Core::DiruItemType item, int value) override;
    DevActionResult ChangeAdsRemoved(bool removed) override;
    DevActionResult ChangeUiHidden(bool) override;

private:
    // The shared refusal for requests that need a game session; it changes nothing.
    static DevActionResult OnlyInStage();

    std::shared_ptr<DevPlayerDataActions> _playerActions;
    DevLevelNavigator _levelNavigator;
    std::shared_ptr<IStageSourceDevActions> _stageSource;
    std::function<int()> _currentLevel;
    // Called with the new state after ads removal was changed through this menu.
    std::function<void(bool)> _onAdsChanged;
};
} // namespace Pourwell
