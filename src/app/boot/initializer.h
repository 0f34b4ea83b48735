#pragma once

#include "ui/scenes/scene_loader.h"

namespace Pourwell
{
namespace Store
{
class IAPManager;
}

/// Starts the game through the loading scene, and starts it over without quitting. There is one, and it outlives
/// every scene. The steps of the first start are in Bootstrap.
class Initializer final : public Component
{
public:
    static constexpr int TargetFrameRate = 60;

    static Ref<Initializer> Instance();

    /// While false, the loading scene runs the game-start work; it then sets this.
    bool AppFirstOpen() const { return _appFirstOpen; }
    void SetAppFirstOpen(bool opened) { _appFirstOpen = opened; }

    /// The client of the platform's purchasing service, made on first use.
    static Store::IAPManager& IAP();

    /// Opens the save and asks for the loading scene.
    void Initialized();
    /// After the server has ended the session.
    void RestartToTitle();
    /// Runs the reset behind the loading screen, and enters the first stage.
    void RestartWithLocalReset(std::function<void()> resetLocal);

    static void OnSceneLoadedComplete();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Restart(SceneName target, SceneLoader::GameStartWork work);
    Task<> OnGameStartLoading(SceneLoader::ReportProgress reportProgress);
    Task<> OnLocalResetLoading(std::function<void()> resetLocal, SceneLoader::ReportProgress reportProgress);
    Task<> OnSessionRebootLoading(SceneLoader::ReportProgress reportProgress);

    bool _appFirstOpen = false;
    /// A restart repeats only the login and the checks that follow it: the rest is this one's to start.
    Task<> _firstStart;
};
} // namespace Pourwell
