/*
 * Sets up a stage when its root is created, drives the current session every frame, and takes the
 * stage down again. The stage scope comes first, then its collaborators, then the first board,
 * because each step looks up what the one before has added. If setup throws, the partial stage is
 * discarded and the player is led back to the menu once the scene has appeared. The remaining
 * methods pass requests on to collaborators, or do nothing when there is no stage.
 */
#include "game_scene/root/pourwell_composition_root.h"

#include "analytics/analytics_event_context.h"
#include "analytics/analytics_screen_context.h"
#include "app/application_event_system.h"
#include "app/economy/game_continue_handler.h"
#include "app/feature/feature_registry.h"
#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tasks/wait.h"
#include "game_scene/board_build/diru_feedback.h"
#include "game_scene/hud/stage_hud.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/items/item_buttons.h"
#include "game_scene/items/item_targeting.h"
#include "game_scene/items/stage_items.h"
#include "game_scene/results/interrupted_run.h"
#include "game_scene/results/stage_analytics.h"
#include "game_scene/results/stage_participants.h"
#include "game_scene/results/stage_recorder.h"
#include "game_scene/results/stage_results.h"
#include "game_scene/root/board_camera.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/board_sequence.h"
#include "game_scene/root/stage_dev_actions.h"
#include "game_scene/root/stage_dev_menu.h"
#include "game_scene/root/stage_starter.h"
#include "game_scene/tutorials/gimmick_tutorial.h"
#include "game_scene/tutorials/item_tutorial.h"
#include "game_scene/tutorials/pregame_tutorials.h"
#include "server/session/online_play_runtime.h"
#include "ui/scenes/scene_transitions.h"

