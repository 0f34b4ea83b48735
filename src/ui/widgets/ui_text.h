#pragma once

#include "engine/canvas/label.h"
#include "ui/widgets/ui_base.h"

namespace Pourwell
{
/// Chainable access to the Label on the same object.
class UI_Text final : public UI_Base
{
public:
    Label& GetLabel() const { return Object().GetOrAdd<Label>(); }
    const std::string& Text() const { return GetLabel().Text(); }

    UI_Text& SetText(std::string text);
    UI_Text& SetColor(Color color);
    /// A negative size lets the text take the largest size that fits.
    UI_Text& SetSize(float size);
};
} // namespace Pourwell
