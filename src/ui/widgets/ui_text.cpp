/*
 * Passes each setting on to the Label of the same object and returns the widget, so that calls can
 * be chained.
 */
#include "ui/widgets/ui_text.h"

namespace Pourwell
{
UI_Text& UI_Text::SetText(std::string text)
{
    GetLabel().SetText(std::move(text));
    return *this;
}

UI_Text& UI_Text::SetColor(Color color)
{
    GetLabel().SetColor(color);
    return *this;
}

UI_Text& UI_Text::SetSize(float size)
{
    TextFormat format = GetLabel().GetFormat();
    // A size of -1 turns auto size on and leaves fontSize alone; 0 or more is taken as a fixed
    // size.
    format.autoSize = size < 0.0f;
    if (!format.autoSize)
        format.fontSize = size;
    GetLabel().SetFormat(format);
    return *this;
}
} // namespace Pourwell
