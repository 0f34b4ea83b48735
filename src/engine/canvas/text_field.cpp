/*
 * Turns pointer, key, text and composition events into edits of a TextEditor, and lays out the
 * label, caret and highlight from its state. Edits by the player run through Edit, which redraws
 * and raises Changed only if the text differs afterwards. OnSelected and OnDeselected open and
 * close the editing session, and _focused keeps input out between sessions. An unfinished
 * composition stays outside the editor's text: Shown splices it in for display until it is
 * committed or arrives as typed text.
 */
#include "engine/canvas/text_field.h"

#include "base/strings.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_input.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/system/device.h"

namespace Pourwell
{
namespace
{
constexpr float CaretWidth = 4.0f;
constexpr float BlinkSeconds = 1.0f;
constexpr float PlaceholderAlpha = 0.45f;
constexpr Color HighlightColor = Color::Hex(0x62c4ff, 0.45f);

// Markers start hidden, and Refresh decides when they show. They take no hits, so a press goes to
// the graphic behind them.
Image& AddMarker(UiRect& text, std::string name, Color color)
{
    Image& marker = text.CreateChild(std::move(name)).Add<Image>(color);
    marker.SetHitTarget(false);
    marker.SetEnabled(false);
    return marker;
}
} // namespace

TextField& TextField::Build(UiRect& rect, const TextFormat& format, std::string placeholder, Insets padding)
{
    TextFormat line = format;
    line.wrap = false;
    line.autoSize = false;
    line.markup = false;
    line.overflow = TextOverflow::Spill;

    if (!rect.Object().Get<Graphic>())
        rect.Add<HitArea>();
    TextField& field = rect.Add<TextField>();
    field._viewport = rect.CreateChild("TextArea").Stretch(padding);
    field._viewport->Add<RectClip>();
    field._placeholder = field._viewport->CreateChild("Placeholder").Stretch().Add<Label>(std::move(placeholder), line);
    field._placeholder->SetAlpha(PlaceholderAlpha);

    // The side insets leave room inside the clip for the caret at either end of the text.
    UiRect& text = field._viewport->CreateChild("Text").Stretch(Insets::Symmetric(CaretWidth, 0.0f));
    field._label = text.Add<Label>("", line);
    field._highlight = AddMarker(text, "Selection", HighlightColor);
    field._caret = AddMarker(text, "Caret", format.color);
    return field;
}

void TextField::SetText(std::string_view text)
{
    // A copy, because Text() returns a reference to the string that is about to change.
    const std::string before = Text();
    SetTextWithoutNotify(text);
    if (Text() != before)
        Changed.Raise(std::string(Text()));
}

void TextField::SetTextWithoutNotify(std::string_view text)
{
    _editor.SetText(text);
    _editor.MoveTo(_editor.Length(), false);
    Refresh();
}

TextField& TextField::SetCharacterLimit(int limit)
{
    // Goes through Edit because a lower limit can cut the text, which must raise Changed.
    Edit([&] { _editor.SetCharacterLimit(limit); });
    return *this;
}

void TextField::Focus()
{
    // Select sends OnSelected only when the selection changes. The direct call covers a field that
    // is selected but not focused; otherwise it returns at once because _focused is already set.
    UiInput::Select(Object());
    OnSelected();
}

void TextField::Unfocus()
{
    if (UiInput::Selected() == Ref<SceneObject>(Object()))
        UiInput::Select(nullptr);
    // Does nothing if the deselection above has already ended the editing; needed when the
    // selection is elsewhere while the field is still focused.
    OnDeselected();
}

void TextField::Select(int anchor, int focus)
{
    Edit([&] { _editor.Select(anchor, focus); });
}

void TextField::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    // The press has already selected the field, but a field that was selected while it refused
    // input gets no second notice, so editing is started here.
    OnSelected();
    if (_focused)
        Edit([&] { _editor.MoveTo(PositionAt(event.position), false); });
}

void TextField::OnDrag(const PointerEvent& event)
{
    if (_focused)
        Edit([&] { _editor.MoveTo(PositionAt(event.position), true); });
}

void TextField::OnSelected()
{
    if (_focused || !AcceptsInput())
        return;
    _focused = true;
    Keyboard::SetTextWanted(true);
    Select(_editor.Length(), _editor.Length());
    EditingBegan.Raise();
}

void TextField::OnDeselected()
{
    // Must run while _focused is still set, since the composition is inserted only into a focused
    // field.
    CommitComposition();
    if (!std::exchange(_focused, false))
        return;
    Keyboard::SetTextWanted(false);
    // Refresh dereferences the label, so it is skipped once the label is gone.
    if (_label)
        Refresh();
    EditingEnded.Raise(std::string(Text()));
}

void TextField::OnKey(const KeyPressed& key)
{
    if (!_focused)
        return;
    if (key.key == Key::Enter)
        Submitted.Raise(std::string(Text()));
    else if (key.key == Key::Escape)
        Unfocus();
    else
        Edit([&] { ApplyKey(key); });
}

void TextField::OnText(const std::string& text)
{
    // The arriving text replaces the preview. Words that CommitComposition has already inserted
    // are dropped below, or they would appear twice.
    _composition.clear();
    if (Keyboard::IsRepeatOfTakenComposition(text))
        return;
    if (_focused)
        Edit([&] { _editor.Insert(text); });
}

void TextField::OnComposition(const std::string& text)
{
    if (!_focused || text == _composition)
        return;
    if (!text.empty())
        Keyboard::IsRepeatOfTakenComposition({});
    _composition = text;
    _blinkStart = Time::UnscaledNow();
    Refresh();
}