namespace Pourwell::Game
{
namespace
{
constexpr double AbortExitTimeoutSeconds = 15.0;

/// The stage's events reach them in this order.
void AddCollaborators(SceneObject& root, StageScope& stage)
{
    root.Add<StageRecorder>(stage);
    root.Add<StageResults>(stage);
    root.Add<StageStarter>(stage);
    root.Add<BoardCamera>(stage);
    root.Add<BoardSequence>(stage);
    root.Add<DiruFeedback>(stage);
    root.Add<StageDevActions>(stage);
    root.Add<StageDevMenu>(stage);
    root.Add<StageHud>(stage);
    root.Add<StageItems>(stage);
    root.Add<ItemTargeting>(stage);
    root.Add<ItemTutorial>(stage);
    root.Add<GimmickTutorial>(stage);
    root.Add<PregameTutorials>(stage);
    root.Add<ItemButtons>(stage);
    root.Add<StageAnalytics>(stage);
    root.Add<StageParticipants>(stage);
}

void ConfigureAnalyticsContext(const StageScope& stage)
{
    Analytics::AnalyticsScreenContext::Set(Analytics::AnalyticsScreen::Stage);
    if (stage.Policy.TracksAnalytics)
        Analytics::AnalyticsEventContext::SetCurrentLevel(stage.LevelIndex());
    else
        Analytics::AnalyticsEventContext::Suppress();
}
} // namespace

PourwellCompositionRoot& PourwellCompositionRoot::EnsureView(Scene& scene)
{
    // During a change of scene the root of the old one may still be there.
    if (Live() && Live()->Object().GetScene().Get() == &scene)
        return *Live().As<PourwellCompositionRoot>();
    return scene.Create(RootName).Add<PourwellCompositionRoot>();
}

Ref<StageScope> PourwellCompositionRoot::Stage()
{
    return Live() ? Live().As<PourwellCompositionRoot>()->_stage : nullptr;
}

void PourwellCompositionRoot::OnCreate()
{
    // Set before Build, so that code run during the setup can already find this root. Its stage
    // stays empty until Build stores it.
    Live() = this;
    StageStakes::Current() = {};
    try
    {
        Build();
        // Only a complete setup returns here. Both handlers below fall through to the discard and
        // the exit; an aborted stage mode is logged as a warning and also ends the stage modes.
        return;
    }
    catch (const StageModeAborted& abort)
    {
        Log::Warning("{0}", abort.what());
        FeatureRegistry::EndStageModes();
    }
    catch (const std::exception& error)
    {
        Log::Error("[PourwellCompositionRoot] 레벨 구성 실패: {0}", error);
    }
    DiscardStage();
    ExitToMenuAfterIncomingTransitionAsync(DestroyToken());
}

void PourwellCompositionRoot::Build()
{
    GameContinueHandler::Reset();
    StageScope& stage = Object().Add<StageScope>();
    // Stored before the rest is built, so that DiscardStage can reach a stage whose setup fails
    // halfway.
    _stage = stage;
    ConfigureAnalyticsContext(stage);

    stage.MainCamera = Camera::Main();
    if (!stage.MainCamera)
        Log::Warning("[PourwellCompositionRoot] There is no main camera; camera framing and input are skipped.");
    // Created even without a main camera, in which case it is given an empty one.
    stage.Input = Object().CreateChild("GameInputController").Add<GameInputController>(stage.MainCamera);
    // Has to come before BeginStage, which needs BoardCamera and ItemTutorial while it builds the
    // first board.
    AddCollaborators(Object(), stage);

    // Called once by hand, since the subscription below reports only later changes: a stage that
    // begins offline is blocked from the start.
    RefreshOnlineBlock();
    Server::OnlinePlayRuntime::Gate().StateChanged.Add(this, &PourwellCompositionRoot::RefreshOnlineBlock);
    ApplicationEventSystem::OnAppStateBackground.Add(this, &PourwellCompositionRoot::MarkInterruptedRun);
    ApplicationEventSystem::OnAppStateForeground.Add(this, InterruptedRunRuntime::ClearOnForeground);

    stage.Get<BoardSequence>().BeginStage();
}

void PourwellCompositionRoot::DiscardStage()
{
    if (!_stage)
        return;
    // Looked up on the object and tested, because the setup may have failed before the sequence
    // was added.
    if (const Ref<BoardSequence> boards = Object().Get<BoardSequence>())
        boards->TeardownBoardScope();
    // The scope itself may still be held elsewhere, so it is marked finished before this reference
    // is dropped. From then on the update and the forwarding methods find no stage and do nothing.
    _stage->SetBlocked(InputBlock::Finished, true);
    _stage = nullptr;
}

void PourwellCompositionRoot::OnUpdate()
{
    if (!_stage || !_stage->Board || _stage->IsFinished())
        return;
    Core::GameSession& session = _stage->Board->Session;
    const bool wasPaused = session.IsTimerPaused();
    // The frame's time was measured before its input: a pause that a tap took in this frame holds the timer from now.
    session.Update(Time::Scale() > 0.0f ? Time::Delta() : 0.0f);
    _stage->Ticked.RaiseGuarded();

    // The frozen state is compared with the last frame's, so a change made between two updates is
    // noticed too. The pause is compared only with its state just before this update, which covers
    // the session's step and the Ticked listeners.
    const bool wasFrozen = std::exchange(_lastTimerFrozen, session.IsTimerFrozen());
    if (wasPaused != session.IsTimerPaused() || wasFrozen != _lastTimerFrozen)
        _stage->RefreshPlayState();
}

void PourwellCompositionRoot::OnDestroy()
{
    // Detaching is enough: the board lies under this object and goes with it, but the listeners of
    // BoardTornDown still have to be told.
    if (_stage)
        _stage->Get<BoardSequence>().DetachBoardScope();
    // The next scene's root may already have taken over. Then its registration and its stakes must
    // stay as they are.
    if (Live().Get() != this)
        return;
    Live() = nullptr;
    StageStakes::Current() = {};
}

void PourwellCompositionRoot::RefreshOnlineBlock()
{
    if (_stage)
        _stage->SetBlocked(InputBlock::Offline, Server::OnlinePlayRuntime::Gate().IsBlocked());
}

void PourwellCompositionRoot::MarkInterruptedRun() const
{
    const Core::GameSession* session = _stage ? _stage->Session() : nullptr;
    // Only a run that has started and is not cleared leaves a marker. Leaving the app before the
    // first touch, for example, marks nothing.
    if (!session || !session->IsStarted() || session->State().IsCleared())
        return;
    InterruptedRunMarker marker{_stage->LevelIndex(), false, false, false};
    // The participants get the marker by reference before it is recorded, so what they set in it
    // is kept.
    _stage->Get<StageParticipants>().MarkInterruptedRun(marker);
    InterruptedRunRuntime::MarkBackground(marker);
}

RunningStage::Facts PourwellCompositionRoot::ReadFacts() const
{
    // Without a stage the default facts are returned.
    if (!_stage)
        return {};
    return {.levelIndex = _stage->LevelIndex(),
            .isStarted = _stage->IsStageStarted(),
            .consumesHeart = _stage->Policy.ConsumesHeart,
            .heartSpent = _stage->HeartSpent,
            .source = _stage->Level.Source()};
}

void PourwellCompositionRoot::RecordAbandonment()
{
    if (_stage)
        _stage->Get<StageRecorder>().RecordAbandonment();
}

void PourwellCompositionRoot::ReportStageEnd()
{
    if (_stage)
        _stage->Get<StageRecorder>().ReportStageEnd();
}

void PourwellCompositionRoot::Freeze()
{
    if (_stage)
        _stage->Get<StageResults>().Freeze();
}

bool PourwellCompositionRoot::Resume()
{
    // Without a stage, or when the results refuse, the answer is false and the refusal is logged.
    if (_stage && _stage->Get<StageResults>().TryResume())
        return true;
    Log::Warning("[PourwellCompositionRoot] TryContinue 거부 — 재개 중단");
    return false;
}

Task<> PourwellCompositionRoot::ExitToMenuAfterIncomingTransitionAsync(std::stop_token cancel)
{
    // A change of scene that is asked for during another is dropped.
    const CompletionSource<> visible;
    SceneLoader::SceneVisible.Add(this, [visible](SceneName scene) {
        if (scene == SceneName::GameScene)
            visible.TrySetResult();
    });
    // Waits for the game scene to become visible, but for no more than 15 seconds, so a missing
    // signal cannot keep the player here. The wait runs on unscaled time, and a time scale of zero
    // does not prolong it.
    if (!co_await Wait::AtMost(visible.GetTask(), AbortExitTimeoutSeconds, Clock::Unscaled, cancel))
        Log::Warning("[PourwellCompositionRoot] GameScene visible signal timed out; leaving arena run anyway.");
    // A visible scene may still have its transition running, and an exit requested during it would
    // be lost.
    co_await Wait::While(SceneTransitions::IsInProgress, cancel);
    ExitToMenu();
}
} // namespace Pourwell::Game
