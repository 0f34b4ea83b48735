#pragma once

#include "ui/kit/indicators.h"
#include "ui/scenes/scene_loader.h"

namespace Pourwell
{
/// Shows the logo and the bar while the game-start work runs, then loads SceneLoader's target and unloads itself.
class LoadingScene final : public Component
{
public:
    static constexpr float ProgressFillSpeed = 2.0f;
    static constexpr float LogoIntroDuration = 0.45f;

    static void Build(Scene& scene);

    /// Takes the share of the game-start work that is done.
    void OnBootstrapProgress(float normalizedProgress);
    void SetTargetProgress(float progress);
    bool IsDisplayedProgressComplete() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void BuildLayout();
    Task<> RunAsync();
    Task<> GameStartLoadingAsync();
    Task<> SceneChangeLoadingAsync();
    /// Gives the mark of its last lap.
    Task<float> FillBarAsync(SceneName target, std::shared_ptr<SceneLoad> load, float mark);

    Ref<Kit::ProgressBar> _progressSlider;
    Ref<SceneObject> _logo;
    /// The two screens: that of a start or restart, and that of a plain change of scene.
    Ref<SceneObject> _isAppOpen;
    Ref<SceneObject> _isLoading;
    float _targetProgress = 0.0f;
};
} // namespace Pourwell
