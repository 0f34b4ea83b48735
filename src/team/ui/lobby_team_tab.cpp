#include "team/ui/lobby_team_tab.h"

#include "app/feature/lobby_presence.h"
#include "app/managers/resource_manager.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/scene/scenes.h"
#include "team/team_runtime.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_tutorial.h"
#include "team/ui/team_view_kit.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
void LobbyTeamTab::AttachFrom(UiRect& page)
{
    const Ref<SceneObject> button = page.Object().Root().TryFind(ButtonPath);
    if (!button)
        return;
    if (const Ref<LobbyTeamTab> tab = button->Get<LobbyTeamTab>())
    {
        tab->RefreshBadge();
        return;
    }
    UiRect& rect = UiRect::Of(*button);
    if (!button->TryFind(Badge))
        Kit::Badge(rect, std::string(Badge), "!", {{-30, -20}, {64, 64}, Anchor::TopRight});
    rect.Add<LobbyTeamTab>().RefreshBadge();
}

void LobbyTeamTab::OnEnable()
{
    if (TeamService* service = TeamViewKit::Service())
        service->Changed.Add(this, &LobbyTeamTab::RefreshBadge);
    RefreshBadge();
}

void LobbyTeamTab::OnDisable()
{
    if (TeamService* service = TeamViewKit::Service())
        service->Changed.Remove(this);
    // Leaving the lobby is no choice of the tab: the tutorial comes back next time.
    if (std::exchange(_tutorialOpen, false))
        TeamTutorialOverlay::Close();
}

void LobbyTeamTab::OnUpdate()
{
    const auto& isHomeIdle = Lobby::LobbyControls::Current().isHomeIdle;
    if (!_tutorialOpen && isHomeIdle && isHomeIdle())
        TryShowTutorial(GameServices::UI().UIOpened());
}

void LobbyTeamTab::OnSelected()
{
    if (!TeamTutorialOverlay::IsOpen())
        return;
    TeamTutorialOverlay::Close();
    TeamRuntime::SetTutorialSeen(true);
    if (const Ref<LobbyTeamTab> tab = Scenes::FindFirst<LobbyTeamTab>())
        tab->_tutorialOpen = false;
}

bool LobbyTeamTab::TryShowTutorial(bool anyUiOpen)
{
    if (_tutorialOpen || !PlayerData::IsInitialized())
        return false;
    const TeamService* service = TeamViewKit::Service();
    const bool inTeam = service && service->State().Team;
    if (!TeamTutorialPolicy::ShouldShow(TeamRuntime::Config(), PlayerData::ClearLevel(), TeamRuntime::TutorialSeen(),
                                        inTeam, anyUiOpen))
        return false;
    SpritePtr pointer = GameServices::Resource().Get<Sprite>(std::string(TeamTutorialOverlay::PointerSpriteKey));
    if (!pointer)
        return false;
    _tutorialOpen = true;
    TeamTutorialOverlay::Show(GetRect(), std::move(pointer));
    return true;
}

void LobbyTeamTab::RefreshBadge()
{
    const TeamService* service = TeamViewKit::Service();
    int count = 0;
    if (service && PlayerData::IsInitialized())
    {
        const TeamConfig& config = TeamRuntime::Config();
        const MyTeamState& state = service->State();
        const TeamPanelState panel =
            TeamPanelPresenter::Decide(config, PlayerData::ClearLevel(), service->HasLoaded(), state);
        count = TeamPanelPresenter::TabBadge(panel, state.Team, TeamViewKit::MyUserId(), state.Hearts, config);
    }
    TeamViewKit::Active(GetRect(), Badge, count > 0);
    TeamViewKit::Text(GetRect(), std::string(Badge) + "/Text", std::to_string(count));
}
} // namespace Pourwell::Team
