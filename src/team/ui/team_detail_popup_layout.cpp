/*
 * Builds the static trees of the team detail popup and the refused-join popup. The names given
 * here form the paths in the popups' header, through which Set and the draw methods find each
 * piece, so a renamed node must be renamed there too.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "team/ui/team_detail_popup.h"
#include "team/ui/team_member_row.h"
#include "team/ui/team_panel_actions.h"
#include "team/ui/team_row_template.h"
#include "team/ui/team_view_kit.h"
#include "team/ui/team_view_layout.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
namespace
{
/// The other teams are offered on smaller cards than those of the team list.
constexpr float AlternativeScale = 0.88f;
} // namespace

void TeamDetailPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1560});
    TeamRowTemplate::Add(TeamViewLayout::TeamCard(frame.card), TeamViewKit::RowTemplate, TeamMemberRow::Build);
    Kit::Tag(frame.card, "Pending", Kit::Key("Team_RequestSent"), {{0, 40}, {520, 70}, Anchor::Bottom}, Tone::Gold);

    // Drawn at half strength until the team's details have come.
    Kit::TextButton(frame.footer, "Button_Join", Kit::Key("Team_Join"), {{0, 0}, Kit::WideButton})
        .button.Object()
        .Add<GroupAlpha>();
    // Sits at the same place as Button_Join; Redraw activates exactly one of them, depending on
    // whether a request is pending.
    Kit::TextButton(frame.footer, "Button_Cancel", Kit::Key("Team_CancelRequest"), {{0, 0}, {560, 160}}, Tone::Red);
}

void TeamJoinFailedPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1400});
    Kit::Picture(frame.card, "Warning", "common/warning", {{0, -100}, {150, 150}, Anchor::Top});
    // Reason and Sub start without text; Set fills them, as the words depend on why the join was
    // refused.
    Kit::Paragraph(frame.card, "Reason", {}, {{0, -220}, {800, 80}, Anchor::Top}, 52);
    Kit::Paragraph(frame.card, "Sub", {}, {{0, -300}, {800, 60}, Anchor::Top}, 40);
    // The top inset of 360 equals Sub's offset of 300 plus its height of 60, so a change to one
    // calls for a change to the other.
    UiRect& rows = TeamViewLayout::RowsScroll(frame.card, {.left = 0, .bottom = 20, .right = 0, .top = 360});
    TeamRowTemplate::Add(rows, TeamViewKit::RowTemplate, [](UiRect& row) {
        TeamPanelActions::BuildCard(row);
        row.Object().SetLocalScale(AlternativeScale);
    });
    Kit::TextButton(frame.footer, "Button_QuickJoin", Kit::Key("Team_QuickJoin"), {{0, 0}, Kit::WideButton},
                    Tone::Gold);
}
} // namespace Pourwell::Team
