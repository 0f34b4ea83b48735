/*
 * Builds the lobby's widgets and stores the references that the rest of UI_LobbyScene works with.
 * BuildLayout() first collects the features' presences, then hands one page builder per tab to
 * BuildLobbyTabs(), and last adds the components that need the finished tabs. BuildHomePage()
 * composes the home page from scenery, home stage, side icons, play buttons and top bar, and lets
 * features add their parts at fixed points. Feature callbacks run under a guard that names the
 * feature.
 */
#include "account/ui/profile_lobby_button.h"
#include "app/feature/feature_registry.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_groups.h"
#include "lobby/decorations/ui_lobby_deco_drag.h"
#include "lobby/entry/lobby_entry_router.h"
#include "lobby/entry/lobby_play_reward_notices.h"
#include "lobby/home/lobby_scenery.h"
#include "lobby/home/ui_lobby_home_stage.h"
#include "lobby/home/ui_lobby_play_button_deep_look.h"
#include "lobby/side_icons/ui_lobby_side_icon_column_fit.h"
#include "lobby/side_icons/ui_lobby_side_promo_icons.h"
#include "lobby/tabs/lobby_tabs_layout.h"
#include "lobby/ui/lobby_side_icon.h"
#include "lobby/ui/ui_currency_info.h"
#include "lobby/ui/ui_lives_info.h"
#include "lobby/ui_lobby_scene.h"
#include "lobby/ui_lobby_touch_diru.h"
#include "localization/loc.h"
#include "store/ui/shop/ui_lobby_store_panel.h"
#include "ui/kit/kit.h"

