#pragma once

#include "app/dev/dev_level_navigator.h"
#include "app/dev/dev_menu_access.h"
#include "app/dev/dev_menu_actions.h"
#include "app/dev/dev_player_data_actions.h"
#include "game_scene/root/stage_scope.h"

#include <memory>

namespace Pourwell
{
class StageSourceDevActions;
}

namespace Pourwell::Game
{
/// The developer menu in the game scene: the HUD's hidden control opens it, the stage holds and the board takes no
/// input while it shows, and it acts on the running stage through this class's answers.
class StageDevMenu final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    /// What a tap on the HUD's hidden control does.
    void RegisterAccess();
    void ToggleDevMenu();

private:
    class Actions;

    void OnCreate() override;
    void OnDevPopupClosed();
    void HoldStage(bool hold);

    std::shared_ptr<Actions> _actions;
    std::unique_ptr<DevMenuAccessController> _devMenuAccess;
    bool _holdsStage = false;
    float _timeScaleBeforeMenu = 1.0f;
};
} // namespace Pourwell::Game
