/*
 * Builds the fixed parts of the send-lives popup in one pass: the summary card, the scrolling list
 * of mates, the footer line and the send-all button. Texts start empty and the rows come from a
 * template, so this code settles only names, places and looks. The names given here must match the
 * path constants of TeamSendLivesPopup, which spell out the same objects.
 */
#include "engine/canvas/canvas.h"
#include "team/ui/team_gold_gain.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_row_template.h"
#include "team/ui/team_send_lives_popup.h"
#include "team/ui/team_view_kit.h"
#include "team/ui/team_view_layout.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
namespace
{
/// Puts the gauge's fill into a "Fill Area" that covers the whole track, beneath the gauge's text.
void NestFillInArea(UiRect& track)
{
    const Ref<SceneObject> fill = track.Object().TryFind("Fill");
    // A gauge without a child of this name is left as it is.
    if (!fill)
        return;
    UiRect& area = track.CreateChild("Fill Area").Stretch();
    area.Object().SetAsFirstSibling();
    // Moving the fill under the new area gives it the path Gauge/Fill Area/Fill, as the GaugeFill
    // constant spells it.
    fill->SetParent(area.Object());
}
} // namespace

void TeamSendLivesPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1560});
    UiRect& summary = Kit::Well(frame.card, "Summary", {{0, -30}, {840, 250}, Anchor::Top});
    TeamMemberProfile::AddAvatar(summary, {{25, 0}, {170, 170}, Anchor::Left});
    Kit::Paragraph(summary, "MyName", {}, {{220, 62}, {580, 64}, Anchor::Left}, 46).SetAlign(TextAlign::Left);
    Kit::Picture(summary, "Heart", "common/heart", {{214, -6}, {70, 70}, Anchor::Left});
    const Kit::ProgressBar& gauge = Kit::Progress(summary, "Gauge", {{290, -6}, {330, 50}, Anchor::Left}, Tone::Red);
    NestFillInArea(UiRect::Of(gauge.Object()));
    // The gauge ends at 290 + 330 = 620, which leaves 20 units before this text at 640.
    Kit::Paragraph(summary, "Header", {}, {{640, -6}, {170, 60}, Anchor::Left}, 44).SetAlign(TextAlign::Left);
    Kit::Picture(summary, "Clock", "common/clock", {{222, -76}, {54, 54}, Anchor::Left});
    Kit::Paragraph(summary, "Reset", {}, {{290, -76}, {400, 50}, Anchor::Left}, 38).SetAlign(TextAlign::Left);
    UiRect& rows = TeamViewLayout::RowsScroll(frame.card, {.left = 10, .bottom = 100, .right = 10, .top = 310});
    TeamRowTemplate::Add(rows, TeamViewKit::RowTemplate, BuildRow);
    Kit::Paragraph(frame.card, "Footer", {}, {{0, 45}, {800, 60}, Anchor::Bottom}, 36);
    TeamGoldGain::BuildTemplate(frame.body, "GoldGain");
    // Drawn at half strength while no mate can be sent a life.
    Kit::IconTextButton(frame.footer, "Button_SendAll", "common/heart", Kit::Key("Team_SendAll"), {{0, 0}, {560, 160}})
        .button.Object()
        .Add<GroupAlpha>();
}
} // namespace Pourwell::Team
