#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "team/ui/team_info_popup.h"
#include "team/ui/team_member_profile.h"
#include "team/ui/team_row_template.h"
#include "team/ui/team_view_kit.h"
#include "team/ui/team_view_layout.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr float ActionsHeight = 230.0f;

/// Where a question's picture stands on its card, above the words.
constexpr Kit::Box ConfirmPicture{{0, 150}, {150, 150}};

/// The question in the card's middle, and its two lines of notes under it, kept off the card's rim and lip.
void ConfirmLayout(UiRect& card)
{
    Kit::Paragraph(card, "Message", {}, {{0, 0}, {720, 140}}, 52).SetMarkup(true);
    Kit::Paragraph(card, "Notes", {}, {{0, -155}, {700, 120}}, 38);
}
} // namespace

void TeamInfoPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({960, 1640}, ActionsHeight);
    TeamRowTemplate::Add(TeamViewLayout::TeamCard(frame.card), TeamViewKit::RowTemplate, BuildRow);

    // The card's actions stand below it, where the other popups have their buttons.
    UiRect& actions = Kit::Node(frame.card, "Actions",
                                {{0, -ActionsHeight}, {frame.card.SizeDelta().x, ActionsHeight}, Anchor::Bottom});
    Kit::TextButton(actions, "Button_Edit", Kit::Key("Team_Edit"), {{-205, 0}, Kit::HalfButton}, Tone::Blue);
    Kit::TextButton(actions, "Button_Requests", {}, {{0, 0}, Kit::HalfButton}, Tone::Blue)
        .button.Object()
        .SetActive(false);
    Kit::TextButton(actions, "Button_Leave", Kit::Key("Common_Leave"), {{205, 0}, Kit::HalfButton}, Tone::Red)
        .button.Object()
        .Add<GroupAlpha>();
}

void TeamKickPopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({900, 900});
    TeamMemberProfile::AddAvatar(frame.card, {ConfirmPicture.position, {160, 160}});
    ConfirmLayout(frame.card);
    Kit::TextButton(frame.footer, "Button_Cancel", Kit::Key("Common_Cancel"), {{-205, 0}, Kit::HalfButton}, Tone::Blue);
    Kit::TextButton(frame.footer, "Button_Kick", Kit::Key("Team_Kick"), {{205, 0}, Kit::HalfButton}, Tone::Red);
}

void TeamLeavePopup::BuildLayout()
{
    const Kit::PopupFrame frame = BuildFrame({900, 900});
    Kit::Picture(frame.card, "Emblem", "", ConfirmPicture);
    ConfirmLayout(frame.card);
    Kit::TextButton(frame.footer, "Button_Cancel", Kit::Key("Common_Cancel"), {{-205, 0}, Kit::HalfButton}, Tone::Blue);
    Kit::TextButton(frame.footer, "Button_Leave", Kit::Key("Common_Leave"), {{205, 0}, Kit::HalfButton}, Tone::Red)
        .button.Object()
        .Add<GroupAlpha>();
}
} // namespace Pourwell::Team
