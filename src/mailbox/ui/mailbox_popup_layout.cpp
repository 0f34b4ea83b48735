/*
 * Builds the widgets of the mailbox popup and keeps in members those that change with its state.
 * Nothing is hidden here, although some widgets share a place, such as the spinner and the empty
 * note in the middle of the list. Which of them shows is left to the popup's other methods.
 */
#include "engine/animation/ui_rig.h"
#include "engine/canvas/scroll_view.h"
#include "localization/loc_key.h"
#include "mailbox/ui/mailbox_otter_view.h"
#include "mailbox/ui/mailbox_popup.h"
#include "ui/kit/kit.h"

namespace Pourwell::Mailbox
{
namespace
{
// The otter's node is given no size, so the rig is sized by scale alone: art 1000 units wide shows
// 300 wide.
constexpr float OtterScale = 0.3f;
constexpr Vec2 PopupSize{980, 1540};
/// Below the lobby's top bar, so that the gold counter that a claim's coins fly to stays in sight.
constexpr float PopupDrop = 70.0f;
} // namespace

void MailboxPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.title = Kit::Key(LocKey::Mail_Title), .size = PopupSize});
    // Offsets count upwards, so the drop is negated to move the popup down.
    frame.body.SetAnchoredY(-PopupDrop);
    _title = frame.title;
    _closeButton = frame.closeButton;
    _unreceivedCount =
        Kit::Badge(frame.body, "UnreceivedCount", "0", {{-150, -10}, {86, 86}, Anchor::TopRight}, Tone::Red);

    UiRect& header = Kit::Node(frame.card, "Header", {{0, 0}, {880, 180}, Anchor::Top});
    UiRect& otter = Kit::Node(header, "Otter", {{110, 14}, {}, Anchor::BottomLeft});
    otter.Object().SetLocalScale(OtterScale);
    otter.Add<MailboxOtterView>(otter.Add<UiRig>("otter_items"));
    Kit::Paragraph(header, "ExpireNote", Kit::Key(LocKey::Mail_ExpireNote), {{90, 0}, {620, 130}}, 42);

    // The strip starts 180 below the top of the card, where the header ends. The list starts at
    // the same height, so the strip shares the list's first 70 units.
    UiRect& error = Kit::Well(frame.card, "Error", {{0, -180}, {820, 70}, Anchor::Top});
    _error = error;
    _errorText = Kit::Paragraph(error, "Text", {}, {{20, 0}, {700, 64}}, 36);
    _pending = Kit::Picture(error, "Pending", "common/cloud", {{-14, 0}, {60, 60}, Anchor::Right}).GetRect();

    UiRect& list = Kit::Fill(frame.card, "ListScroll", {.left = 20, .bottom = 20, .right = 20, .top = 180});
    _listScroll = list;
    _content = Kit::ScrollList(list, 18, {.bottom = 10, .top = 10}).Content();
    _loading = Kit::Spinner(list, {0, 0}).GetRect();
    _empty = Kit::Paragraph(list, "Empty", Kit::Key(LocKey::Mail_Empty), {{0, 0}, {700, 120}}, 50).GetRect();

    // Two half buttons, their centres 410 apart. Retry, recover and support share the left place
    // and both claim-all buttons the right one, so only one of each group can be shown at a time.
    const Kit::Box left{{-205, 0}, Kit::HalfButton};
    const Kit::Box right{{205, 0}, Kit::HalfButton};
    _claimAll = Kit::TextButton(frame.footer, "ClaimAllButton", Kit::Key(LocKey::Common_ClaimAll), right);
    _claimAllDisabled = UiRect::Of(
        Kit::TextButton(frame.footer, "ClaimAllDisabled", Kit::Key(LocKey::Common_ClaimAll), right, Tone::Grey)
            .button.Object());
    // The grey twin takes the place of the real button when there is nothing to claim, so it must
    // not react to a press.
    _claimAllDisabled->Object().Get<UI_Button>()->SetInteractable(false);
    _retry = Kit::IconTextButton(frame.footer, "RetryButton", "common/glyph_retry", Kit::Key(LocKey::Common_Retry),
                                 left, Tone::Blue);
    _recover = Kit::TextButton(frame.footer, "RecoverButton", Kit::Key(LocKey::Mail_Recover), left, Tone::Gold);
    _support = Kit::TextButton(frame.footer, "SupportButton", Kit::Key(LocKey::Mail_Support), left, Tone::Violet);
}
} // namespace Pourwell::Mailbox
