#pragma once

#include "base/color.h"
#include "base/event.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"
#include "team/ui/clipboard_edit.h"

namespace Pourwell
{
class Label;
class TextField;
} // namespace Pourwell

namespace Pourwell::Team
{
/// A piece of the edit menu or of the keyboard strip: it takes the presses and drags over it, so that they do not
/// reach the text field beneath, and a click raises Clicked.
class EditMenuItem final : public UiComponent, public IPressHandler, public IDragHandler, public IClickHandler
{
public:
    Event<> Clicked;

    void OnPointerClick(const PointerEvent&) override { Clicked.Raise(); }
};

/// Select all, cut, copy and paste, in a dark bar over a text field's selection.
class EditMenu final : public UiComponent
{
public:
    static constexpr float ItemWidth = 190.0f;
    static constexpr float ItemHeight = 96.0f;
    static constexpr float FontSize = 34.0f;
    static constexpr Color Back{0.13f, 0.14f, 0.18f, 0.96f};

    /// Hidden, gap units above the field, centred.
    static EditMenu& Create(TextField& input, float gap);
    static float ClampX(float center, float menuWidth, float parentWidth);
    /// The middle of the selection in the label's space; false for an empty label.
    static bool TrySelectionX(const TextField& input, int anchor, int focus, float& x);

    /// After any item ran.
    Event<> Used;

    void Show(EditMenuItems items);
    void Hide();
    void PlaceOverSelection();

    void SelectAll();
    void Select(int anchor, int focus);
    void Caret(int position);
    void Copy();
    void Cut();
    void Paste();

private:
    void AddItem(std::string_view key, EditMenuItems item, void (EditMenu::*run)());
    void Layout();

    Ref<TextField> _input;
    std::vector<std::pair<EditMenuItems, Ref<UiRect>>> _items;
    EditMenuItems _shown = EditMenuItems::None;
};
} // namespace Pourwell::Team
