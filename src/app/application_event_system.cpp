/*
 * Reduces the engine's focus and pause callbacks to one event for each change of state. A
 * component that survives scene changes receives them, raises the raw event first and then passes
 * the value to HandleAppStateChange, which compares it with the last accepted state. The ad and
 * purchase flags, set by other code, suppress only the way to the background.
 */
#include "app/application_event_system.h"

#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
class AppStateReceiver : public Component
{
protected:
    void OnEnable() override
    {
        ApplicationEventSystem::OnAppStateForeground.Add(this, &AppStateReceiver::OnAppResume);
        ApplicationEventSystem::OnAppStateBackground.Add(this, &AppStateReceiver::OnAppPause);
    }

    void OnApplicationFocus(bool focused) override
    {
        ApplicationEventSystem::RawForegroundChanged.Raise(focused);
        ApplicationEventSystem::HandleAppStateChange(focused);
    }

    // A pause is a loss of focus. When the engine reports both for one departure, the second finds
    // the state already changed and raises no filtered event.
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

private:
    void OnAppResume() { Log::Info("앱이 포그라운드로 돌아왔다오!"); }
    void OnAppPause() { Log::Info("앱이 백그라운드로 이동했다오!"); }
};

struct AppState
{
    Ref<SceneObject> receiver;
    bool isForeground = true;
    bool isWatchingAd = false;
    bool isDoingIAP = false;
};

AppState& State()
{
    return EngineState<AppState>();
}
} // namespace

void ApplicationEventSystem::Bootstrap()
{
    if (State().receiver)
        return;
    SceneObject& object = SceneObject::Create("ApplicationEventSystem");
    object.KeepAcrossScenes();
    object.Add<AppStateReceiver>();
    State().receiver = object;
}

void ApplicationEventSystem::HandleAppStateChange(bool isForeground)
{
    AppState& state = State();
    // Returns before the state is touched, so isForeground stays true and the later return to the
    // foreground counts as no change.
    if (!isForeground && (state.isWatchingAd || state.isDoingIAP))
    {
        Log::Info(state.isWatchingAd ? "광고 봤어" : "IAP 결제 중");
        return;
    }
    if (isForeground == state.isForeground)
        return;
    // Stored before the event is raised, so that a handler which calls back in here is compared
    // with the new state.
    state.isForeground = isForeground;
    (isForeground ? OnAppStateForeground : OnAppStateBackground).Raise();
}

bool ApplicationEventSystem::IsWatchingAd()
{
    return State().isWatchingAd;
}

void ApplicationEventSystem::SetIsWatchingAd(bool value)
{
    State().isWatchingAd = value;
}

bool ApplicationEventSystem::IsDoingIAP()
{
    return State().isDoingIAP;
}

void ApplicationEventSystem::SetIsDoingIAP(bool value)
{
    State().isDoingIAP = value;
}
} // namespace Pourwell
