/*
 * Connects teams to the lobby, the heart refill popup and the picture loading, and registers the
 * team's screens. The lobby calls the functions here by stage: build adds the panel, bind creates
 * the tab object over it, and unbind removes that object. The other callbacks go through Tab() and
 * do nothing while there is none. Labels and conditions read the team service when called, so they
 * follow the current state and not that at registration.
 */
#include "team/ui/team_feature.h"

#include "app/feature/feature_registry.h"
#include "app/root/game_services.h"
#include "engine/system/engine_state.h"
#include "localization/loc.h"
#include "team/team_runtime.h"
#include "team/ui/lobby_team_tab.h"
#include "team/ui/team_detail_popup.h"
#include "team/ui/team_extra_lives_popup.h"
#include "team/ui/team_info_popup.h"
#include "team/ui/team_manage_popups.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_send_lives_popup.h"
#include "team/ui/team_toast.h"
#include "team/ui/team_tutorial.h"
#include "team/ui/team_view_kit.h"
#include "team/ui/ui_lobby_team_panel.h"
#include "ui/kit/kit.h"
#include "ui/screen_templates.h"
#include "ui/ui_manager.h"

namespace Pourwell::Team
{
namespace
{
// The extra-lives popup selects the tab by the same number, so both must change together.
constexpr int TeamTabIndex = 3;
constexpr float TabBarCover = 160.0f;

/// The tab of the lobby that is shown; none between lobbies.
struct ShownTab
{
    std::unique_ptr<LobbyTeamTab> tab;
};

LobbyTeamTab* Tab()
{
    return EngineState<ShownTab>().tab.get();
}

void BuildPage(UiRect& page)
{
    page.Add<UI_LobbyTeamPanel>().BuildLayout(TabBarCover);
}

void BindTab(UiRect& page, UiRect& button)
{
    // The button may already carry a badge from an earlier bind; the check prevents a second one
    // on top.
    if (!button.Object().TryFind(LobbyTeamTab::Badge))
        Kit::Badge(button, std::string(LobbyTeamTab::Badge), "!", {{-30, -20}, {64, 64}, Anchor::TopRight});
    std::unique_ptr<LobbyTeamTab>& tab = EngineState<ShownTab>().tab;
    // Relies on BuildPage having added the panel to this page. Assigning also destroys a tab
    // object still held from before.
    tab = std::make_unique<LobbyTeamTab>(page.Object().Get<UI_LobbyTeamPanel>(), button);
    tab->Bind();
}

void UnbindTab()
{
    // The tab is moved out of the shared slot first, so Tab() already returns null while Unbind
    // runs; the object is destroyed when the if ends.
    if (std::unique_ptr<LobbyTeamTab> tab = std::move(EngineState<ShownTab>().tab))
        tab->Unbind();
}

void OnTabSelected()
{
    if (LobbyTeamTab* tab = Tab())
        tab->OnSelected();
}

void OnHomeSettled(bool anyUiOpen)
{
    if (LobbyTeamTab* tab = Tab())
        tab->TryShowTutorial(anyUiOpen);
}

/// On entering the lobby, and on coming back to it.
void Sync()
{
    // The badge and the panel are checked separately, since either may be absent.
    if (LobbyTeamTab* tab = Tab())
        tab->RefreshBadge();
    if (UI_LobbyTeamPanel* panel = UI_LobbyTeamPanel::Shown())
        panel->Redraw();
}

/// On the heart refill popup: the lives that teammates sent, and those still on their way.
HeartRefillExtra MakeExtraLives()
{
    return {.label = []() -> std::optional<std::string> {
                TeamService* service = TeamViewKit::Service();
                // An empty label means that there is nothing to offer: no service, the feature
                // switched off, or no team and no lives.
                if (!service || !TeamRuntime::Config().Enabled)
                    return std::nullopt;
                const MyTeamState& state = service->State();
                // Includes lives still on the server, so the number can be higher than the bank's
                // count until the popup has claimed them.
                const int count = TeamExtraLivesPresenter::RefillButtonCount(service->Bank().Count(), state.Hearts);
                if (!TeamExtraLivesPresenter::ShowRefillButton(state.Team.has_value(), count))
                    return std::nullopt;
                return Loc::Get("Heart_ExtraLivesN", count);
            },
            .open =
                [] {
                    if (const Ref<TeamExtraLivesPopup> popup = GameServices::UI().OpenPopup<TeamExtraLivesPopup>())
                        popup->Set();
                }};
}

Lobby::LobbyPresence MakeLobbyPresence()
{
    return {.name = "Team",
            .tab = Lobby::LobbyTabPage{.index = TeamTabIndex,
                                       .build = BuildPage,
                                       .bind = BindTab,
                                       .selected = OnTabSelected,
                                       .unbind = UnbindTab},
            .sync = Sync,
            .syncOnFocus = true,
            .homeSettled = OnHomeSettled};
}
} // namespace

void RegisterTeamFeature()
{
    // MakeLobbyPresence is handed over as a function, while MakeExtraLives runs now and only its
    // two lambdas run later.
    FeatureRegistry::Register("Team")
        .LobbyPresence(MakeLobbyPresence)
        .HeartRefillExtra(MakeExtraLives())
        .Pictures({.folders = {"team"}, .isWanted = [] {
                       // The team pictures are wanted only for a player in a team; without a
                       // service the answer is no.
                       const TeamService* service = TeamRuntime::Service();
                       return service && service->State().Team.has_value();
                   }});
}

void RegisterTeamScreens()
{
    // The toast and the tutorial bubble are registered as templates of their own, apart from the
    // popups in the list below. A new team popup has to be added to that list.
    TeamToast::RegisterTemplate();
    TeamTutorialOverlay::RegisterBubbleTemplate();
    RegisterScreens<TeamDetailPopup, TeamJoinFailedPopup, TeamInfoPopup, TeamKickPopup, TeamLeavePopup, TeamEditPopup,
                    TeamJoinRequestsPopup, TeamSendLivesPopup, TeamMemberProfilePopup, TeamExtraLivesPopup>();
}
} // namespace Pourwell::Team
