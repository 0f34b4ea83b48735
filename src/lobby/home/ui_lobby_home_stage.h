#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "levels/model/stage_difficulty.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Lobby
{
namespace LobbyHomeStageArt
{
std::string LevelLabel(int level);
/// A missing sprite gives way to the normal one.
SpritePtr TubeFor(Core::StageDifficulty difficulty, SpritePtr normal, SpritePtr hard, SpritePtr veryHard);
} // namespace LobbyHomeStageArt

/// The otter in its tube, whose colour tells the difficulty of the next stage and whose label its level.
class UI_LobbyHomeStage final : public UiComponent
{
public:
    /// The level of the active stage source.
    static int CurrentStageLevel();

    void BuildLayout();
    void Set(Core::StageDifficulty difficulty);
    /// The level's name stays off the tube while the play button starts something else than the next level.
    void ShowLevelLabel(bool shown);
    /// The otter's news of a newer version. It is made when it is first wanted, and a tap on it runs openStore.
    void ShowUpdateBubble(bool wanted, std::function<void()> openStore);

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuildUpdateBubble();
    /// The label follows the player's language, which the settings can change while the lobby is open.
    void RefreshLevelLabel();

    /// The tube is in two pieces, with the otter between them.
    Ref<Image> _characterTube;
    Ref<Image> _tubeBack;
    Ref<Label> _levelLabel;
    Ref<UI_Button> _updateBubble;
};
} // namespace Pourwell::Lobby
