/*
 * Builds the page's tree of nodes and hands each finished part to the view that runs it. The
 * locked card and the board root are siblings under the safe area, and the tabs, time badge,
 * podium, list, scroll buttons and result card hang under the board root. References to the parts
 * go into the panel's fields, for its other methods to use. The list comes before the sticky row
 * and the scroll buttons, because both are constructed from it.
 */
#include "engine/canvas/canvas.h"
#include "events/leaderboard/ui/leaderboard_board_tabs.h"
#include "events/leaderboard/ui/leaderboard_podium_view.h"
#include "events/leaderboard/ui/leaderboard_result_view.h"
#include "events/leaderboard/ui/leaderboard_row_list.h"
#include "events/leaderboard/ui/leaderboard_row_view.h"
#include "events/leaderboard/ui/ui_lobby_leaderboard_panel.h"
#include "ui/kit/kit.h"

namespace Pourwell::Leaderboard
{
namespace
{
// Offsets from the top anchor. Y grows upward, so a more negative value sits lower on the page.
constexpr float HeaderTop = -110.0f;
constexpr float TabsTop = -260.0f;
constexpr float BadgeTop = -370.0f;
constexpr float PodiumTop = -425.0f;
constexpr float PodiumHeight = 360.0f;

// The tabs stand 340 apart and are 320 wide, which leaves gaps of 20 in the 1020 row.
// LeaderboardBoardTabs gets them as a plain array in this order.
std::array<Kit::ButtonParts, 3> BuildTabButtons(UiRect& safeArea)
{
    UiRect& row = Kit::Node(safeArea, "BoardTabs", {{0, TabsTop}, {1020, 130}, Anchor::Top});
    constexpr std::array Keys{"LB_Weekly", "LB_World", "LB_Country"};
    std::array<Kit::ButtonParts, 3> buttons{
        Kit::TextButton(row, "WeeklyTab", Kit::Key(Keys[0]), {{-340, 0}, {320, 120}}, Tone::Blue),
        Kit::TextButton(row, "WorldTab", Kit::Key(Keys[1]), {{0, 0}, {320, 120}}, Tone::Blue),
        Kit::TextButton(row, "CountryTab", Kit::Key(Keys[2]), {{340, 0}, {320, 120}}, Tone::Blue)};
    return buttons;
}
} // namespace

void UI_LobbyLeaderboardPanel::BuildLayout(float bottomInset)
{
    // The backdrop takes the page's whole rect; what follows hangs under the safe area.
    Kit::SeaBackdrop(GetRect(), bottomInset);
    UiRect& safeArea = Kit::SafeArea(GetRect());
    Kit::Ribbon(safeArea, "Title", Kit::Key("Lobby_Leaderboard"), {{0, HeaderTop}, {720, 150}, Anchor::Top});

    // A child of the safe area and not of the board root, so hiding the board would leave this
    // card standing.
    UiRect& locked = Kit::Card(safeArea, "Locked", {{0, 60}, {860, 520}});
    Kit::Picture(locked, "Lock", "common/lock", {{0, 90}, {220, 220}});
    _locked = locked.Add<LeaderboardLockedView>(Kit::Paragraph(locked, "Text", "", {{0, -140}, {760, 140}}, 58));

    UiRect& board = Kit::Fill(safeArea, "BoardRoot");
    _boardRoot = board;
    _tabs = board.Add<LeaderboardBoardTabs>(BuildTabButtons(board));

    UiRect& badge =
        Kit::Capsule(board, "RemainTime", Sprites::Find("common/pill"), {{0, BadgeTop}, {340, 76}, Anchor::Top})
            .GetRect();
    Kit::Picture(badge, "Clock", "common/clock", {{-125, 0}, {72, 72}});
    _badge = badge.Add<LeaderboardRemainTimeBadge>(Kit::Text(badge, "Text", "", {{30, 0}, {230, 64}}, 44));

    _podium = LeaderboardPodiumView::Create(board, {{0, PodiumTop}, {1000, PodiumHeight}, Anchor::Top});

    UiRect& listRoot = Kit::Fill(board, "ListRoot");
    _listRoot = listRoot;
    // This rect holds the rows and both sticky slots, so a change of its insets moves them
    // together. None are set here, since they differ with and without the result card.
    UiRect& listRect = listRoot.CreateChild("List");
    _listRootRect = listRect;
    _list = LeaderboardRowList::Create(listRect);

    // The sticky slots lie over the viewport's two edges, and take the touches that would fall on the rows under them.
    UiRect& stickyTop = listRect.CreateChild("StickyTop").StretchAcross(1, 0, LeaderboardRowView::Size.y);
    UiRect& stickyBottom = listRect.CreateChild("StickyBottom").StretchAcross(0, 0, LeaderboardRowView::Size.y);
    LeaderboardRowView& top = LeaderboardRowView::Create(stickyTop, "MyRowTop");
    LeaderboardRowView& bottom = LeaderboardRowView::Create(stickyBottom, "MyRowBottom");
    // Both copies of the player's row start inactive, so neither shows before it has been filled.
    top.Object().SetActive(false);
    bottom.Object().SetActive(false);
    _sticky = listRect.Add<LeaderboardStickyMyRow>(*_list, top, bottom);

    // Beside the time badge, clear of the rows.
    UiRect& scrollButtons = Kit::Node(board, "ScrollButtons", {{340, BadgeTop}, {250, 100}, Anchor::Top});
    _scrollButtons = scrollButtons;
    const Kit::ButtonParts toTop =
        Kit::RoundButton(scrollButtons, "TopButton", "common/glyph_forward", {{-60, 0}, {96, 96}});
    const Kit::ButtonParts toBottom =
        Kit::RoundButton(scrollButtons, "BottomButton", "common/glyph_forward", {{60, 0}, {96, 96}});
    // One glyph serves both buttons, given a quarter turn in opposite directions.
    toTop.button.Object().SetLocalRotation(90.0f);
    toBottom.button.Object().SetLocalRotation(-90.0f);
    scrollButtons.Add<LeaderboardScrollButtons>(*_list, toTop.button, toBottom.button);

    // Measured up from the bottom edge: an inset of 200 places the card at 230.
    _result = LeaderboardResultView::Create(board, {{0, bottomInset + 30}, {980, 240}, Anchor::Bottom});
}
} // namespace Pourwell::Leaderboard
