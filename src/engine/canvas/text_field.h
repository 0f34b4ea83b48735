#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/label.h"
#include "engine/canvas/text_editor.h"

namespace Pourwell
{
class Image;

/// One line of text that the player edits, with a caret, a selection and the clipboard. What is typed is never read
/// as markup. Its object needs a graphic that takes hits.
class TextField : public Control, public IDragHandler, public ISelectionHandler
{
public:
    /// Makes a rectangle a whole field: a clipping "TextArea" with a "Placeholder" and a "Text". It adds a HitArea
    /// unless the object has a graphic already.
    static TextField& Build(UiRect& rect, const TextFormat& format, std::string placeholder = {},
                            Insets padding = Insets::Symmetric(24.0f, 8.0f));

    Event<const std::string&> Changed;
    /// Enter was pressed. The field stays focused.
    Event<const std::string&> Submitted;
    Event<> EditingBegan;
    Event<const std::string&> EditingEnded;

    const std::string& Text() const { return _editor.Text(); }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// In UTF-16 units; 0 is no limit.
    int CharacterLimit() const { return _editor.CharacterLimit(); }
    TextField& SetCharacterLimit(int limit);

    bool IsFocused() const { return _focused; }
    /// Selects the field and starts editing.
    void Focus();
    /// Ends editing and keeps the text.
    void Unfocus();

    /// Positions count characters (code points), as the glyphs of TextLabel().LaidOut() do.
    int SelectionAnchor() const { return _editor.Anchor(); }
    int SelectionFocus() const { return _editor.Focus(); }
    void Select(int anchor, int focus);

    UiRect& TextViewport() const { return *_viewport; }
    Label& TextLabel() const { return *_label; }
    Label& Placeholder() const { return *_placeholder; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSelected() override;
    void OnDeselected() override;
    void OnKey(const KeyPressed& key) override;
    void OnText(const std::string& text) override;
    /// Shown at the caret until the input method commits it, when it arrives as text.
    void OnComposition(const std::string& text) override;
    const std::string& Composition() const { return _composition; }
    /// Makes what the input method is still composing part of the text, as a phone's field holds it, so that an
    /// action that reads the text takes what the field shows. The end of the editing does the same.
    void CommitComposition();

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    TextField() : Control(ControlTints::None()) {}
    friend class SceneObject;

    void Edit(const std::function<void()>& change);
    void ApplyKey(const KeyPressed& key);
    int PositionAt(Vec2 screenPoint) const;
    Rect CaretAt(int position) const;
    void Refresh();
    void KeepCaretInView(float caretX);

    /// The text with the composition at the caret, as the label shows it.
    std::string Shown() const;

    TextEditor _editor;
    std::string _composition;
    Ref<UiRect> _viewport;
    Ref<Label> _label;
    Ref<Label> _placeholder;
    Ref<Image> _caret;
    Ref<Image> _highlight;
    float _blinkStart = 0.0f;
    bool _focused = false;
};
} // namespace Pourwell
