#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell::Team
{
/// On the lobby's team tab button: its badge counts the mates who can still get a life today, and it follows the
/// team service while the lobby lives. Once a player may join a team, it points the tab out until the tab is chosen.
class LobbyTeamTab final : public UiComponent
{
public:
    static constexpr std::string_view Badge = "Badge";
    /// The team tab's button under the lobby's root.
    static constexpr std::string_view ButtonPath = "SafeArea/TabBar/Buttons/TeamTab";

    /// Puts one on the team tab of the lobby that holds this page; a second call only refreshes it.
    static void AttachFrom(UiRect& page);

    void RefreshBadge();
    /// The player chose the team tab: a shown tutorial is over for good.
    static void OnSelected();
    /// Shows the tutorial when it applies; true when it was shown.
    bool TryShowTutorial(bool anyUiOpen);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool _tutorialOpen = false;
};
} // namespace Pourwell::Team
