#pragma once

#include "game_scene/root/stage_scope.h"
#include "game_scene/tutorials/diru_item_unlock_service.h"

namespace Pourwell::View
{
class DiruItemTutorialGuide;
} // namespace Pourwell::View

namespace Pourwell::Game
{
class ItemUnlockPopup;
class UI_GameHUD;

/// Locks the items that the stage does not yet allow, and introduces a newly unlocked one: a popup, a hand on its
/// button, and a hand on a block. Using the item ends the tutorial and starts the stage.
class ItemTutorial final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    /// False when no item is due.
    bool TryBegin();
    DiruItemTutorialStep Step() const { return _coordinator ? _coordinator->Step() : DiruItemTutorialStep::Inactive; }
    bool IsActive() const { return Step() != DiruItemTutorialStep::Inactive; }
    bool Teaches(Core::DiruItemType item) const { return _coordinator && _coordinator->MatchesCurrentItem(item); }

    /// 0 when the settings could not be read, which leaves every item unlocked.
    int UnlockLevel(Core::DiruItemType item) const { return _unlocks ? _unlocks->GetUnlockLevel(item) : 0; }
    bool IsItemLocked(Core::DiruItemType item) const { return _stage.LevelIndex() < UnlockLevel(item); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void BuildInfrastructure();
    void ShowItemButton();
    void OnUiHiddenChanged(bool hidden);
    void OnUnlockPopupClosed();
    void OnItemRequested(Core::DiruItemType item, bool success);
    void BeginTargetStep();
    Routine ResumeTargetInputNextFrame();
    void OnTargetModeEnded();
    void OnTargetUsed(Core::DiruItemType item, bool applied);

    void Complete();
    void Fail(const std::string& message);
    /// Takes away all that the tutorial shows, and gives the board and the HUD back to the player.
    void Release();

    Store::PlayerDataDiruItemTutorialProgressRepository _progress;
    std::optional<DiruItemUnlockService> _unlocks;
    std::optional<DiruItemTutorialCoordinator> _coordinator;
    Ref<UI_GameHUD> _hud;
    Ref<View::DiruItemTutorialGuide> _guide;
    Ref<ItemUnlockPopup> _unlockPopup;
    Routine _targetInputResume;
};
} // namespace Pourwell::Game
