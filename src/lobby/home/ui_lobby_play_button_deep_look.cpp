/*
 * Switches a play button between its flat and deep face by the number of boards.
 */
#include "lobby/home/ui_lobby_play_button_deep_look.h"

#include "game_scene/ui/hud/ui_deep_stage_progress.h"

namespace Pourwell::Lobby
{
void UI_LobbyPlayButtonDeepLook::SetActive(const std::vector<Ref<SceneObject>>& nodes, bool active)
{
    for (const Ref<SceneObject>& node : nodes)
    {
        if (node)
            node->SetActive(active);
    }
}

void UI_LobbyPlayButtonDeepLook::Apply(Core::StageDifficulty difficulty, int boardCount)
{
    _isDeepLook = boardCount > 1;
    SetActive(_flatOnly, !_isDeepLook);
    SetActive(_deepOnly, _isDeepLook);
    _flatFace->SetEnabled(!_isDeepLook);
    _button->SetTargetGraphic(_isDeepLook ? _deepFace : _flatFace);
    // Only the deep face has a track, so the flat look leaves early and the progress keeps what it
    // last showed.
    if (!_isDeepLook)
        return;
    _progress->SetDifficulty(difficulty);
    _progress->Show(0, boardCount);
}
} // namespace Pourwell::Lobby
