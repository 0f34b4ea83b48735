#include "engine/canvas/scroll_view.h"
#include "team/ui/team_detail_popup.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
namespace
{
void Stat(UiRect& parent, std::string name, float x)
{
    UiRect& stat = Kit::Well(parent, std::move(name), {{x, -250}, {250, 130}, Anchor::Top});
    Kit::Paragraph(stat, "Title", {}, {{0, 30}, {230, 50}}, 34);
    Kit::Paragraph(stat, "Value", {}, {{0, -22}, {230, 60}}, 44);
}

void RowsScroll(UiRect& card, Insets insets)
{
    UiRect& scroll = Kit::Fill(card, "Scroll", insets);
    ScrollView& view = Kit::ScrollList(scroll, 10, {.bottom = 10, .top = 10});
    view.Content()->Object().SetName("Rows");
}
} // namespace

void TeamDetailPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1560});
    UiRect& info = Kit::Node(frame.card, "Info", {{0, 0}, {880, 420}, Anchor::Top});
    Kit::Picture(info, "Emblem", "", {{10, -30}, {150, 150}, Anchor::TopLeft});
    Kit::Paragraph(info, "Name", {}, {{185, -60}, {640, 80}, Anchor::TopLeft}, 56).SetAlign(TextAlign::Left);
    Kit::Paragraph(info, "Desc", {}, {{185, -140}, {640, 90}, Anchor::TopLeft}, 36).SetAlign(TextAlign::Left);
    Stat(info, "Members", -290);
    Stat(info, "Required", 0);
    Stat(info, "Type", 290);
    Kit::Paragraph(frame.card, "MembersHeader", {}, {{60, -440}, {600, 60}, Anchor::TopLeft}, 42)
        .SetAlign(TextAlign::Left);
    RowsScroll(frame.card, {.left = 10, .bottom = 20, .right = 10, .top = 490});
    Kit::Tag(frame.card, "Pending", Kit::Key("Team_RequestSent"), {{0, 40}, {520, 70}, Anchor::Bottom}, Tone::Gold);

    Kit::TextButton(frame.footer, "Button_Join", Kit::Key("Team_Join"), {{0, 0}, Kit::WideButton});
    Kit::TextButton(frame.footer, "Button_Cancel", Kit::Key("Team_CancelRequest"), {{0, 0}, {560, 160}}, Tone::Red);
}

void TeamJoinFailedPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1400});
    Kit::Picture(frame.card, "Warning", "common/warning", {{0, -100}, {150, 150}, Anchor::Top});
    Kit::Paragraph(frame.card, "Reason", {}, {{0, -220}, {800, 80}, Anchor::Top}, 52);
    Kit::Paragraph(frame.card, "Sub", {}, {{0, -300}, {800, 60}, Anchor::Top}, 40);
    RowsScroll(frame.card, {.left = 0, .bottom = 20, .right = 0, .top = 360});
    Kit::TextButton(frame.footer, "Button_QuickJoin", Kit::Key("Team_QuickJoin"), {{0, 0}, Kit::WideButton},
                    Tone::Gold);
}
} // namespace Pourwell::Team
