#include "engine/canvas/scroll_view.h"
#include "team/ui/team_info_popup.h"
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

void ConfirmLayout(UiRect& card)
{
    Kit::Paragraph(card, "Message", {}, {{0, -40}, {760, 150}}, 52).SetMarkup(true);
    Kit::Paragraph(card, "Notes", {}, {{0, -200}, {760, 140}}, 38);
}
} // namespace

void TeamInfoPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1640});
    UiRect& info = Kit::Node(frame.card, "Info", {{0, 0}, {880, 420}, Anchor::Top});
    Kit::Picture(info, "Emblem", "", {{10, -30}, {150, 150}, Anchor::TopLeft});
    Kit::Paragraph(info, "Name", {}, {{185, -60}, {640, 80}, Anchor::TopLeft}, 56).SetAlign(TextAlign::Left);
    Kit::Paragraph(info, "Desc", {}, {{185, -140}, {640, 90}, Anchor::TopLeft}, 36).SetAlign(TextAlign::Left);
    Stat(info, "Members", -290);
    Stat(info, "Required", 0);
    Stat(info, "Type", 290);
    Kit::Paragraph(frame.card, "MembersHeader", {}, {{60, -440}, {600, 60}, Anchor::TopLeft}, 42)
        .SetAlign(TextAlign::Left);
    UiRect& scroll = Kit::Fill(frame.card, "Scroll", {.left = 10, .bottom = 20, .right = 10, .top = 490});
    Kit::ScrollList(scroll, 10, {.bottom = 10, .top = 10}).Content()->Object().SetName("Rows");

    Kit::TextButton(frame.footer, "Button_Edit", Kit::Key("Team_Edit"), {{-205, 0}, Kit::HalfButton}, Tone::Blue);
    Kit::TextButton(frame.footer, "Button_Leave", Kit::Key("Common_Leave"), {{205, 0}, Kit::HalfButton}, Tone::Red);
}

void TeamKickPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({900, 900});
    Kit::Picture(frame.card, "Warning", "common/warning", {{0, 140}, {150, 150}});
    ConfirmLayout(frame.card);
    Kit::TextButton(frame.footer, "Button_Cancel", Kit::Key("Common_Cancel"), {{-205, 0}, Kit::HalfButton}, Tone::Blue);
    Kit::TextButton(frame.footer, "Button_Kick", Kit::Key("Team_Kick"), {{205, 0}, Kit::HalfButton}, Tone::Red);
}

void TeamLeavePopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({900, 900});
    Kit::Picture(frame.card, "Emblem", "", {{0, 140}, {150, 150}});
    ConfirmLayout(frame.card);
    Kit::TextButton(frame.footer, "Button_Cancel", Kit::Key("Common_Cancel"), {{-205, 0}, Kit::HalfButton}, Tone::Blue);
    Kit::TextButton(frame.footer, "Button_Leave", Kit::Key("Common_Leave"), {{205, 0}, Kit::HalfButton}, Tone::Red);
}
} // namespace Pourwell::Team
