/*
 * Chains the tutorials that come before play by hooking into the board sequence and the stage
 * starter. Gimmicks go first, and their Ended event leads on to the item tutorial, or resumes the
 * board if none begins. The drag hint is separate: it is built when the board settles and does not
 * count towards IsActive.
 */
#include "game_scene/tutorials/pregame_tutorials.h"

#include "app/managers/resource_manager.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "board_view/containers/container_art.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/board_sequence.h"
#include "game_scene/root/stage_starter.h"
#include "game_scene/tutorials/gimmick_tutorial.h"
#include "game_scene/tutorials/item_tutorial.h"
#include "game_scene/tutorials/stage_one_drag_tutorial.h"

namespace Pourwell::Game
{
bool PregameTutorials::IsActive() const
{
    // Neither is active for a moment between the two, while Ended is being handled.
    return _stage.Get<GimmickTutorial>().IsActive() || _stage.Get<ItemTutorial>().IsActive();
}

void PregameTutorials::OnCreate()
{
    _stage.Get<BoardSequence>().BeginPregameTutorials = [this](BoardScope& board) { return TryBegin(board); };
    _stage.Get<StageStarter>().IsPregameTutorialActive = [this] { return IsActive(); };
    _stage.Get<GimmickTutorial>().Ended.Add(this, &PregameTutorials::OnGimmicksExplained);
    _stage.BoardSettled.Add(this, &PregameTutorials::BuildStageTutorial);
}

bool PregameTutorials::TryBegin(BoardScope& board)
{
    // Once the gimmick tutorial begins, the item tutorial is not tried here; OnGimmicksExplained
    // does that later.
    return _stage.Get<GimmickTutorial>().TryBegin(*board.Level) || TryBeginItemTutorial();
}

bool PregameTutorials::TryBeginItemTutorial()
{
    return !_stage.BoardContinuesStage() && _stage.Get<ItemTutorial>().TryBegin();
}

void PregameTutorials::OnGimmicksExplained()
{
    // An item tutorial that has begun resumes the board itself when it is released, so the board
    // is resumed here just when none begins.
    if (!TryBeginItemTutorial())
        _stage.Get<BoardSequence>().ResumeBoardAfterPregame();
}

void PregameTutorials::BuildStageTutorial(BoardScope& board)
{
    if (!StageOneDragTutorial::ShouldShow(_stage.LevelIndex()) || _stage.BoardContinuesStage())
        return;
    const auto container = board.Session.ResolveContainer(StageOneDragTutorial::TutorialContainerId);
    if (!container)
        return Log::Warning("[PourwellCompositionRoot] Stage 1 튜토리얼 컨테이너 ID 2를 찾지 못했다.");

    auto& hint = board.Object().CreateChild("StageOneDragTutorial").Add<StageOneDragTutorial>();
    // A hint that could not be bound is removed at once, so that no idle object stays under the
    // board.
    if (!hint.Bind(*board.Level, *container, View::ContainerArt::Block(container->Color(), container->Shape()),
                   GameServices::Resource().Get<Sprite>("Tutorial_Pointer"), *_stage.Input))
        hint.Object().Destroy();
}
} // namespace Pourwell::Game
