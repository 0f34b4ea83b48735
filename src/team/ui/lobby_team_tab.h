#pragma once

#include "base/tracked.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string_view>

namespace Pourwell
{
class UiRect;
}

namespace Pourwell::Team
{
class TeamService;
class UI_LobbyTeamPanel;

/// The lobby's team tab: its badge counts the mates who can still get a life today, it hands the tab's selection to
/// the team page, and once a player may join a team it points the tab out until the tab is chosen. The lobby makes
/// one with its page and the tab's button, binds it while it lives and unbinds it when it goes.
class LobbyTeamTab final : public Tracked
{
public:
    static constexpr std::string_view Badge = "Badge";

    LobbyTeamTab(Ref<UI_LobbyTeamPanel> panel, Ref<UiRect> button);
    LobbyTeamTab(const LobbyTeamTab&) = delete;
    LobbyTeamTab& operator=(const LobbyTeamTab&) = delete;
    ~LobbyTeamTab();

    /// Follows the team service's changes and draws the badge.
    void Bind();
    /// Stops following the service and takes a shown tutorial down: leaving the lobby is no choice of the tab.
    void Unbind();
    void RefreshBadge();
    /// The player chose the team tab: a shown tutorial is over for good, and the page is shown.
    void OnSelected();
    /// Shows the tutorial when it applies; true when it was shown.
    bool TryShowTutorial(bool anyUiOpen);

private:
    /// The badge counts today's lives: when the team's day ends while the lobby is shown, on whatever tab, the team
    /// is loaded again so that the badge counts the new day's.
    class DayCheck final : public Component
    {
    protected:
        void OnUpdate() override;

    private:
        float _nextCheck = 0.0f;
    };

    Ref<UI_LobbyTeamPanel> _panel;
    Ref<UiRect> _button;
    TeamService* _subscribed = nullptr;
    bool _tutorialOpen = false;
};
} // namespace Pourwell::Team
