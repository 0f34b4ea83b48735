/*
 * Edits a UTF-8 text whose positions count code points, so a slice converts to UTF-32 and back.
 * Insert does the replacing, and Erase is an Insert of nothing over a selection. Whatever changes
 * the text then passes the selection through Select, which clamps both ends to the new length.
 */
#include "engine/canvas/text_editor.h"

#include "base/numbers.h"
#include "base/strings.h"

namespace Pourwell
{
namespace
{
std::string ToSingleLine(std::string_view text)
{
    std::u32string line;
    // Pairs are replaced first, so that "a\r\nb" gets one space and not two.
    for (const char32_t character : ToCodePoints(ReplaceAll(text, "\r\n", " ")))
    {
        if (character == U'\r' || character == U'\n' || character == U'\t')
            line += U' ';
        else if (!IsControl(character))
            line += character;
    }
    return ToUtf8(line);
}

std::string Slice(std::string_view text, int start, int end)
{
    return ToUtf8(ToCodePoints(text).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}
} // namespace

int TextEditor::Length() const
{
    return CountOf(ToCodePoints(_text));
}

void TextEditor::SetText(std::string_view text)
{
    _text = _characterLimit > 0 ? TruncateUtf16(text, _characterLimit) : std::string(text);
    Select(_anchor, _focus);
}

void TextEditor::SetCharacterLimit(int limit)
{
    _characterLimit = limit;
    SetText(_text);
}

int TextEditor::SelectionStart() const
{
    return std::min(_anchor, _focus);
}

int TextEditor::SelectionEnd() const
{
    return std::max(_anchor, _focus);
}

std::string TextEditor::SelectedText() const
{
    return Slice(_text, SelectionStart(), SelectionEnd());
}

void TextEditor::Select(int anchor, int focus)
{
    _anchor = Clamp(anchor, 0, Length());
    _focus = Clamp(focus, 0, Length());
}

void TextEditor::MoveTo(int position, bool extend)
{
    Select(extend ? _anchor : position, position);
}

void TextEditor::Step(int direction, bool extend)
{
    // Without extending, a selection from 2 to 5 collapses to 2 or 5 instead of moving one step
    // beyond.
    if (HasSelection() && !extend)
        MoveTo(direction < 0 ? SelectionStart() : SelectionEnd(), false);
    else
        MoveTo(_focus + direction, extend);
}

void TextEditor::Insert(std::string_view text)
{
    const std::string before = Slice(_text, 0, SelectionStart());
    const std::string after = Slice(_text, SelectionEnd(), Length());
    std::string inserted = ToSingleLine(text);
    // The limit counts UTF-16 units, not positions: with a limit of 10, 4 units before and 3
    // after, 3 more fit.
    if (_characterLimit > 0)
        inserted = TruncateUtf16(inserted, std::max(0, _characterLimit - Utf16Length(before) - Utf16Length(after)));
    _text = before + inserted + after;
    MoveTo(CountOf(ToCodePoints(before + inserted)), false);
}

void TextEditor::Erase(int direction)
{
    // At an end of the text the step is clamped, so the selection stays empty and nothing is
    // erased.
    if (!HasSelection())
        Step(direction, true);
    Insert("");
}
} // namespace Pourwell
