#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "levels/model/stage_difficulty.h"

namespace Pourwell::Game
{
class UI_DeepStageProgress;
} // namespace Pourwell::Game

namespace Pourwell::Lobby
{
/// Gives a play button a taller face, with the track of boards, for a stage that has several.
class UI_LobbyPlayButtonDeepLook final : public UiComponent
{
public:
    static void SetActive(const std::vector<Ref<SceneObject>>& nodes, bool active);

    /// Makes its object the play button of that difficulty.
    void BuildLayout(Core::StageDifficulty difficulty);
    void Apply(Core::StageDifficulty difficulty, int boardCount);
    bool IsDeepLook() const { return _isDeepLook; }

private:
    Ref<Button> _button;
    Ref<Image> _flatFace;
    Ref<Image> _deepFace;
    std::vector<Ref<SceneObject>> _flatOnly;
    std::vector<Ref<SceneObject>> _deepOnly;
    Ref<Game::UI_DeepStageProgress> _progress;
    bool _isDeepLook = false;
};
} // namespace Pourwell::Lobby