namespace Pourwell::Lobby
{
namespace
{
// Used for the bar itself and for the start of both icon columns, so a change moves them together.
constexpr float TopBarHeight = 170.0f;
/// Shares of the page's height.
constexpr float HomeStageHeight = 0.485f;
constexpr float SideColumnBottom = 0.47f;
constexpr float PlayButtonHeight = 0.1f;

constexpr float SideColumnMargin = 14.0f;
constexpr float SideIconSpacing = 12.0f;

/// Icons stack downwards from below the top bar. The side is 0 for the left edge, and 1 for the right.
UiRect& SideColumn(UiRect& parent, std::string name, float side)
{
    UiRect& column = parent.CreateChild(std::move(name));
    // The column spans from 47% of the parent's height to its top, less the bar. On a page 2000
    // high, it is 0.53 * 2000 - 170 = 890 tall: it starts 170 below the top and ends at 940, which
    // is 47%.
    column.SetAnchors({side, SideColumnBottom}, {side, 1}).SetPivot({side, 1});
    column.SetSizeDelta({LobbySideIcon::Size.x, -TopBarHeight});
    // The sign of the margin follows the side, 14 at the left edge and -14 at the right, so the
    // column is moved inwards in both cases.
    column.SetAnchoredPosition({Lerp(SideColumnMargin, -SideColumnMargin, side), -TopBarHeight});
    column.Add<ColumnLayout>(StackOptions{.spacing = SideIconSpacing, .alignment = Anchor::Top});
    column.Add<UI_LobbySideIconColumnFit>();
    return column;
}

/// The events' icons along the right edge. On a phone they stack in one column; a screen wider than the phone's
/// gives that width to more columns, so that many icons keep more of their size. A short last row keeps to the edge.
UiRect& EventColumn(UiRect& parent)
{
    const float phoneWidth = Canvas::DefaultReferenceResolution.x;
    UiRect& column = parent.CreateChild("RightColumn");
    column.SetAnchors({0, SideColumnBottom}, {1, 1}).SetPivot({1, 1});
    // The left edge is a fixed distance from the parent's left, and the right edge follows the
    // parent's right. The width is therefore one icon plus whatever the screen has beyond the
    // phone's width. With icons 150 wide, say, a second column needs 150 + 12 = 162 more units.
    column.SetOffsets({phoneWidth - SideColumnMargin - LobbySideIcon::Size.x, 0}, {-SideColumnMargin, -TopBarHeight});
    column.Add<GridLayout>(GridOptions{.cellSize = LobbySideIcon::Size,
                                       .spacing = {SideIconSpacing, SideIconSpacing},
                                       .alignment = Anchor::TopRight,
                                       .alignLastRow = true});
    column.Add<UI_LobbySideIconColumnFit>();
    return column;
}

/// The offers are on the left and the events on the right; each icon is one more child of its column.
UI_LobbySidePromoIcons& BuildSideIcons(UiRect& safeArea, const std::function<void(UiRect&)>& buildEventIcons)
{
    // The host fills the whole area and both columns are its children, so the two can be placed
    // against opposite edges.
    UiRect& columns = Kit::Fill(safeArea, "SideIcons");
    auto& host = columns.Add<UI_LobbySidePromoIcons>();
    host.BuildOfferIcons(SideColumn(columns, "LeftColumn", 0));
    buildEventIcons(EventColumn(columns));
    return host;
}

void BuildStorePage(UiRect& page)
{
    // The shop's list ends above the raised tab, which would otherwise hide the words of the cards that pass it.
    page.Add<Store::UI_LobbyStorePanel>().BuildLayout(RaisedTabHeight);
}
} // namespace

// Returns the builder of the first feature that claims this tab, or an empty function if none
// does. It reads _presences, so that list must be filled before.
std::function<void(UiRect&)> UI_LobbyScene::FeatureTabPage(int index) const
{
    const auto found = std::ranges::find_if(
        _presences, [index](const LobbyPresence& presence) { return presence.tab && presence.tab->index == index; });
    return found != _presences.end() ? found->tab->build : nullptr;
}

// Features add their icons in registration order, which is thus the order in the column. The guard
// is per feature, so a message tells whose icon was skipped.
void UI_LobbyScene::BuildFeatureSideIcons(UiRect& column) const
{
    for (const LobbyPresence& presence : _presences)
    {
        if (presence.buildSideIcon)
            Guarded(Format("[UI_LobbyScene] {0} icon skipped", presence.name), [&] { presence.buildSideIcon(column); });
    }
}

void UI_LobbyScene::BuildLayout()
{
    // Has to come first: the tab pages below are looked up in this list, and the home page asks it
    // for backdrops, icons and button faces.
    _presences = FeatureRegistry::MakeLobbyPresences();
    const auto buildHome = [this](UiRect& page) { BuildHomePage(page); };
    const std::vector<LobbyTabEntry> tabs{
        {UI_LobbyTabs::StoreTabIndex, "Store", "common/store", LocKey::Lobby_Store, BuildStorePage},
        {UI_LobbyTabs::HomeTabIndex, "Home", "common/home", LocKey::Common_Home, buildHome},
        {UI_LobbyTabs::LeaderboardTabIndex, "Leaderboard", "common/trophy", LocKey::Lobby_Leaderboard,
         FeatureTabPage(UI_LobbyTabs::LeaderboardTabIndex)},
        {UI_LobbyTabs::TeamTabIndex, "Team", "common/team", LocKey::Lobby_Team,
         FeatureTabPage(UI_LobbyTabs::TeamTabIndex)},
    };
    _tabs = BuildLobbyTabs(RootRect(), tabs);

    Object().Add<UI_LobbyDecoDepthHost>(*_tabs);
    Object().Add<UI_LobbyTouchDiru>();
    // The router takes the tabs and the reward notices take the router, so these lines cannot
    // change places.
    _router = Object().Add<LobbyEntryRouter>(*_tabs);
    Object().Add<LobbyPlayRewardNotices>(*_router);
}

// The order of the calls sets the order of the page's children: scenery, the features' backdrops,
// the home stage, decorations, and then the controls. A feature's backdrop thus goes in after the
// scenery but before the home stage.
void UI_LobbyScene::BuildHomePage(UiRect& page)
{
    BuildLobbyScenery(page);
    for (const LobbyPresence& presence : _presences)
    {
        if (presence.buildBackdrop)
            Guarded(Format("[UI_LobbyScene] {0} backdrop skipped", presence.name),
                    [&] { presence.buildBackdrop(page); });
    }
    _homeStage = NodeAtHeight(page, "HomeStage", HomeStageHeight).Add<UI_LobbyHomeStage>();
    _homeStage->BuildLayout();
    BuildLobbyDecorations(page);

    // The controls go into the safe area, which keeps them clear of notches and rounded corners,
    // while the scenery is built on the page itself.
    UiRect& safeArea = Kit::SafeArea(page);
    _sidePromos = BuildSideIcons(safeArea, [this](UiRect& column) { BuildFeatureSideIcons(column); });
    BuildPlayButtons(safeArea);
    BuildTopBar(safeArea);
}

// The currency and lives references stored here are set up later by SetTopBar(), which also gives
// the settings button its action.
void UI_LobbyScene::BuildTopBar(UiRect& safeArea)
{
    UiRect& bar = safeArea.CreateChild("TopBar").StretchAcross(1, 0, TopBarHeight);
    Profile::ProfileLobbyButton::Create(bar, {{24, -4}, {160, 160}, Anchor::Left});
    _currencyInfo = UI_CurrencyInfo::Create(bar, {{-150, 0}, UI_CurrencyInfo::UsualSize});
    _livesInfo = UI_LivesInfo::Create(bar, {{200, 0}, {270, UI_CurrencyInfo::UsualSize.y}});
    _settingsButton =
        Kit::SquareButton(bar, "SettingsButton", "common/glyph_gear", {{-30, -4}, {128, 128}, Anchor::Right});
}

void UI_LobbyScene::BuildPlayButtons(UiRect& safeArea)
{
    using enum Core::StageDifficulty;
    // Sits 50 units above the tab bar, and is raised with it if TabBarHeight grows.
    UiRect& place = NodeAtHeight(safeArea, "PlayButtons", PlayButtonHeight).SetAnchoredY(TabBarHeight + 50);
    // Builds one complete button per difficulty in the same place, so that a change of difficulty
    // only switches which one is active.
    for (const auto& [difficulty, name] :
         {std::pair{Normal, "PlayButton"}, {Hard, "PlayButtonHard"}, {VeryHard, "PlayButtonVeryHard"}})
    {
        UiRect& button = place.CreateChild(name);
        button.Add<UI_LobbyPlayButtonDeepLook>().BuildLayout(difficulty);
        // Features add their faces after the button's own layout, to all three buttons, so a
        // feature's look does not depend on the difficulty shown.
        for (const LobbyPresence& presence : _presences)
        {
            if (presence.buildPlayButtonFace)
                Guarded(Format("[UI_LobbyScene] {0} play button face skipped", presence.name),
                        [&] { presence.buildPlayButtonFace(button); });
        }
        // Normal is shown until SetPlayButton() picks the real difficulty.
        button.SetActive(difficulty == Normal);
        // The object must carry a UI_Button by now, because SetPlayButton() uses the stored
        // reference without a test.
        _playButtons[difficulty] = button.Object().Get<UI_Button>();
    }
}
} // namespace Pourwell::Lobby
