#include "team/ui/team_send_lives_popup.h"
#include "team/ui/team_view_layout.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
void TeamSendLivesPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1560});
    UiRect& summary = Kit::Well(frame.card, "Summary", {{0, -30}, {840, 250}, Anchor::Top});
    Kit::Picture(summary, "Heart", "common/heart", {{25, 20}, {130, 130}, Anchor::Left});
    Kit::Paragraph(summary, "Header", {}, {{180, 50}, {600, 70}, Anchor::Left}, 46).SetAlign(TextAlign::Left);
    Kit::Progress(summary, "Gauge", {{180, -20}, {560, 50}, Anchor::Left}, Tone::Red);
    Kit::Paragraph(summary, "Reset", {}, {{180, -80}, {600, 50}, Anchor::Left}, 36).SetAlign(TextAlign::Left);
    TeamViewLayout::RowsScroll(frame.card, {.left = 10, .bottom = 100, .right = 10, .top = 310});
    Kit::Paragraph(frame.card, "Footer", {}, {{0, 45}, {800, 60}, Anchor::Bottom}, 36);
    Kit::IconTextButton(frame.footer, "Button_SendAll", "common/heart", Kit::Key("Team_SendAll"), {{0, 0}, {560, 160}});
}
} // namespace Pourwell::Team
