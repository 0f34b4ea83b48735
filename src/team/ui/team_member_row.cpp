/*
 * Builds a team member's row and fills it with one member's data. Build makes every piece a row
 * may need, both crowns and the highlight included, and Fill then shows or hides them. Since the
 * crown and the level tag take room from the name, Fill ends by placing the name anew.
 */
#include "team/ui/team_member_row.h"

#include "localization/loc.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_presenters.h"
#include "team/ui/team_view_kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr float AvatarSize = 100.0f;
constexpr float CrownLeft = 132.0f;
constexpr float NameWidth = 290.0f;
constexpr float NameRise = 16.0f;
constexpr float NameGap = 12.0f;
constexpr float NameFont = 44.0f;
constexpr float SmallestNameFont = 30.0f;
constexpr Color HighlightTint = Color::Hex(0xfff0b8);

/// The left edge of a piece, from the row's left edge.
float LeftEdge(const UiRect& piece)
{
    // Reckons with the fixed row width, not the row's present size. A piece anchored and pivoted
    // at the right, with x -110 and width 170, starts at 820 - 110 - 170 = 540.
    return piece.AnchorMin().x * TeamMemberRow::Width + piece.AnchoredPosition().x -
           piece.SizeDelta().x * piece.Pivot().x;
}

/// The name starts where the crown does, and after it when one shows; it ends before the level, whose place differs
/// from one list to another.
void PlaceName(UiRect& row, bool crowned)
{
    // The leader's crown gives the starting point for everyone, as Build puts both crowns in the
    // same box.
    const Ref<UiRect> leader = TeamViewKit::Find<UiRect>(row, "Leader");
    const Ref<UiRect> name = TeamViewKit::Find<UiRect>(row, "Name");
    if (!leader || !name)
        return;
    const float left = LeftEdge(*leader) + (crowned ? TeamMemberRow::CrownSpace : 0.0f);
    float width = NameWidth;
    // A hidden level takes no room. With a crown the name starts at 188, so a level starting at
    // 450 leaves it 450 - 12 - 188 = 250 in place of 290.
    if (const Ref<UiRect> level = TeamViewKit::Find<UiRect>(row, "Level"); level && level->Object().IsActiveSelf())
        width = std::min(width, LeftEdge(*level) - NameGap - left);
    name->SetSizeDelta({width, name->SizeDelta().y});
    // Adding the pivot's share of the width keeps the left edge in place whatever the pivot is.
    name->SetAnchoredPosition({left + width * name->Pivot().x, name->AnchoredPosition().y});
}
} // namespace

void TeamMemberRow::Build(UiRect& row)
{
    row.SetSizeDelta({Width, Height});
    Kit::Well(row, "Back", {{0, 0}, {Width, Height - 8}});
    UiRect& highlight = Kit::Card(row, "Highlight", {{0, 0}, {Width, Height - 8}});
    if (const Ref<Image> slab = highlight.Object().Get<Image>())
        slab->SetColor(HighlightTint);
    TeamMemberProfile::AddAvatar(row, {{16, 0}, {AvatarSize, AvatarSize}, Anchor::Left});
    // The crown is 52 wide and the name moves by 56, which leaves 4 between them.
    const Kit::Box crown{{CrownLeft, NameRise}, {CrownSpace - 4, CrownSpace - 4}, Anchor::Left};
    Kit::Picture(row, "Leader", "team/crown_leader", crown);
    Kit::Picture(row, "CoLeader", "team/crown_coleader", crown);
    // A long name gets smaller to fit, and is cut short with an ellipsis only past that.
    Kit::Paragraph(row, "Name", {}, {{CrownLeft, NameRise}, {NameWidth, 60}, Anchor::Left}, NameFont)
        .SetAlign(TextAlign::Left)
        .SetWrap(false)
        .SetAutoSize(SmallestNameFont, NameFont)
        .SetOverflow(TextOverflow::Ellipsis);
    Kit::Paragraph(row, "Role", {}, {{CrownLeft, -32}, {NameWidth, 40}, Anchor::Left}, 32, Color::Hex(0x9a6a2c))
        .SetAlign(TextAlign::Left);
    Kit::Tag(row, "Level", {}, {{-110, 0}, {170, 64}, Anchor::Right}, Tone::Blue);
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
    TeamViewKit::Active(row, "Highlight", model.IsMe);
    TeamMemberProfile::Fill(row, member);
    // Must come after the level tag is shown or hidden, because PlaceName reads whether it is
    // active.
    PlaceName(row, model.IsLeader || model.IsCoLeader);
}
} // namespace Pourwell::Team
