/*
 * Builds the static tree of the extra-lives popup: a summary of the player on top, the list of
 * lives below, and a panel for the empty bank in the same card. Texts made with {} stay blank
 * until Set and Redraw fill them through the header's paths.
 */
#include "team/ui/team_extra_lives_popup.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_row_template.h"
#include "team/ui/team_view_kit.h"
#include "team/ui/team_view_layout.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
void TeamExtraLivesPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1500});
    UiRect& summary = Kit::Well(frame.card, "Summary", {{0, -30}, {840, 210}, Anchor::Top});
    TeamMemberProfile::AddAvatar(summary, {{25, 0}, {160, 160}, Anchor::Left});
    Kit::Paragraph(summary, "MyName", {}, {{210, 40}, {380, 64}, Anchor::Left}, 46).SetAlign(TextAlign::Left);
    Kit::Paragraph(summary, "Caption", Kit::Key("Team_ExtraLives"), {{210, -36}, {380, 56}, Anchor::Left}, 36)
        .SetAlign(TextAlign::Left);
    UiRect& heart = Kit::Picture(summary, "Heart", "common/heart", {{-30, 0}, {170, 170}, Anchor::Right}).GetRect();
    Kit::Text(summary, "Count", {}, {{-30, 6}, {150, 110}, Anchor::Right}, 80, Tone::Red);
    // Moves the heart behind its siblings, so that the count placed over it stays readable.
    heart.Object().SetAsFirstSibling();
    UiRect& rows = TeamViewLayout::RowsScroll(frame.card, {.left = 10, .bottom = 100, .right = 10, .top = 270});
    TeamRowTemplate::Add(rows, TeamViewKit::RowTemplate, BuildRow);

    // A plain node that groups the icon, text and button, so Redraw can show or hide them together
    // with a single flag.
    UiRect& empty = Kit::Node(frame.card, "Empty", {{0, -120}, {800, 600}});
    Kit::Picture(empty, "Icon", "common/heart", {{0, 170}, {200, 200}});
    Kit::Paragraph(empty, "Text", Kit::Key("Team_ExtraLivesEmpty"), {{0, 0}, {760, 140}}, 44);
    // Its parent makes its path Empty/Button_Send; moving it out would break the binding in Set.
    Kit::IconTextButton(empty, "Button_Send", "common/team", Kit::Key("Team_GoToTeam"), {{0, -170}, {560, 150}},
                        Tone::Blue);
    Kit::Paragraph(frame.card, "Footer", {}, {{0, 45}, {800, 60}, Anchor::Bottom}, 36);
    Kit::IconTextButton(frame.footer, "Button_CollectAll", "common/heart", Kit::Key("Team_CollectAll"),
                        {{0, 0}, {560, 160}});
}
} // namespace Pourwell::Team
