#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pourwell::Team
{
/// Which items the edit menu offers.
enum class EditMenuItems
{
    None = 0,
    SelectAll = 1,
    Cut = 2,
    Copy = 4,
    Paste = 8,
};

constexpr EditMenuItems operator|(EditMenuItems left, EditMenuItems right)
{
    return static_cast<EditMenuItems>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool Has(EditMenuItems items, EditMenuItems item)
{
    return (static_cast<int>(items) & static_cast<int>(item)) != 0;
}

/// The text rules of select all, cut, copy and paste. Positions count characters (code points), as the text field's
/// do; the character limit counts UTF-16 units, as the field's does.
namespace ClipboardEdit
{
EditMenuItems Items(bool hasText, bool hasSelection, bool allSelected, bool hasClipboard);

struct Span
{
    int start = 0;
    int end = 0;
};
Span Range(std::string_view text, int anchor, int focus);
/// None for an empty selection.
std::optional<std::string> Copy(std::string_view text, int anchor, int focus);

struct Edited
{
    std::string text;
    int caret = 0;
};
Edited Cut(std::string_view text, int anchor, int focus);
/// A clip longer than the room under the limit is shortened, never refused, and never inside a character.
Edited Paste(std::string_view text, int anchor, int focus, std::string_view clip, int characterLimit, bool singleLine);
} // namespace ClipboardEdit
} // namespace Pourwell::Team
