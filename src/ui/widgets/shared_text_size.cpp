/*
 * Fits a group of labels to one common font size. Each late update compares the labels' texts and
 * boxes with those of the last fit, and a difference starts a new one: labels with text are first
 * measured one by one, then the smallest result is applied to the whole group.
 */
#include "ui/widgets/shared_text_size.h"

namespace Pourwell
{
void SharedTextSize::Bind(std::vector<Ref<Label>> labels)
{
    _labels = std::move(labels);
    _fitted.clear();
    // With no labels, or a null first one, the full size is 0.
    _fullSize = _labels.empty() || !_labels.front() ? 0.0f : _labels.front()->FontSize();
    _sharedSize = _fullSize;
    Fit();
}

void SharedTextSize::OnLateUpdate()
{
    Fit();
}

std::vector<SharedTextSize::Fitted> SharedTextSize::Current() const
{
    std::vector<Fitted> current;
    current.reserve(_labels.size());
    for (const Ref<Label>& label : _labels)
        current.push_back(label ? Fitted{label->Text(), label->GetRect().Size()} : Fitted{});
    return current;
}

void SharedTextSize::Fit()
{
    std::vector<Fitted> current = Current();
    if (current == _fitted)
        return;
    // Holds texts and boxes but no font sizes, so the sizes set below do not count as a change on
    // the next frame.
    _fitted = std::move(current);
    // Each label first finds its own largest size; the smallest of those is the one at which all of them fit.
    float shared = _fullSize;
    for (const Ref<Label>& label : _labels)
    {
        // An empty text must not pull the shared size down, yet it takes that size below.
        if (!label || label->Text().empty())
            continue;
        label->SetAutoSize(label->GetFormat().minFontSize, _fullSize);
        shared = std::min(shared, label->LaidOut().FontSize());
    }
    for (const Ref<Label>& label : _labels)
    {
        if (label)
            label->SetAutoSize(label->GetFormat().minFontSize, shared);
    }
    _sharedSize = shared;
}
} // namespace Pourwell
