/*
 * Covers a change of scene from its request until the target is visible. RunAsync shows the start
 * screen or the plain one, loads the target beside this scene, lets it activate, and unloads its
 * own scene once the target is ready. On a start, progress reports raise _targetProgress, OnUpdate
 * moves the slider after it, and FillBarAsync holds the activation until the slider is full. The
 * Initializer's AppFirstOpen decides between the two ways.
 */
#include "app/boot/loading_scene.h"

#include "account/ui/session_popups.h"
#include "analytics/analytics_events.h"
#include "app/boot/initializer.h"
#include "app/boot/loading_progress.h"
#include "app/boot_timing.h"
#include "base/format.h"
#include "engine/tasks/wait.h"
#include "engine/tween/tween.h"

namespace Pourwell
{
namespace
{
// Slightly under one, so that rounding in the slider's value cannot hold the loading.
constexpr float FullBar = 0.999f;
constexpr double SceneChangeSeconds = 1.0;
} // namespace

void LoadingScene::Build(Scene& scene)
{
    scene.Create("LoadingScene").Add<LoadingScene>().BuildLayout();
}

void LoadingScene::OnBootstrapProgress(float normalizedProgress)
{
    SetTargetProgress(Clamp01(normalizedProgress) * LoadingProgress::BootstrapEnd);
}

void LoadingScene::SetTargetProgress(float progress)
{
    _targetProgress = LoadingProgress::AdvanceTarget(_targetProgress, progress);
}

bool LoadingScene::IsDisplayedProgressComplete() const
{
    // A missing bar counts as full, so that the wait in FillBarAsync cannot hang on it.
    return !_progressSlider || _progressSlider->Value() >= FullBar;
}

void LoadingScene::OnCreate()
{
    RunAsync();
}

void LoadingScene::OnUpdate()
{
    // Unscaled time keeps the bar moving while the game's time is stopped. At a speed of 2, an
    // empty bar needs half a second to fill.
    _progressSlider->SetValue(LoadingProgress::MoveDisplay(_progressSlider->Value(), _targetProgress, ProgressFillSpeed,
                                                           Time::UnscaledDelta()));
}

Task<> LoadingScene::RunAsync()
{
    // All three are read before the first wait: a restart may change the target meanwhile, and
    // GameStartLoadingAsync itself sets the flag that isFirstOpen reads.
    const SceneName target = SceneLoader::TargetScene();
    const Ref<Scene> ownScene = Object().GetScene();
    const bool isFirstOpen = !Initializer::Instance()->AppFirstOpen();
    co_await (isFirstOpen ? GameStartLoadingAsync() : SceneChangeLoadingAsync());
    // A restart in the meantime has put a new loading scene in this one's place.
    if (!IsAlive())
        co_return;

    float mark = BootTiming::Now();
    if (isFirstOpen)
        mark = BootTiming::Lap("Version update gate", mark);
    SceneLoader::PrepareSceneInit();
    const std::shared_ptr<SceneLoad> load = Scenes::Load(EnumName(target), LoadMode::Additive);
    if (!load)
        co_return;
    load->allowActivation = false;
    if (isFirstOpen)
        mark = co_await FillBarAsync(target, load, mark);
    if (!IsAlive())
        co_return;

    // isDone can come only after activation is allowed, so the waits below must follow this line.
    load->allowActivation = true;
    co_await Wait::Until([load] { return load->isDone; });
    co_await SceneLoader::WaitUntilSceneReady();
    if (isFirstOpen)
    {
        BootTiming::Lap("Scene activation+ready", mark);
        BootTiming::Lap("FIRST LOADING DONE", 0.0f);
        Analytics::AnalyticsEvents::LoadingCompleted();
    }

    // This component goes with its scene, so the lines below use only locals and static calls.
    co_await Scenes::Unload(ownScene);
    SceneLoader::NotifySceneVisible(target);
    if (const std::function<void()> onComplete = SceneLoader::OnSceneLoadedComplete())
        onComplete();
}

Task<> LoadingScene::GameStartLoadingAsync()
{
    _isAppOpen->SetActive(true);
    _logo->SetLocalScale(0.0f);
    Tween::Scale(*_logo, 1.0f, LogoIntroDuration).Ease(Ease::OutBack).Unscaled();
    _isLoading->SetActive(false);
    // Set before the work runs. Set afterwards, it would overwrite the false of a restart made
    // meanwhile, whose loading scene would then skip its own work.
    Initializer::Instance()->SetAppFirstOpen(true);

    if (const SceneLoader::GameStartWork work = SceneLoader::OnGameStartLoading())
        co_await work([this](float progress) { OnBootstrapProgress(progress); });
    if (IsAlive())
        co_await Account::UpdatePopup::HoldUntilGameMayStartAsync(DestroyToken());
}

Task<> LoadingScene::SceneChangeLoadingAsync()
{
    _isAppOpen->SetActive(false);
    _isLoading->SetActive(true);
    co_await Wait::Seconds(SceneChangeSeconds);
}

Task<float> LoadingScene::FillBarAsync(SceneName target, std::shared_ptr<SceneLoad> load, float mark)
{
    // Waits for 0.9 and not for isDone, because activation is still held back.
    co_await Wait::Until([load] { return load->progress >= LoadingProgress::EngineSceneLoadReady; });
    mark = BootTiming::Lap(Format("Target scene load ({0})", target), mark);
    SetTargetProgress(1.0f);
    co_await Wait::Until([this] { return IsDisplayedProgressComplete(); });
    co_return BootTiming::Lap("Progress bar fill wait", mark);
}
} // namespace Pourwell
