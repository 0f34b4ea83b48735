/*
 * Lets a journey play an arena stage and check the player's standing in the arena. The first
 * command waits for the lobby, joins, has a stage assigned and only then begins the run and loads
 * the game scene. The second polls snapshots of the same arena service.
 */
#include "base/format.h"
#include "engine/scene/scenes.h"
#include "events/arena/arena_run.h"
#include "events/arena/arena_runtime.h"
#include "tools/drive/commands/commands.h"
#include "ui/scenes/scene_transitions.h"

namespace Pourwell::Drive
{
using namespace Arena;

namespace
{
void PlayArenaStage(Driver& driver, const JourneyLine&)
{
    const auto isShown = [](SceneName scene) {
        return Scenes::Active().Name() == EnumName(scene) && !SceneTransitions::IsInProgress();
    };
    driver.WaitUntil([&] { return isShown(SceneName::LobbyScene); }, "The lobby is not shown");
    ArenaRuntime::Service().Join();
    // A refusal ends the command here, before a run begins or the scene changes.
    if (const ArenaStageResult stage = ArenaRuntime::Service().AssignStage(); !stage.Succeeded)
        throw JourneyError(Format("The arena assigns no stage: {0}.", stage.Reason));
    ArenaRun::Begin();
    SceneTransitions::LoadWithDiru(SceneName::GameScene);
    driver.WaitUntil([&] { return isShown(SceneName::GameScene); }, "The stage is not shown");
}

void ExpectArena(Driver& driver, const JourneyLine& line)
{
    // Rounds come before medals: 3 rounds and 2 medals read "3 2", and the line must match that
    // exactly.
    const auto standing = [] {
        const ArenaSnapshot arena = ArenaRuntime::Service().Snapshot();
        return Format("{0} {1}", arena.Rounds, arena.Medals);
    };
    driver.WaitUntil([&] { return standing() == line.Text(); }, "The standing is " + standing());
}
} // namespace

void AddArenaCommands(CommandRegistry& registry)
{
    registry.Add("arena-stage", PlayArenaStage);
    registry.Add("expect-arena", ExpectArena);
}
} // namespace Pourwell::Drive
