/*
 * Builds the nodes of the team editor and of the join request list, with no data in them. The code
 * that fills the popups finds these nodes by the path constants in their classes, so the names and
 * the nesting here must agree with those paths.
 */
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "team/ui/team_emblem_catalog.h"
#include "team/ui/team_manage_popups.h"
#include "team/ui/team_row_template.h"
#include "team/ui/team_view_kit.h"
#include "team/ui/team_view_layout.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
// The pieces are placed from the top of the card downwards by fixed offsets, so a taller piece
// means moving all that stand below it.
void TeamEditPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1300});
    Kit::Paragraph(frame.card, "NameValue", {}, {{0, -70}, {800, 90}, Anchor::Top}, 60);
    Kit::Paragraph(frame.card, "DescCaption", Kit::Key("Team_Description"), {{50, -150}, {600, 60}, Anchor::TopLeft},
                   42)
        .SetAlign(TextAlign::Left);
    TeamViewLayout::Field(frame.card, "Desc", "Team_DescPlaceholder", {{0, -220}, {820, 110}, Anchor::Top});
    Kit::Paragraph(frame.card, "BadgeCaption", Kit::Key("Team_Badge"), {{50, -330}, {600, 60}, Anchor::TopLeft}, 42)
        .SetAlign(TextAlign::Left);
    TeamViewLayout::EmblemGrid(frame.card, "Emblems", {{0, -450}, {820, 150}, Anchor::Top}, 132.0f);
    TeamViewLayout::Stepper(frame.card, "Type", "Team_Type", -590, 820);
    TeamViewLayout::Stepper(frame.card, "Level", "Team_RequiredLevel", -730, 820);
    // The members and the requests have their own screens; the editor keeps these two out of sight.
    Kit::TextButton(frame.card, "Button_Members", {}, {{-205, 40}, Kit::HalfButton, Anchor::Bottom});
    Kit::TextButton(frame.card, "Button_Requests", {}, {{205, 40}, Kit::HalfButton, Anchor::Bottom});
    Kit::TextButton(frame.footer, "Button_Save", Kit::Key("Common_Save"), {{0, 0}, Kit::WideButton});
}

void TeamJoinRequestsPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1500});
    // The list ends 110 above the card's bottom, which keeps a strip there for the member count.
    UiRect& scroll = Kit::Fill(frame.card, "Scroll", {.left = 10, .bottom = 110, .right = 10, .top = 20});
    UiRect& rows = *Kit::ScrollList(scroll, 10, {.bottom = 10, .top = 10}).Content();
    // The path of the rows ends in "Rows", so the scroll list's content node must bear that name
    // for Redraw to find it.
    rows.Object().SetName("Rows");
    TeamRowTemplate::Add(rows, TeamViewKit::RowTemplate, BuildRow);
    Kit::Paragraph(frame.card, "Empty", Kit::Key("Team_NoJoinRequests"), {{0, 60}, {760, 120}}, 48);
    Kit::Paragraph(frame.card, "Footer", {}, {{0, 50}, {760, 70}, Anchor::Bottom}, 40);
}
} // namespace Pourwell::Team
