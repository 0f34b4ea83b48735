/*
 * Builds the parts that the account's message popups share: the framed picture with its text, the
 * common label size and the fading button. Callers keep the returned references to fill in texts
 * and attach events.
 */
#include "account/ui/message_layout.h"

#include "ui/widgets/shared_text_size.h"

namespace Pourwell::Account
{
MessageParts BuildMessage(UiRect& root, const MessageOptions& options)
{
    const Kit::PopupFrame frame = Kit::Popup(root, {.title = options.title,
                                                    .size = {900, 1020},
                                                    .hasCloseButton = options.hasCloseButton,
                                                    .titleTone = options.titleTone});
    // Shares its centre with the icon: 300 against 230 leaves a ring of 35 around it.
    Kit::Picture(frame.card, "Halo", "common/circle", {{0, 140}, {300, 300}}).SetColor(Color::Hex(0x62c4ff, 0.22f));
    Kit::Picture(frame.card, "Icon", options.iconKey, {{0, 140}, {230, 230}});
    return {frame, Kit::Paragraph(frame.card, "Text_Info", options.text, {{0, -160}, {780, 270}}, 40)};
}

void ReadAtOneSize(UiRect& owner, std::vector<Ref<Label>> labels)
{
    // Wrapping has to be on before the sizes are fitted, or a long caption could not use its
    // second line and would shrink the whole group.
    for (const Ref<Label>& label : labels)
        label->SetWrap(true);
    owner.Add<SharedTextSize>().Bind(std::move(labels));
}

Kit::ButtonParts FadingButton(UiRect& parent, std::string name, const Kit::Caption& caption, const Kit::Box& box,
                              Tone tone)
{
    const Kit::ButtonParts parts = Kit::TextButton(parent, std::move(name), caption, box, tone);
    parts.button.Object().GetOrAdd<GroupAlpha>();
    return parts;
}
} // namespace Pourwell::Account
