/*
 * Builds the popup's widgets and stores the references its other methods work with. The weekly
 * room and the arena each get a header under a root of their own, while the row list and the
 * prompt are shared by both. The podium hangs under the weekly root, so it is shown and hidden
 * with it.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "events/common/ui/ui_clear_ranking_popup.h"
#include "events/leaderboard/ui/leaderboard_podium_view.h"
#include "events/leaderboard/ui/leaderboard_row_view.h"
#include "ui/kit/kit.h"

namespace Pourwell::ClearRanking
{
namespace
{
// Offsets from the top of the safe area; more negative is lower.
constexpr float TitleTop = -230.0f;
constexpr float RemainTop = -360.0f;
constexpr float PodiumTop = -420.0f;
constexpr float ListTop = -800.0f;
constexpr float ListHeight = 760.0f;

/// The title ribbon and the time left of one board.
UiRect& BoardHeader(UiRect& parent, std::string name, const Kit::Caption& title, Ref<Label>& remain)
{
    UiRect& root = Kit::Fill(parent, std::move(name));
    Kit::Ribbon(root, "Title", title, {{0, TitleTop}, {760, 150}, Anchor::Top});
    UiRect& pill =
        Kit::Capsule(root, "Remain", Sprites::Find("common/pill"), {{0, RemainTop}, {340, 76}, Anchor::Top}).GetRect();
    Kit::Picture(pill, "Clock", "common/clock", {{-125, 0}, {72, 72}});
    remain = Kit::Text(pill, "Text", "", {{30, 0}, {230, 64}}, 44);
    return root;
}
} // namespace

void UI_ClearRankingPopup::BuildLayout()
{
    UiRect& safeArea = Kit::SafeArea(RootRect());
    // Fills the whole root instead of the safe area, so taps near the screen's edges reach it too.
    _dimButton = Kit::MakeButton(Kit::Fill(RootRect(), "RankingContinue"));

    _weeklyRoot = BoardHeader(safeArea, "WeeklyRoot", Kit::Key("LB_GuideTitle"), _weeklyRemain);
    _podium = Leaderboard::LeaderboardPodiumView::Create(*_weeklyRoot, {{0, PodiumTop}, {1000, 360}, Anchor::Top});
    _arenaRoot = BoardHeader(safeArea, "ArenaRoot", Kit::Key("Arena_Title"), _arenaRemain);
    // The name must match the ribbon made in BoardHeader, because the result of the search is
    // dereferenced unchecked.
    _arenaTitle = UiRect::Of(*_arenaRoot->Object().Find("Title"));

    UiRect& list = Kit::Node(safeArea, "List", {{0, ListTop}, {1080, ListHeight}, Anchor::Top});
    // With the pivot on the top edge, ListTop is where the list begins and its height extends
    // downwards.
    list.SetPivot({0.5f, 1.0f});
    _viewport = list.CreateChild("Viewport").StretchAcross(1, 0, ListHeight);
    _viewport->Add<RectClip>();
    _content = _viewport->CreateChild("Content").StretchAcross(1, 0, 0);
    // Rows are made once and count from Row1, so index 0 is the first row.
    for (int k = 0; k < RowCount; ++k)
        _rows[k] = Leaderboard::LeaderboardRowView::Create(*_content, "Row" + std::to_string(k + 1));

    // Just under the list's last whole row.
    const float listBottom = ListTop - ClearRankingListSnap::ViewportHeight(ListHeight, RowPitch);
    UiRect& prompt = Kit::Node(safeArea, "Continue", {{0, listBottom - 70}, {900, 110}, Anchor::Top});
    Kit::Text(prompt, "Text", Kit::Key("Common_TapToContinue"), {{}, {900, 110}}, 64);
    _continueLabel = prompt.Add<GroupAlpha>(0.0f);

    // Lies outside the clipped viewport, so icons placed here are not cut off at the list's edges.
    _iconLayer = Kit::Fill(RootRect(), "IconLayer");
}
} // namespace Pourwell::ClearRanking
