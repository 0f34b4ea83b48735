/*
 * Builds the stage's and the lobby's scenes and starts them. Each Build adds a camera and the
 * scene's own object, whose Initialize sets the music, prepares the screen and then reports to
 * SceneLoader. The loading scene waits for that report before it unloads itself, so it comes last.
 */
#include "app/boot/play_scenes.h"

#include "app/root/game_services.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "lobby/ui_lobby_scene.h"
#include "ui/scenes/scene_loader.h"

namespace Pourwell
{
namespace
{
constexpr Color Water = Color::Hex(0x2f8df0);

void AddMainCamera(Scene& scene)
{
    scene.Create("Main Camera").Add<Camera>().SetBackground(Water);
}

void StopResultSounds()
{
    GameServices::Sound().StopSFX(AudioLibrarySounds::GameClear);
    GameServices::Sound().StopSFX(AudioLibrarySounds::GameOver);
}
} // namespace

void GameScene::Build(Scene& scene)
{
    AddMainCamera(scene);
    scene.Create("@GameScene").Add<GameScene>();
}

bool GameScene::Initialize()
{
    // When the base refuses, nothing below runs, neither the music nor the report.
    if (!SceneBase::Initialize())
        return false;
    StopResultSounds();
    GameServices::Sound().PlayBGM(AudioLibraryMusic::BGM);
    Game::PourwellCompositionRoot::EnsureView(*Object().GetScene());
    SceneLoader::OnSceneLoadReady();
    return true;
}

void LobbyScene::Build(Scene& scene)
{
    AddMainCamera(scene);
    // Made before the scene's object, so that Initialize can find the screen.
    Templates::Instantiate("UI_LobbyScene");
    scene.Create("@LobbyScene").Add<LobbyScene>();
}

bool LobbyScene::Initialize()
{
    if (!SceneBase::Initialize())
        return false;
    GameServices::Sound().PlayBGM(AudioLibraryMusic::LobbyBGM);
    StopResultSounds();
    // Without a screen the scene still reports ready, so the loading does not hang.
    if (const Ref<Lobby::UI_LobbyScene> screen = Scenes::FindFirst<Lobby::UI_LobbyScene>())
        screen->Set();
    SceneLoader::OnSceneLoadReady();
    return true;
}
} // namespace Pourwell
