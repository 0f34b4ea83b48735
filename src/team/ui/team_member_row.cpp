#include "team/ui/team_member_row.h"

#include "localization/loc.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_view_kit.h"

namespace Pourwell::Team
{
UiRect& TeamMemberRow::Add(UiRect& rows)
{
    UiRect& row = rows.CreateChild("Row");
    row.SetSizeDelta({Width, Height});
    Kit::Well(row, "Back", {{0, 0}, {Width, Height - 8}});
    Kit::Picture(row, "Leader", "team/crown_leader", {{24, 0}, {72, 72}, Anchor::Left});
    Kit::Picture(row, "CoLeader", "team/crown_coleader", {{24, 0}, {72, 72}, Anchor::Left});
    Kit::Paragraph(row, "Name", {}, {{110, 12}, {290, 60}, Anchor::Left}, 44).SetAlign(TextAlign::Left);
    Kit::Paragraph(row, "Role", {}, {{110, -32}, {290, 40}, Anchor::Left}, 32, Color::Hex(0x9a6a2c))
        .SetAlign(TextAlign::Left);
    Kit::Tag(row, "Level", {}, {{-110, 0}, {170, 64}, Anchor::Right}, Tone::Blue);
    return row;
}

void TeamMemberRow::Fill(UiRect& row, const TeamMember& member, const std::string& myUserId, bool meAsName)
{
    const MemberRowModel model = TeamInfoPresenter::Row(member, myUserId);
    TeamViewKit::Text(row, "Name", model.IsMe && meAsName ? Loc::Get("Team_Me") : model.Name);
    TeamViewKit::Text(row, "Role", model.RoleBadge);
    TeamViewKit::Text(row, "Level/Text", model.LevelText);
    TeamViewKit::Active(row, "Level", !model.LevelText.empty());
    TeamViewKit::Active(row, "Leader", model.IsLeader);
    TeamViewKit::Active(row, "CoLeader", model.IsCoLeader);
}
} // namespace Pourwell::Team
