/*
 * Works out what an edit menu may offer and what a copy, cut or paste yields, without touching a
 * field or the clipboard. Copy, Cut and Paste first bring the selection into order and bounds with
 * Range, then cut the text as code points and turn it back into UTF-8. Cut and Paste also give the
 * caret for the new text.
 */
#include "team/ui/clipboard_edit.h"

#include "base/strings.h"

#include <algorithm>

namespace Pourwell::Team
{
namespace
{
// Needs 0 <= start <= end <= length, which Range ensures.
std::u32string Between(const std::u32string& text, int start, int end)
{
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::u32string Without(const std::u32string& text, ClipboardEdit::Span span)
{
    return text.substr(0, static_cast<std::size_t>(span.start)) + text.substr(static_cast<std::size_t>(span.end));
}

/// Pasted lines become one, each break a space.
std::string OneLine(std::string_view clip)
{
    // The pair goes first, or one Windows line break would become two spaces.
    std::string text = ReplaceAll(clip, "\r\n", " ");
    std::ranges::replace(text, '\r', ' ');
    std::ranges::replace(text, '\n', ' ');
    return text;
}
} // namespace

EditMenuItems ClipboardEdit::Items(bool hasText, bool hasSelection, bool allSelected, bool hasClipboard)
{
    EditMenuItems items = EditMenuItems::None;
    if (hasText && !allSelected)
        items = items | EditMenuItems::SelectAll;
    if (hasSelection)
        items = items | EditMenuItems::Cut | EditMenuItems::Copy;
    if (hasClipboard)
        items = items | EditMenuItems::Paste;
    return items;
}

// The ends may come in either order and lie outside the text: with 5 characters, anchor 7 and
// focus 2 give 2 to 5.
ClipboardEdit::Span ClipboardEdit::Range(std::string_view text, int anchor, int focus)
{
    const int length = static_cast<int>(ToCodePoints(text).size());
    return {std::clamp(std::min(anchor, focus), 0, length), std::clamp(std::max(anchor, focus), 0, length)};
}

std::optional<std::string> ClipboardEdit::Copy(std::string_view text, int anchor, int focus)
{
    const Span span = Range(text, anchor, focus);
    if (span.start >= span.end)
        return std::nullopt;
    return ToUtf8(Between(ToCodePoints(text), span.start, span.end));
}

ClipboardEdit::Edited ClipboardEdit::Cut(std::string_view text, int anchor, int focus)
{
    // An empty selection gives the text back unchanged.
    const Span span = Range(text, anchor, focus);
    return {ToUtf8(Without(ToCodePoints(text), span)), span.start};
}

ClipboardEdit::Edited ClipboardEdit::Paste(std::string_view text, int anchor, int focus, std::string_view clip,
                                           int characterLimit, bool singleLine)
{
    const Span span = Range(text, anchor, focus);
    std::string inserted = singleLine ? OneLine(clip) : std::string(clip);
    const std::u32string rest = Without(ToCodePoints(text), span);
    // A limit below 1 means no limit.
    if (characterLimit >= 1)
    {
        // The selected text is replaced, so only the rest uses up room. With a limit of 10 and 8
        // units left over, 2 units fit. A rest already over the limit leaves 0.
        const int room = std::max(0, characterLimit - Utf16Length(ToUtf8(rest)));
        if (Utf16Length(inserted) > room)
            inserted = TruncateUtf16(inserted, room);
    }
    // Converted after the shortening, so the caret lands behind what was really inserted.
    const std::u32string insertedPoints = ToCodePoints(inserted);
    const std::u32string result = rest.substr(0, static_cast<std::size_t>(span.start)) + insertedPoints +
                                  rest.substr(static_cast<std::size_t>(span.start));
    return {ToUtf8(result), span.start + static_cast<int>(insertedPoints.size())};
}
} // namespace Pourwell::Team
