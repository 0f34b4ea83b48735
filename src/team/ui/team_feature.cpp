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
#include "ui/screen_templates.h"
#include "ui/ui_manager.h"

namespace Pourwell::Team
{
namespace
{
constexpr int TeamTabIndex = 3;
constexpr float TabBarCover = 160.0f;

struct BuiltPage
{
    Ref<UiRect> page;
};

void BuildPage(UiRect& page)
{
    page.Add<UI_LobbyTeamPanel>().BuildLayout(TabBarCover);
    EngineState<BuiltPage>().page = page;
}

/// On entering the lobby, when its tab bar stands.
void Sync()
{
    if (const Ref<UiRect> page = EngineState<BuiltPage>().page)
        LobbyTeamTab::AttachFrom(*page);
    if (UI_LobbyTeamPanel* panel = UI_LobbyTeamPanel::Shown())
        panel->Redraw();
}

/// On the heart refill popup: the lives that teammates sent, and those still on their way.
HeartRefillExtra MakeExtraLives()
{
    return {.label = []() -> std::optional<std::string> {
                TeamService* service = TeamViewKit::Service();
                if (!service || !TeamRuntime::Config().Enabled)
                    return std::nullopt;
                const MyTeamState& state = service->State();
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
            .tab = Lobby::LobbyTabPage{.index = TeamTabIndex, .build = BuildPage},
            .sync = Sync,
            .syncOnFocus = true};
}
} // namespace

void RegisterTeamFeature()
{
    FeatureRegistry::Register("Team").LobbyPresence(MakeLobbyPresence).HeartRefillExtra(MakeExtraLives());
}

void RegisterTeamScreens()
{
    TeamToast::RegisterTemplate();
    TeamTutorialOverlay::RegisterBubbleTemplate();
    RegisterScreens<TeamDetailPopup, TeamJoinFailedPopup, TeamInfoPopup, TeamKickPopup, TeamLeavePopup, TeamEditPopup,
                    TeamJoinRequestsPopup, TeamSendLivesPopup, TeamMemberProfilePopup, TeamExtraLivesPopup>();
}
} // namespace Pourwell::Team
