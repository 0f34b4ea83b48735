#include "account/ui/message_layout.h"

namespace Pourwell::Account
{
MessageParts BuildMessage(UiRect& root, const MessageOptions& options)
{
    const Kit::PopupFrame frame = Kit::Popup(root, {.title = options.title,
                                                    .size = {900, 1020},
                                                    .hasCloseButton = options.hasCloseButton,
                                                    .titleTone = options.titleTone});
    Kit::Picture(frame.card, "Halo", "common/circle", {{0, 140}, {300, 300}}).SetColor(Color::Hex(0x62c4ff, 0.22f));
    Kit::Picture(frame.card, "Icon", options.iconKey, {{0, 140}, {230, 230}});
    return {frame, Kit::Paragraph(frame.card, "Text_Info", options.text, {{0, -160}, {780, 270}}, 40)};
}

LabelsAtOneSize::LabelsAtOneSize(std::vector<Ref<Label>> labels) : _labels(std::move(labels))
{
    if (_labels.empty())
        return;
    _smallest = _labels.front()->GetFormat().minFontSize;
    _largest = _labels.front()->FontSize();
    for (const Ref<Label>& label : _labels)
        label->SetWrap(true);
}

void LabelsAtOneSize::Fit() const
{
    if (!std::ranges::all_of(_labels, [](const Ref<Label>& label) { return static_cast<bool>(label); }))
        return;
    float size = _largest;
    for (const Ref<Label>& label : _labels)
    {
        label->SetAutoSize(_smallest, _largest);
        size = std::min(size, label->LaidOut().FontSize());
    }
    // A text that changes before the next fit still shrinks into its button.
    for (const Ref<Label>& label : _labels)
        label->SetAutoSize(_smallest, size);
}

Kit::ButtonParts FadingButton(UiRect& parent, std::string name, const Kit::Caption& caption, const Kit::Box& box,
                              Tone tone)
{
    const Kit::ButtonParts parts = Kit::TextButton(parent, std::move(name), caption, box, tone);
    parts.button.Object().GetOrAdd<GroupAlpha>();
    return parts;
}
} // namespace Pourwell::Account
