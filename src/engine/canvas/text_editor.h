#pragma once

#include <string>
#include <string_view>

namespace Pourwell
{
/// A text with a selection, and the edits that a text field makes to it. Positions count characters (code points).
class TextEditor
{
public:
    const std::string& Text() const { return _text; }
    int Length() const;
    /// Cuts the text to the limit and keeps the selection inside it.
    void SetText(std::string_view text);

    /// In UTF-16 units; 0 is no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    /// The selection runs from the anchor to the focus, where the caret is.
    int Anchor() const { return _anchor; }
    int Focus() const { return _focus; }
    int SelectionStart() const;
    int SelectionEnd() const;
    bool HasSelection() const { return _anchor != _focus; }
    std::string SelectedText() const;
    void Select(int anchor, int focus);
    /// Moves the caret; when extending, the anchor stays behind.
    void MoveTo(int position, bool extend);
    /// One character to the left (-1) or right (1), or to that end of the selection.
    void Step(int direction, bool extend);

    /// Replaces the selection with as much of the text as fits. Line breaks become spaces, and other control
    /// characters are dropped.
    void Insert(std::string_view text);
    /// Removes the selection, or without one the character before (-1) or after (1) the caret.
    void Erase(int direction);

private:
    std::string _text;
    int _anchor = 0;
    int _focus = 0;
    int _characterLimit = 0;
};
} // namespace Pourwell
