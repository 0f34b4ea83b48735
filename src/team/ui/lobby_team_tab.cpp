/*
 * Ties the lobby's tab button to the team service. Binding subscribes to the service's changes,
 * and each change recomputes the badge from the panel state, the team and the config. A small
 * component on the button checks once a second whether the team's day has ended. The tutorial is
 * tracked by a flag, so that choosing the tab marks it as seen while unbinding just closes it.
 */
#include "team/ui/lobby_team_tab.h"

#include "analytics/analytics_events.h"
#include "app/managers/resource_manager.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/scene/time.h"
#include "team/team_runtime.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_tutorial.h"
#include "team/ui/team_view_kit.h"
#include "team/ui/ui_lobby_team_panel.h"

namespace Pourwell::Team
{
namespace
{
constexpr float DayCheckSeconds = 1.0f;

/// The panel's state for the player as they stand; none before the service and the player's data are there.
std::optional<TeamPanelState> PanelState()
{
    const TeamService* service = TeamViewKit::Service();
    if (!service || !PlayerData::IsInitialized())
        return std::nullopt;
    return TeamPanelPresenter::Decide(TeamRuntime::Config(), PlayerData::ClearLevel(), service->HasLoaded(),
                                      service->State());
}
} // namespace

LobbyTeamTab::LobbyTeamTab(Ref<UI_LobbyTeamPanel> panel, Ref<UiRect> button)
    : _panel(std::move(panel)), _button(std::move(button))
{
}

LobbyTeamTab::~LobbyTeamTab()
{
    Unbind();
}

void LobbyTeamTab::DayCheck::OnUpdate()
{
    // The first update passes at once, as the next check starts at zero.
    if (Time::UnscaledNow() < _nextCheck)
        return;
    _nextCheck = Time::UnscaledNow() + DayCheckSeconds;
    if (TeamService* service = TeamViewKit::Service())
        service->RefreshIfDayStale(TeamViewKit::NowMs());
}

void LobbyTeamTab::Bind()
{
    // Binding twice must not subscribe twice, so an earlier binding is undone first.
    Unbind();
    // LobbyTeamTab is no component and gets no updates, so the button carries the check. GetOrAdd
    // keeps it to one across repeated binds.
    if (_button)
        _button->Object().GetOrAdd<DayCheck>();
    _subscribed = TeamViewKit::Service();
    if (_subscribed)
        _subscribed->Changed.Add(this, &LobbyTeamTab::RefreshBadge);
    RefreshBadge();
}

void LobbyTeamTab::Unbind()
{
    // The runtime may have made a new service since, when the account changed; the old one is gone with its events.
    if (_subscribed && _subscribed == TeamViewKit::Service())
        _subscribed->Changed.Remove(this);
    _subscribed = nullptr;
    // The seen mark is left alone here, so the tutorial may show again on a later visit.
    if (std::exchange(_tutorialOpen, false))
        TeamTutorialOverlay::Close();
}

void LobbyTeamTab::RefreshBadge()
{
    if (!_button)
        return;
    int count = 0;
    if (const std::optional<TeamPanelState> state = PanelState())
    {
        // The service is there, because PanelState gives no value without one. With no state the
        // count stays 0 and the badge is hidden.
        const MyTeamState& team = TeamViewKit::Service()->State();
        count = TeamPanelPresenter::TabBadge(*state, team.Team, TeamViewKit::MyUserId(), team.Hearts,
                                             TeamRuntime::Config());
    }
    TeamViewKit::Active(*_button, Badge, count > 0);
    TeamViewKit::Text(*_button, std::string(Badge) + "/Text", std::to_string(count));
}

void LobbyTeamTab::OnSelected()
{
    if (std::exchange(_tutorialOpen, false))
    {
        TeamTutorialOverlay::Close();
        TeamRuntime::SetTutorialSeen(true);
    }
    // An empty state never equals NoTeam, so nothing is reported before the service and the
    // player's data are ready.
    if (PanelState() == TeamPanelState::NoTeam)
        Analytics::AnalyticsEvents::TeamOpened();
    if (_panel)
        _panel->OnShown();
}

bool LobbyTeamTab::TryShowTutorial(bool anyUiOpen)
{
    if (TeamTutorialOverlay::IsOpen() || !_button || !PlayerData::IsInitialized())
        return false;
    const TeamService* service = TeamViewKit::Service();
    const bool inTeam = service && service->State().Team;
    if (!TeamTutorialPolicy::ShouldShow(TeamRuntime::Config(), PlayerData::ClearLevel(), TeamRuntime::TutorialSeen(),
                                        inTeam, anyUiOpen))
        return false;
    SpritePtr pointer = GameServices::Resource().Get<Sprite>(std::string(TeamTutorialOverlay::PointerSpriteKey));
    // The sprite is checked before the flag is set: without a pointer nothing opens, and a later
    // call can try again.
    if (!pointer)
        return false;
    _tutorialOpen = true;
    TeamTutorialOverlay::Show(_button, std::move(pointer));
    return true;
}
} // namespace Pourwell::Team
