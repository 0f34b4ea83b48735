#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"

#include <vector>

namespace Pourwell
{
/// Keeps a set of labels at one size, the largest at which each of them fits, so that no line of the set reads
/// smaller than its neighbours. It fits them again when a text changes, as it does with the language.
class SharedTextSize final : public UiComponent
{
public:
    /// The labels shrink from the first one's full size down to each one's own smallest.
    void Bind(std::vector<Ref<Label>> labels);
    /// The size that they share, once fitted.
    float SharedSize() const { return _sharedSize; }

protected:
    void OnLateUpdate() override;

private:
    /// What the sizes were fitted for: each label's text and box.
    struct Fitted
    {
        std::string text;
        Vec2 size;
        bool operator==(const Fitted&) const = default;
    };

    std::vector<Fitted> Current() const;
    void Fit();

    std::vector<Ref<Label>> _labels;
    std::vector<Fitted> _fitted;
    float _fullSize = 0.0f;
    float _sharedSize = 0.0f;
};
} // namespace Pourwell
