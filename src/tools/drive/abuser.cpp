#include "tools/drive/abuser.h"

#include "app/root/game_services.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/root/capture_mode.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "game_scene/root/stage_dev_actions.h"
#include "local_server/embedded_server.h"
#include "localization/localize_provider.h"
#include "tools/drive/board_finger.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_query.h"
#include "ui/scenes/scene_transitions.h"

namespace Pourwell::Drive
{
namespace
{
constexpr int DisturbanceOdds = 25;
constexpr int ReconnectOdds = 10;
/// A failing server comes back more slowly than the network, so that its failure meets the requests of several steps.
constexpr int ServerRecoveryOdds = 20;
constexpr int PromptOdds = 4;
constexpr int StageEndOdds = 15;
constexpr int BoardDragOdds = 2;
constexpr int ActionsBetweenWaysOut = 100;
constexpr int MostTapsToGetOut = 400;
constexpr double SecondsBetweenTapsOut = 0.5;
constexpr int BoardCellsAcross = 8;
constexpr int DragCorners = 3;
constexpr int LongestAbsenceSeconds = 30 * 60 * 60;
/// The close buttons of the kit's popups and of the team popups.
constexpr const char* CloseButtons[] = {"CloseButton", "Button_Close"};

enum class Disturbance
{
    NetworkDrop,
    Background,
    BackKey,
    LowMemory,
    LanguageChange,
    ServerFault
};

/// The languages that the game is played in.
constexpr const char* Languages[] = {"en", "ko", "ja"};
/// The ways in which the server can fail, but for the silence that holds every request for its whole timeout. A lost
/// answer leaves the server's side done and the game's side unsure, as when a phone loses its network mid-request; a
/// late one comes while the player has gone on to other screens.
constexpr LocalServer::Fault ServerFaults[] = {LocalServer::Fault::Maintenance, LocalServer::Fault::RateLimited,
                                               LocalServer::Fault::Unavailable, LocalServer::Fault::InvalidToken,
                                               LocalServer::Fault::Down,        LocalServer::Fault::AnswerLost,
                                               LocalServer::Fault::LateAnswer};

/// The plain disturbances first, in their old order, so that a life without the widening draws as it always did.
std::vector<Disturbance> DisturbancesOf(const AbuseWidening& widening)
{
    std::vector<Disturbance> kinds = {Disturbance::NetworkDrop, Disturbance::Background, Disturbance::BackKey,
                                      Disturbance::LowMemory};
    if (widening.languages)
        kinds.push_back(Disturbance::LanguageChange);
    if (widening.serverFaults)
        kinds.push_back(Disturbance::ServerFault);
    return kinds;
}

/// The stage, if its board takes input now.
Ref<Game::StageScope> PlayableStage()
{
    const Ref<Game::StageScope> stage = Game::PourwellCompositionRoot::Stage();
    const bool isPlayable = stage && stage->Board && stage->Input->IsEnabled() && !SceneTransitions::IsInProgress();
    return isPlayable ? stage : nullptr;
}

bool IsInBareLobby()
{
    return Scenes::Active().Name() == EnumName(SceneName::LobbyScene) && !SceneTransitions::IsInProgress() &&
           !GameServices::UI().UIOpened() && ScreenQuery::TapPointOf("TopBar/SettingsButton");
}

/// The developer's access on the stage whose UI is hidden for captures: the one control left to the tester there, and
/// the way back to the menu that shows the UI again.
bool IsCaptureWithWayBack()
{
    return Game::CaptureMode::Current().uiHidden && Game::PourwellCompositionRoot::Stage() &&
           ScreenQuery::TapPointOf("UI_GameHUD/SafeArea/DevAccess");
}

/// What the developer menu's switch does when the tester turns the UI on again.
void ShowCapturedUi()
{
    Game::PourwellCompositionRoot::Stage()->Get<Game::StageDevActions>().ChangeUiHidden(false);
}

std::optional<Vec2> CloseButtonTapPoint()
{
    for (const char* name : CloseButtons)
    {
        if (const std::optional<Vec2> point = ScreenQuery::TapPointOf(name))
            return point;
    }
    return std::nullopt;
}
} // namespace

int Abuser::Run(int actions)
{
    // What the life begins in counts as reached, though its first action may close it.
    _visits.Look();
    _played = 0;
    while (_played < actions && !Application::IsQuitRequested())
    {
        Act();
        _visits.Look();
        _driver.Faults().Check();
        if (++_played % ActionsBetweenWaysOut == 0 && _played < actions)
            FindWayOut();
    }
    return _played;
}

void Abuser::FindWayOut()
{
    Reconnect();
    for (int taps = 0; !PlayableStage() && !IsInBareLobby() && !Application::IsQuitRequested(); ++taps)
    {
        if (taps == MostTapsToGetOut)
            throw JourneyError("This screen has no way out.");
        // A stage hidden for captures may wait on a button it hides, such as an item tutorial's. The tester shows the
        // UI again from the developer menu, whose switch chance seldom finds among the menu's controls.
        if (IsCaptureWithWayBack())
            ShowCapturedUi();
        const std::optional<Vec2> guided = ScreenQuery::GuideTarget();
        FollowPrompt();
        // A lesson that has moved on to its next step waits for it: a control tapped at once could undo the step, as
        // the developer's hidden control, the one control that an item's aim leaves on a stage not yet begun, does.
        const bool hasLessonMovedOn = guided && ScreenQuery::GuideTarget() != guided;
        if (!hasLessonMovedOn)
            TapTowardsWayOut();
        _driver.Wait(SecondsBetweenTapsOut);
        _visits.Look();
        _driver.Faults().Check();
    }
    _visits.Look();
}

void Abuser::TapTowardsWayOut()
{
    // Chance alone takes too long to back out of nested screens full of controls.
    if (const std::optional<Vec2> close = CloseButtonTapPoint(); close && OneIn(2))
        _driver.Tap(*close);
    else
        _monkey.TapAnyControl();
}

void Abuser::Act()
{
    if (OneIn(ReconnectOdds))
        Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
    if (_widening.serverFaults && OneIn(ServerRecoveryOdds))
        MendServer();
    if (OneIn(DisturbanceOdds))
        Disturb();
    if (OneIn(PromptOdds))
        FollowPrompt();
    if (PlayableStage() && OneIn(StageEndOdds))
        EndStage();

    if (PlayableStage() && OneIn(BoardDragOdds))
        DragContainer();
    else
        _monkey.Move();
}

void Abuser::DragContainer()
{
    std::vector<Vec2> cells;
    for (int corner = 0; corner < DragCorners; ++corner)
        cells.push_back(Vec2Int{_monkey.Dice().Next(BoardCellsAcross), _monkey.Dice().Next(BoardCellsAcross)}.ToVec2());
    BoardFinger(_driver).Drag(cells);
}

void Abuser::EndStage()
{
    auto& actions = PlayableStage()->Get<Game::StageDevActions>();
    if (OneIn(3))
        actions.ChangeTime(1.0f - actions.RemainingSeconds());
    else
        actions.RequestForceClear();
}

void Abuser::Disturb()
{
    const std::vector<Disturbance> kinds = DisturbancesOf(_widening);
    switch (kinds[static_cast<std::size_t>(_monkey.Dice().Next(CountOf(kinds)))])
    {
    case Disturbance::NetworkDrop:
        Device::SetNetworkReachability(Reachability::NotReachable);
        break;
    case Disturbance::Background:
        VisitBackground();
        break;
    case Disturbance::BackKey:
        InputQueue::Post(KeyPressed{Key::Escape});
        break;
    case Disturbance::LowMemory:
        Application::LowMemory().Raise();
        break;
    case Disturbance::LanguageChange:
        ChangeLanguage();
        break;
    case Disturbance::ServerFault:
        FailServer();
        break;
    }
}

void Abuser::ChangeLanguage()
{
    // Before the start has reached its localization, the language is the device's.
    if (LocalizeInitializer::IsInitialized())
        LocalizeProvider::ApplyLocale(Languages[_monkey.Dice().Next(CountOf(Languages))]);
}

void Abuser::FailServer()
{
    if (LocalServer::EmbeddedServer* server = _driver.Game().OwnServer())
        server->Service().SetFault(ServerFaults[_monkey.Dice().Next(CountOf(ServerFaults))]);
}

void Abuser::MendServer()
{
    if (LocalServer::EmbeddedServer* server = _driver.Game().OwnServer())
        server->Service().SetFault(LocalServer::Fault::None);
}

/// The network, and the server with it, work again.
void Abuser::Reconnect()
{
    Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
    MendServer();
}

void Abuser::VisitBackground()
{
    const bool withFingerDown = OneIn(2);
    if (withFingerDown)
        _driver.Press(_monkey.Anywhere());
    Application::SetFocused(false);
    Application::SetPaused(true);
    _driver.Step();
    if (OneIn(3))
        LetTimePass(_monkey.Dice().Next(LongestAbsenceSeconds));
    Application::SetPaused(false);
    Application::SetFocused(true);
    _driver.Step();
    if (withFingerDown)
        _driver.Release();
}

void Abuser::LetTimePass(int seconds)
{
    WallClock::Set(WallClock::UtcNow().AddSeconds(seconds));
    // Half the time the hours pass for the server too, so that weeks and events end; else the player has set the
    // phone's clock forward, and the server's time holds.
    if (LocalServer::EmbeddedServer* server = _driver.Game().OwnServer(); server && OneIn(2))
        server->SetNow(server->Now().AddSeconds(seconds));
}

void Abuser::FollowPrompt()
{
    if (Keyboard::IsTextWanted())
        InputQueue::Post(TextTyped{OneIn(2) ? "Otter7" : " 수달 <b>{0}%s\"\U0001F9A6"});
    if (const std::optional<Vec2> target = ScreenQuery::GuideTarget())
        _driver.Tap(*target);
}
} // namespace Pourwell::Drive
