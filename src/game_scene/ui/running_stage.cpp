/*
 * Forwards static calls from the screens to the one live stage, which is kept as engine state and
 * may be absent. Questions are answered from a fresh snapshot of its facts. Both ways out, reload
 * by level and exit to the menu, first record an abandonment, then report the stage's end, and
 * only then load a scene.
 */
#include "game_scene/ui/running_stage.h"

#include "app/feature/feature_registry.h"
#include "app/stage/stored_level.h"
#include "base/log.h"
#include "ui/scenes/scene_transitions.h"

namespace Pourwell::Game
{
Ref<RunningStage>& RunningStage::Live()
{
    return EngineState<Ref<RunningStage>>();
}

RunningStage::Facts RunningStage::CurrentFacts()
{
    // Without a live stage the defaults of Facts apply: level 0, not started, heart consumed and
    // spent. The source alone is read from its repository, so a reload still picks the right kind
    // of level.
    return Live() ? Live()->ReadFacts() : Facts{.source = Core::StageSourceModeRepository().Source()};
}

bool RunningStage::IsGameStarted()
{
    return CurrentFacts().isStarted;
}

bool RunningStage::ConsumesHeart()
{
    return CurrentFacts().consumesHeart;
}

bool RunningStage::HeartAtStake()
{
    return CurrentFacts().heartSpent;
}

int RunningStage::CurrentLevelIndex()
{
    return CurrentFacts().levelIndex;
}

void RunningStage::ReloadForLevel(int levelIndex)
{
    RecordAbandonmentIfNeeded();
    ReportStageEndIfNeeded();
    // A stage mode chooses its own stage, and leaves the stored level alone.
    if (Stakes().modeRound)
        SceneTransitions::LoadWithDiru(SceneName::GameScene);
    else
        ReloadForLevel(StageReloadTarget(CurrentFacts().source, levelIndex));
}

void RunningStage::ReloadForLevel(StageReloadTarget target)
{
    // Ends the modes on this path only; a mode round reloaded by level does not come through here
    // and keeps its mode.
    FeatureRegistry::EndStageModes();
    // The target is captured by copy, so the callback does not depend on this call's argument
    // still being alive.
    SceneTransitions::LoadWithDiru(SceneName::GameScene, [target] {
        Core::StageSourceModeRepository sourceState;
        target.Apply(sourceState, StoredLevel::Save);
    });
}

void RunningStage::ExitToMenu()
{
    RecordAbandonmentIfNeeded();
    ReportStageEndIfNeeded();
    SceneTransitions::LoadWithDiru(SceneName::LobbyScene);
}

void RunningStage::RecordAbandonmentIfNeeded()
{
    if (Live())
        Live()->RecordAbandonment();
}

void RunningStage::ReportStageEndIfNeeded()
{
    if (Live())
        Live()->ReportStageEnd();
}

void RunningStage::FreezeForAbandon()
{
    // The freeze finishes the stage, and a finished stage is no longer counted as abandoned when it is left.
    RecordAbandonmentIfNeeded();
    if (Live())
        Live()->Freeze();
}

bool RunningStage::ResumeAfterContinue()
{
    // The stage itself decides whether it can go on; its answer is passed through unchanged.
    if (Live())
        return Live()->Resume();
    Log::Warning("[PourwellCompositionRoot] ResumeAfterContinue — 인스턴스 없음");
    return false;
}
} // namespace Pourwell::Game
