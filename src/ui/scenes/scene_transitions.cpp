/*
 * Runs a scene change as a chain of tasks and keeps its progress in engine state. LoadWithDiru
 * admits, queues or drops a request, GuardedSwitch contains failures and resets the flags, Switch
 * orders the curtain steps, and ReplaceScene swaps the scenes between closing and opening. A
 * queued request starts from GuardedSwitch once the flags are down.
 */
#include "ui/scenes/scene_transitions.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "ui/scenes/ui_diru_transition.h"

namespace Pourwell
{
namespace
{
constexpr int FramesBeforeReveal = 2;

struct SwitchRequest
{
    SceneName target;
    std::function<void()> beforeLoad;
};

struct TransitionState
{
    bool inProgress = false;
    /// The curtain drains, and the new scene takes touches where it shows.
    bool revealing = false;
    std::optional<SwitchRequest> next;
};

TransitionState& State()
{
    return EngineState<TransitionState>();
}

Task<> ReplaceScene(Ref<Scene> previous, std::shared_ptr<SceneLoad> load)
{
    GameServices::Clear();
    if (previous)
    {
        // Turned off before the new scene may activate, so the objects of both do not run side by
        // side.
        for (SceneObject* root : previous->Roots())
            root->SetActive(false);
    }

    load->allowActivation = true;
    co_await Wait::Until([load] { return load->isDone; });
    constexpr float Timeout = SceneTransitions::ReadyTimeoutSeconds;
    if (!co_await Wait::AtMost(SceneLoader::WaitUntilSceneReady(), Timeout, Clock::Scaled))
        Log::Warning("[SceneTransitions] 씬 준비 신호가 {0}초 안에 오지 않아 전환막을 강제로 걷는다.", Timeout);
    co_await Scenes::Unload(previous);
}

Task<> Switch(SceneName target, std::function<void()> beforeLoad)
{
    // A scale left at 0 would stop the scaled clock that bounds the wait for the ready signal.
    Time::SetScale(1.0f);
    SceneLoader::PrepareSceneInit();
    const Ref<Scene> previous = Scenes::Active();
    const std::shared_ptr<SceneLoad> load = SceneLoader::BeginSceneLoadWithoutLoading(target);
    // An unregistered target ends the switch before the curtain closes, and the old scene stays.
    if (!load)
        co_return;

    const Ref<UI_DiruTransition> cover = UI_DiruTransition::EnsureInstance();
    if (cover)
        co_await cover->CoverAsync();
    // The new scene's load has already begun here, but it cannot activate until ReplaceScene
    // allows it.
    if (beforeLoad)
        beforeLoad();
    co_await ReplaceScene(previous, load);
    co_await Wait::Frames(FramesBeforeReveal);
    if (cover)
    {
        State().revealing = true;
        const ScopeExit revealed([] { State().revealing = false; });
        co_await cover->RevealAsync();
    }
    SceneLoader::NotifySceneVisible(target);
}

Task<> GuardedSwitch(SceneName target, std::function<void()> beforeLoad)
{
    try
    {
        co_await Switch(target, std::move(beforeLoad));
    }
    catch (const std::exception& error)
    {
        Log::Error("[SceneTransitions] The switch to {0} failed: {1}", target, error);
        // A curtain left standing after a failure would go on covering the screen.
        if (const Ref<UI_DiruTransition> cover = UI_DiruTransition::Instance())
            cover->HideImmediate();
    }
    State().inProgress = false;
    State().revealing = false;
    // The flags must be down first, or LoadWithDiru would drop the queued request as one made
    // during a change.
    if (std::optional<SwitchRequest> next = std::exchange(State().next, std::nullopt))
        SceneTransitions::LoadWithDiru(next->target, std::move(next->beforeLoad));
}
} // namespace

void SceneTransitions::LoadWithDiru(SceneName target, std::function<void()> beforeLoad)
{
    // While the curtain drains, a first request is kept; a second finds the slot taken, falls
    // through and is dropped below, since inProgress is still set.
    if (State().inProgress && State().revealing && !State().next)
    {
        State().next = SwitchRequest{target, std::move(beforeLoad)};
        return;
    }
    if (std::exchange(State().inProgress, true))
    {
        Log::Warning("[SceneTransitions] 전환 진행 중 — {0} 요청을 무시한다.", target);
        return;
    }
    GuardedSwitch(target, std::move(beforeLoad));
}

bool SceneTransitions::IsInProgress()
{
    return State().inProgress;
}
} // namespace Pourwell