void TextField::CommitComposition()
{
    if (_composition.empty())
        return;
    // Emptied before the edit, since Edit redraws and Shown would otherwise add the same words
    // again.
    std::string words = std::exchange(_composition, std::string());
    if (_focused)
        Edit([&] { _editor.Insert(words); });
    // Lets OnText recognise these words if the input method still delivers them later.
    Keyboard::TakeComposition(std::move(words));
}

std::string TextField::Shown() const
{
    if (_composition.empty())
        return Text();
    // With the caret at 2 in "abcd" and a composition "x", the label shows "abxcd".
    const std::u32string text = ToCodePoints(Text());
    const auto caret = static_cast<std::size_t>(_editor.Focus());
    return ToUtf8(text.substr(0, caret)) + _composition + ToUtf8(text.substr(caret));
}

void TextField::OnLateUpdate()
{
    // Editing ends here if the field stops accepting input while it is focused. The refresh each
    // frame is what makes the caret blink.
    if (_focused && !AcceptsInput())
        Unfocus();
    if (_focused)
        Refresh();
}

void TextField::OnDisable()
{
    Control::OnDisable();
    Unfocus();
}

void TextField::Edit(const std::function<void()>& change)
{
    const std::string before = Text();
    change();
    // Restarts the blink, so that the caret is visible right after an edit or a move.
    _blinkStart = Time::UnscaledNow();
    Refresh();
    if (Text() != before)
        Changed.Raise(std::string(Text()));
}

void TextField::ApplyKey(const KeyPressed& key)
{
    switch (key.key)
    {
    case Key::Backspace:
        return _editor.Erase(-1);
    case Key::Delete:
        return _editor.Erase(1);
    case Key::Left:
        return _editor.Step(-1, key.shift);
    case Key::Right:
        return _editor.Step(1, key.shift);
    case Key::Home:
        return _editor.MoveTo(0, key.shift);
    case Key::End:
        return _editor.MoveTo(_editor.Length(), key.shift);
    case Key::SelectAll:
        return _editor.Select(0, _editor.Length());
    case Key::Paste:
        return _editor.Insert(Device::Clipboard());
    case Key::Copy:
    case Key::Cut:
        // Without a selection the clipboard keeps its content, and the empty insert of a cut
        // changes nothing.
        if (_editor.HasSelection())
            Device::SetClipboard(_editor.SelectedText());
        if (key.key == Key::Cut)
            _editor.Insert("");
        return;
    case Key::Enter:
    case Key::Escape:
        return;
    }
}

int TextField::PositionAt(Vec2 screenPoint) const
{
    // The layout works in UTF-8 byte offsets and the editor in code points: in "éa", byte offset 2
    // is position 1. CaretAt converts the other way.
    const int offset = _label->LaidOut().OffsetAt(_label->GetRect().ScreenToLocal(screenPoint));
    return CountOf(ToCodePoints(Text().substr(0, static_cast<std::size_t>(offset))));
}

Rect TextField::CaretAt(int position) const
{
    const std::string before = ToUtf8(ToCodePoints(Shown()).substr(0, static_cast<std::size_t>(position)));
    return _label->LaidOut().CaretAt(CountOf(before));
}

void TextField::Refresh()
{
    // The text goes in first, because the caret positions below are measured from the label's
    // layout.
    _label->SetText(Shown());
    _placeholder->SetEnabled(Shown().empty());
    // Shown for the first half of each second: 1.2 seconds after the last edit the phase is 0.2,
    // so the caret is on.
    const bool blinkOn = Repeat(Time::UnscaledNow() - _blinkStart, BlinkSeconds) < BlinkSeconds * 0.5f;
    _caret->SetEnabled(_focused && !_editor.HasSelection() && blinkOn);
    _highlight->SetEnabled(_focused && _editor.HasSelection());
    if (!_focused)
    {
        _label->GetRect().SetAnchoredX(0.0f);
        return;
    }

    // The composition stands before the caret until it is committed.
    const Rect caret = CaretAt(_editor.Focus() + static_cast<int>(ToCodePoints(_composition).size()));
    const float anchorX = CaretAt(_editor.Anchor()).x;
    _caret->GetRect().Place(caret.Center(), {CaretWidth, caret.height});
    // The midpoint and the absolute width serve both directions of selection: a caret at 30 and an
    // anchor at 10 give a centre of 20 and a width of 20.
    _highlight->GetRect().Place({(caret.x + anchorX) * 0.5f, caret.Center().y},
                                {std::abs(caret.x - anchorX), caret.height});
    KeepCaretInView(caret.x);
}

// Starts from the current shift, so the text scrolls no further than needed. Text wider than the
// view is first held so that it leaves no gap at either end, then moved to bring the caret inside.
// With a view of 0 to 100, text of 0 to 250 and no shift yet, a caret at 180 gives a shift of -80
// and appears at 100. Text that fits starts from 0.
void TextField::KeepCaretInView(float caretX)
{
    UiRect& text = _label->GetRect();
    const Rect view = text.LocalRect();
    const Rect written = _label->LaidOut().Bounds();
    float shift = 0.0f;
    if (written.width > view.width)
        shift = Clamp(text.AnchoredPosition().x, view.XMax() - written.XMax(), view.x - written.x);
    text.SetAnchoredX(Clamp(shift, view.x - caretX, view.XMax() - caretX));
}
} // namespace Pourwell
