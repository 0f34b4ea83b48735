/*
 * Ties the leaderboard to the lobby: its tab page, the entries that open by themselves, and the
 * refresh of the page. The presence built at the end passes these functions to the lobby as
 * callbacks. The two TryAutoOpen functions each take a fresh snapshot and return true only when
 * they have shown something.
 */
#include "events/leaderboard/ui/leaderboard_lobby_presence.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "events/leaderboard/leaderboard_runtime.h"
#include "events/leaderboard/ui/leaderboard_panel_presenter.h"
#include "events/leaderboard/ui/leaderboard_popups.h"
#include "events/leaderboard/ui/ui_lobby_leaderboard_panel.h"
#include "ui/ui_manager.h"

namespace Pourwell::Leaderboard
{
namespace
{
/// The page shows only under its own tab, whose button stands raised over the tab bar's rim, this high above the
/// bottom of the safe area, in the middle of the bottom where the week's result stands.
constexpr float RaisedTabCover = 213.0f;

// Does nothing while no panel is shown, so it can serve as a callback at any time. A failing
// refresh is logged as a warning.
void RefreshLeaderboardPanel()
{
    if (UI_LobbyLeaderboardPanel* panel = UI_LobbyLeaderboardPanel::Shown())
        Guarded(
            "[UI_LobbyScene] leaderboard refresh on focus failed", [panel] { panel->Refresh(); }, LogLevel::Warning);
}

void BuildPage(UiRect& page)
{
    page.Add<UI_LobbyLeaderboardPanel>().BuildLayout(RaisedTabCover);
}

template <typename Popup, typename... Args>
bool OpenResultPopup(Args... args)
{
    // Counts as opened only if the popup exists and accepts its values. The refresh is attached
    // after that, so the page is redrawn once the popup completes.
    const Ref<Popup> popup = GameServices::UI().OpenPopup<Popup>();
    if (!popup || !popup->Set(args...))
        return false;
    popup->Completed.Add(RefreshLeaderboardPanel);
    return true;
}
} // namespace

bool TryAutoOpenLeaderboardResult()
{
    // The route and the values for the popup come from one snapshot, so rank and gold fit the
    // popup chosen.
    const LeaderboardSnapshot snapshot = LeaderboardRuntime::Service().Snapshot();
    switch (LeaderboardPanelPresenter::LobbyEntryRoute(snapshot))
    {
    case LeaderboardLobbyEntryRoute::RewardPopup:
        return OpenResultPopup<LeaderboardRewardPopup>(snapshot.LastRank, snapshot.PendingGold);
    case LeaderboardLobbyEntryRoute::WeekEndPopup:
        return OpenResultPopup<LeaderboardWeekEndPopup>(snapshot.LastRank);
    case LeaderboardLobbyEntryRoute::None:
        return false;
    }
    return false;
}

// Opens no popup itself: it switches to the leaderboard tab and refreshes the page. It needs the
// feature unlocked, the guide unseen and a lobby that offers a tab selector. GuideSeen is not
// changed here.
bool TryAutoOpenLeaderboardInfo()
{
    const LeaderboardSnapshot snapshot = LeaderboardRuntime::Service().Snapshot();
    const auto& select = Lobby::LobbyControls::Current().selectTab;
    if (!snapshot.IsUnlocked || snapshot.GuideSeen || !select)
        return false;
    // The tab is selected first, because the refresh reaches only a panel that is shown.
    select(LeaderboardTabIndex);
    RefreshLeaderboardPanel();
    return true;
}

Lobby::LobbyPresence MakeLeaderboardLobbyPresence()
{
    using enum Lobby::LobbyEntryPopup;
    // Each entry popup appears under the same key in both lists, once with its function and once
    // with its name for when it is skipped; a new one needs both.
    return {
        .name = "Leaderboard",
        .tab = Lobby::LobbyTabPage{.index = LeaderboardTabIndex, .build = BuildPage},
        .popups = {{LeaderboardResult, TryAutoOpenLeaderboardResult}, {LeaderboardInfo, TryAutoOpenLeaderboardInfo}},
        .skippedPopupNames = {{LeaderboardResult, "leaderboard result auto entry"},
                              {LeaderboardInfo, "leaderboard info auto entry"}},
        .sync = RefreshLeaderboardPanel,
        .syncOnFocus = true};
}
} // namespace Pourwell::Leaderboard
