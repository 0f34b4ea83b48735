/*
 * Plays stages for a journey and checks what they show. Moves on the board go through BoardFinger,
 * and longer play through PlayerRoute. Shortcuts such as a forced clear go to the stage's
 * StageDevActions, whose refusals Require turns into a JourneyError. The expectations poll through
 * driver.WaitUntil, so they allow for animations and scene changes.
 */
#include "base/format.h"
#include "engine/scene/scenes.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "game_scene/root/stage_dev_actions.h"
#include "game_scene/ui/running_stage.h"
#include "tools/drive/board_finger.h"
#include "tools/drive/commands/commands.h"
#include "tools/drive/driver.h"
#include "tools/drive/player_route.h"
#include "ui/scenes/scene_transitions.h"

namespace Pourwell::Drive
{
namespace
{
BoardFinger ReadyFinger(Driver& driver)
{
    BoardFinger finger(driver);
    finger.WaitForInput();
    return finger;
}

Game::StageDevActions& DevActions(Driver& driver)
{
    // The finger is a temporary, but the actions come from the stage. The reference is good only
    // while that stage lives, so use it at once and do not keep it across a reload.
    return ReadyFinger(driver).Stage().Get<Game::StageDevActions>();
}

void Require(const DevActionResult& result)
{
    if (!result.Succeeded)
        throw JourneyError(result.Message);
}

void PlayLevel(Driver& driver, const JourneyLine& line)
{
    driver.WaitUntil(
        [] {
            const std::optional<SceneName> scene = ParseEnum<SceneName>(Scenes::Active().Name());
            // A scene name that is no SceneName counts as not started, just like the loading scene
            // or a running transition.
            return scene && scene != SceneName::LoadingScene && !SceneTransitions::IsInProgress();
        },
        "The game has not started");
    const int level = line.Integer(0);
    // The request is placed before the reload, so that it is already there when the stage is
    // built.
    Game::StageLevel::Request(level);
    Game::RunningStage::ReloadForLevel(level);
    // The stage that comes up is asked for its level, so that later commands do not play another
    // one unnoticed.
    if (const int shown = BoardFinger(driver).Stage().LevelIndex(); shown != level)
        throw JourneyError(Format("Level {0} is played instead.", shown));
}

void Solve(Driver& driver, const JourneyLine& line)
{
    BoardFinger finger(driver);
    if (line.Count() == 0)
        finger.SolveStage();
    else
        finger.Solve(line.Integer(0));
}

void PlayThrough(Driver& driver, const JourneyLine& line)
{
    const std::optional<std::string> pictureFolder = line.Count() > 1 ? std::optional(line.Word(1)) : std::nullopt;
    PlayerRoute(driver, pictureFolder).ClearUpTo(line.Integer(0));
}

Vec2 BoardPoint(const JourneyLine& line, int word)
{
    return {line.Number(word), line.Number(word + 1)};
}

void DragCells(Driver& driver, const JourneyLine& line)
{
    // Coordinates come in pairs: `drag-cells 0 0 2 0 2 3` drags through (0, 0), (2, 0) and (2, 3).
    // The first pair is read outside the loop, so at least one point is required.
    std::vector<Vec2> cells{BoardPoint(line, 0)};
    for (int word = 2; word < line.Count(); word += 2)
        cells.push_back(BoardPoint(line, word));
    ReadyFinger(driver).Drag(cells);
}

void ExpectCell(Driver& driver, const JourneyLine& line)
{
    // The stage is taken once, so this check is meant for a scene that stays. The session and the
    // container are looked up again at each poll.
    const Game::StageScope& stage = BoardFinger(driver).Stage();
    const auto content = [&]() -> std::string {
        const Core::GameSession& session = *stage.Session();
        const auto container = session.ResolveContainer(session.Board().OwnerAt({line.Integer(0), line.Integer(1)}));
        // A cell that no container owns reads as "free", so `expect-cell 2 3 free` waits for it to
        // be vacated.
        return container ? ToString(container->CurrentColor()) : "free";
    };
    driver.WaitUntil([&] { return content() == line.Word(2); }, Format("The cell is {0}", content()));
}

std::string StateOf(const Game::StageScope& stage)
{
    // The end is tested first: only an unfinished stage is running or waiting, and only a finished
    // one is cleared or failed.
    if (!stage.IsFinished())
        return stage.IsStageStarted() ? "running" : "waiting";
    return stage.Session()->State().IsCleared() ? "cleared" : "failed";
}

void ExpectStage(Driver& driver, const JourneyLine& line)
{
    // The scene may change during the wait, so no stage is kept.
    const auto actual = [] {
        const Ref<Game::StageScope> stage = Game::PourwellCompositionRoot::Stage();
        // A stage can be there before its board, so both are tested. Until then the answer is "not
        // there", which a journey may also expect; otherwise it reads like "12 running".
        const bool isShown = stage && stage->Board && !SceneTransitions::IsInProgress();
        return isShown ? Format("{0} {1}", stage->LevelIndex(), StateOf(*stage)) : "not there";
    };
    driver.WaitUntil([&] { return actual() == line.Text(); }, Format("The stage is {0}", actual()));
}

void SetTimeLeft(Driver& driver, const JourneyLine& line)
{
    Game::StageDevActions& actions = DevActions(driver);
    // ChangeTime takes a difference and not a target: with 40 seconds left, `time-left 10` passes
    // 10 - 40 = -30.
    Require(actions.ChangeTime(line.Number(0) - actions.RemainingSeconds()));
}
} // namespace

void AddStageCommands(CommandRegistry& registry)
{
    registry.Add("level", PlayLevel);
    registry.Add("solve", Solve);
    registry.Add("play-through", PlayThrough);
    registry.Add("walk-to", [](Driver& driver, const JourneyLine& line) {
        PlayerRoute(driver, std::nullopt).WalkTo(line.Text());
    });
    registry.Add("walk-to-tappable", [](Driver& driver, const JourneyLine& line) {
        PlayerRoute(driver, std::nullopt).WalkToTappable(line.Text());
    });
    registry.Add("drag-cells", DragCells);
    registry.Add("expect-cell", ExpectCell);
    registry.Add("expect-stage", ExpectStage);
    registry.Add("time-left", SetTimeLeft);
    // The finger is thrown away; only the wait for input matters.
    registry.Add("wait-board", [](Driver& driver, const JourneyLine&) { ReadyFinger(driver); });
    registry.Add("force-clear",
                 [](Driver& driver, const JourneyLine&) { Require(DevActions(driver).RequestForceClear()); });
    registry.Add("force-fail",
                 [](Driver& driver, const JourneyLine&) { Require(DevActions(driver).RequestForceFail()); });
}
} // namespace Pourwell::Drive
