#include "team/ui/lobby_team_tab.h"

#include "app/player/player_data.h"
#include "team/team_runtime.h"
#include "team/ui/team_presenters.h"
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
