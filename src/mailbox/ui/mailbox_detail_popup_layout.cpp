/*
 * Builds the fixed widgets of the single-mail popup and stores references to them in the popup's
 * fields. The card takes the tags, the scrolling text, the error line, an empty reward row and the
 * corner buttons, while the footer takes claim and delete. No mail is read and no handler is
 * attached here. Several widgets are given the same place on purpose, so showing two of them
 * together makes them overlap.
 */
#include "engine/canvas/label.h"
#include "engine/canvas/layout_groups.h"
#include "engine/canvas/scroll_view.h"
#include "localization/loc_key.h"
#include "mailbox/ui/mailbox_detail_popup.h"
#include "ui/kit/kit.h"

namespace Pourwell::Mailbox
{
namespace
{
/// The smallest share of the ribbon's size that a long title shrinks to before it ends in an ellipsis.
constexpr float SmallestTitleShare = 0.6f;

/// A mail's title is whatever its sender wrote: it stays on the ribbon's one line, however long.
void FitTitleToRibbon(Label& title)
{
    // The size is read before auto-sizing is set, because it serves as the upper bound: a ribbon
    // font of 50 may shrink to 30.
    const float size = title.FontSize();
    title.SetAutoSize(size * SmallestTitleShare, size);
    title.SetWrap(false);
    title.SetOverflow(TextOverflow::Ellipsis);
}
} // namespace

void MailboxDetailPopup::BuildLayout()
{
    const Kit::PopupFrame frame = Kit::Popup(RootRect(), {.size = {920, 1480}});
    _closeButton = frame.closeButton;
    _title = frame.title;
    FitTitleToRibbon(*_title);

    UiRect& expiryGroup = Kit::Node(frame.card, "ExpiryGroup", {{0, -22}, {300, 64}, Anchor::Top});
    _expiryGroup = expiryGroup;
    _expiry = Kit::Tag(expiryGroup, "Expiry", {}, {{16, 0}, {260, 60}}, Tone::Blue);
    Kit::Picture(expiryGroup, "Clock", "common/clock", {{0, 0}, {70, 70}, Anchor::Left});
    const Kit::Box receivedBox{{0, -22}, {300, 64}, Anchor::Top};
    // The tag's outer rect is kept rather than its label, so that hiding it takes the whole tag
    // away and not just the words. It sits in the same box as the expiry group.
    _received =
        Kit::Tag(frame.card, "Received", Kit::Key(LocKey::Common_Claimed), receivedBox, Tone::Grey).GetRect().Parent();

    UiRect& bodyScroll = Kit::Fill(frame.card, "BodyScroll", {.left = 40, .bottom = 180, .right = 40, .top = 110});
    _bodyScroll = bodyScroll;
    ScrollView& scroll = ScrollView::Build(bodyScroll);
    scroll.Content()->Add<ColumnLayout>(StackOptions{.alignment = Anchor::Top, .width = ChildSize::Own});
    // The two height fitters work as a chain: the label grows with its text and the content grows
    // with the label, which gives a long mail something to scroll.
    scroll.Content()->Add<SizeFitter>(Fit::Height);
    _body = Kit::Paragraph(*scroll.Content(), "Body", {}, {{}, {740, 600}}, 44);
    _body->Object().Add<SizeFitter>(Fit::Height);
    _body->SetAlign(TextAlign::Left, TextVerticalAlign::Top);

    _error = Kit::Paragraph(frame.card, "Error", {}, {{0, 170}, {760, 80}, Anchor::Bottom}, 36, ErrorColor);
    UiRect& rewards = Kit::Node(frame.card, "Rewards", {{0, 24}, {760, 140}, Anchor::Bottom});
    rewards.Add<RowLayout>(StackOptions{.spacing = 14});
    _rewards = rewards;

    const Kit::Box left{{-205, 0}, Kit::HalfButton};
    const Kit::Box right{{205, 0}, Kit::HalfButton};
    const auto disabledTwin = [&](std::string name, const char* key, const Kit::Box& box) {
        const Kit::ButtonParts twin = Kit::TextButton(frame.footer, std::move(name), Kit::Key(key), box, Tone::Grey);
        twin.button.SetInteractable(false);
        return Ref<UiRect>(UiRect::Of(twin.button.Object()));
    };
    _claim = Kit::TextButton(frame.footer, "ClaimButton", Kit::Key(LocKey::Common_Claim), right);
    _claimDisabled = disabledTwin("ClaimDisabled", LocKey::Common_Claim, right);
    _delete = Kit::TextButton(frame.footer, "DeleteButton", Kit::Key(LocKey::Mail_Delete), left, Tone::Red);
    _deleteDisabled = disabledTwin("DeleteDisabled", LocKey::Mail_Delete, left);

    // Retry, recover and support share this one corner box.
    const Kit::Box action{{-20, -16}, {240, 84}, Anchor::TopRight};
    _retry = Kit::TextButton(frame.card, "RetryButton", Kit::Key(LocKey::Common_Retry), action, Tone::Blue);
    _recover = Kit::TextButton(frame.card, "RecoverButton", Kit::Key(LocKey::Mail_Recover), action, Tone::Gold);
    _support = Kit::TextButton(frame.card, "SupportButton", Kit::Key(LocKey::Mail_Support), action, Tone::Violet);
}
} // namespace Pourwell::Mailbox
