/*
 * Builds a small menu above a text field and runs select all, cut, copy and paste on that field.
 * Create makes the items once and leaves the menu hidden; Show then picks, relabels and lays out
 * those that apply, and PlaceOverSelection centres the menu over the selection. The commands read
 * the field's text and selection, leave the text rules to ClipboardEdit, and write text and caret
 * back. Place the menu after Show, since placing uses the width that the layout has set.
 */
#include "team/ui/edit_menu.h"

#include "base/strings.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/text_field.h"
#include "engine/system/device.h"
#include "localization/loc.h"
#include "ui/kit/kit.h"

namespace Pourwell::Team
{
namespace
{
constexpr float PadX = 8.0f;
constexpr float PadY = 6.0f;
constexpr float Spacing = 4.0f;
constexpr std::string_view SelectAllKey = "Team_SelectAll";
constexpr std::string_view CutKey = "Team_Cut";
constexpr std::string_view CopyKey = "Team_Copy";
constexpr std::string_view PasteKey = "Team_Paste";

struct ItemKey
{
    EditMenuItems item;
    std::string_view key;
};

// Show looks up the label's key here, so an item missing from this table would keep the text it
// was created with.
constexpr std::array<ItemKey, 4> ItemKeys{{
    {EditMenuItems::SelectAll, SelectAllKey},
    {EditMenuItems::Cut, CutKey},
    {EditMenuItems::Copy, CopyKey},
    {EditMenuItems::Paste, PasteKey},
}};

// Counts code points, the unit of the field's positions, not bytes.
int LengthOf(const TextField& input)
{
    return static_cast<int>(ToCodePoints(input.Text()).size());
}
} // namespace

EditMenu& EditMenu::Create(TextField& input, float gap)
{
    UiRect& rect = input.GetRect().CreateChild("EditMenu");
    // The menu's bottom centre hangs on the field's top centre, so gap is the distance above the
    // field and x is measured from the field's middle.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f}).SetPivot({0.5f, 0.0f});
    rect.SetAnchoredPosition({0.0f, gap});
    rect.Add<Image>(Sprites::Find("common/card_cream")).SetColor(Back);
    EditMenu& menu = rect.Add<EditMenu>();
    menu._input = input;
    menu.AddItem(SelectAllKey, EditMenuItems::SelectAll, &EditMenu::SelectAll);
    menu.AddItem(CutKey, EditMenuItems::Cut, &EditMenu::Cut);
    menu.AddItem(CopyKey, EditMenuItems::Copy, &EditMenu::Copy);
    menu.AddItem(PasteKey, EditMenuItems::Paste, &EditMenu::Paste);
    rect.Object().SetActive(false);
    return menu;
}

void EditMenu::AddItem(std::string_view key, EditMenuItems item, void (EditMenu::*run)())
{
    const std::string label = Loc::Get(std::string(key));
    UiRect& rect = GetRect().CreateChild(label).Place({}, {ItemWidth, ItemHeight});
    rect.Add<Image>().SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    EditMenuItem& button = rect.Add<EditMenuItem>();
    // Used is raised after the command has run, so its listeners find the field already changed.
    button.Clicked.Add(this, [this, run] {
        (this->*run)();
        Used.Raise();
    });
    Label& text = Kit::Text(rect, "Text", label, {{}, {ItemWidth - 12.0f, ItemHeight - 12.0f}}, FontSize);
    text.SetStyle({}).SetColor(Color::White());
    // Otherwise the label could catch the tap meant for the item beneath it.
    text.SetHitTarget(false);
    // The order of adding is the order from left to right.
    _items.emplace_back(item, rect);
}

// Keeps the menu within its parent, with 0 as the parent's middle. A menu of 200 in a parent of
// 300 may move 50 either way, so a centre of 80 becomes 50. A menu as wide as the parent or wider
// stays in the middle.
float EditMenu::ClampX(float center, float menuWidth, float parentWidth)
{
    const float half = (parentWidth - menuWidth) / 2.0f;
    return half <= 0.0f ? 0.0f : std::clamp(center, -half, half);
}

// Gives the middle of the selection, or the caret's place if nothing is selected, in the label's
// coordinates. Without text or laid out glyphs it returns false and x is 0.
bool EditMenu::TrySelectionX(const TextField& input, int anchor, int focus, float& x)
{
    x = 0.0f;
    const std::u32string text = ToCodePoints(input.Text());
    if (text.empty() || input.TextLabel().LaidOut().Glyphs().empty())
        return false;
    const int length = static_cast<int>(text.size());
    // The layout wants UTF-8 byte offsets, while selections count characters: behind one two-byte
    // character, position 1 is byte 2.
    const auto byteOffset = [&](int position) {
        return static_cast<int>(ToUtf8(text.substr(0, static_cast<std::size_t>(position))).size());
    };
    const int start = std::clamp(std::min(anchor, focus), 0, length);
    const int end = std::clamp(std::max(anchor, focus), 0, length);
    const float x0 = input.TextLabel().LaidOut().CaretAt(byteOffset(start)).x;
    const float x1 = start < end ? input.TextLabel().LaidOut().CaretAt(byteOffset(end)).x : x0;
    // Ends at 40 and 100 put the menu at 70.
    x = (x0 + x1) / 2.0f;
    return true;
}

void EditMenu::Show(EditMenuItems items)
{
    for (const auto& [item, rect] : _items)
    {
        if (!rect)
            continue;
        rect->Object().SetActive(Has(items, item));
        // In the player's language of the moment.
        const auto key = std::ranges::find(ItemKeys, item, &ItemKey::item);
        if (const Ref<SceneObject> text = rect->Object().TryFind("Text"); text && key != ItemKeys.end())
            text->Get<Label>()->SetText(Loc::Get(std::string(key->key)));
    }
    Object().SetActive(items != EditMenuItems::None);
    // The same items need no new layout, even after the menu was hidden, because _shown keeps the
    // last set that was not empty.
    if (items != EditMenuItems::None && items != _shown)
    {
        _shown = items;
        Layout();
    }
}

// Expects at least one active item, which Show ensures by skipping an empty set.
void EditMenu::Layout()
{
    float x = PadX;
    for (const auto& [item, rect] : _items)
    {
        if (!rect || !rect->Object().IsActiveSelf())
            continue;
        rect->Place(Anchor::BottomLeft, {x, PadY}, {ItemWidth, ItemHeight});
        x += ItemWidth + Spacing;
    }
    // The loop adds a gap behind the last item too, which is taken off here. Two items give 8 + 4
    // + 8 = 20 plus twice ItemWidth.
    GetRect().SetSizeDelta({x - Spacing + PadX, ItemHeight + 2.0f * PadY});
}

void EditMenu::Hide()
{
    if (Object().IsActiveSelf())
        Object().SetActive(false);
}

void EditMenu::PlaceOverSelection()
{
    float x = 0.0f;
    float labelX = 0.0f;
    if (_input && TrySelectionX(*_input, _input->SelectionAnchor(), _input->SelectionFocus(), labelX))
    {
        const UiRect& label = _input->TextLabel().GetRect();
        // The label may be shifted against the field, so the point goes through screen
        // coordinates. The field's middle is then subtracted, as the menu is anchored there.
        const Vec2 screen = label.LocalToScreen({labelX, 0.0f});
        const UiRect& parent = _input->GetRect();
        const Rect parentRect = parent.LocalRect();
        x = parent.ScreenToLocal(screen).x - (parentRect.x + parentRect.width / 2.0f);
    }
    // With no place for the selection, x is still 0 and the menu sits in the middle.
    GetRect().SetAnchoredX(ClampX(x, GetRect().SizeDelta().x, _input ? _input->GetRect().Width() : 0.0f));
}

// Both ends are clamped singly and not sorted, so a selection made backwards keeps its direction.
void EditMenu::Select(int anchor, int focus)
{
    if (!_input)
        return;
    const int length = LengthOf(*_input);
    _input->Select(std::clamp(anchor, 0, length), std::clamp(focus, 0, length));
}

void EditMenu::SelectAll()
{
    if (_input)
        Select(0, LengthOf(*_input));
}

void EditMenu::Caret(int position)
{
    Select(position, position);
}

void EditMenu::Copy()
{
    if (!_input)
        return;
    // Read before the selection is dropped. The caret goes to its right end, whichever way it was
    // made.
    const ClipboardEdit::Span span =
        ClipboardEdit::Range(_input->Text(), _input->SelectionAnchor(), _input->SelectionFocus());
    if (const std::optional<std::string> copied =
            ClipboardEdit::Copy(_input->Text(), _input->SelectionAnchor(), _input->SelectionFocus()))
        Device::SetClipboard(*copied);
    Caret(span.end);
}

void EditMenu::Cut()
{
    if (!_input)
        return;
    const std::optional<std::string> copied =
        ClipboardEdit::Copy(_input->Text(), _input->SelectionAnchor(), _input->SelectionFocus());
    // With nothing selected, the clipboard and the text stay as they are.
    if (!copied)
        return;
    Device::SetClipboard(*copied);
    const ClipboardEdit::Edited edited =
        ClipboardEdit::Cut(_input->Text(), _input->SelectionAnchor(), _input->SelectionFocus());
    // The text must be set before the caret, which is clamped to the length of the current text.
    _input->SetText(edited.text);
    Caret(edited.caret);
}

void EditMenu::Paste()
{
    if (!_input)
        return;
    // The field keeps to one line.
    const ClipboardEdit::Edited edited =
        ClipboardEdit::Paste(_input->Text(), _input->SelectionAnchor(), _input->SelectionFocus(), Device::Clipboard(),
                             _input->CharacterLimit(), true);
    // Text first here as well: pasting 3 characters behind "ab" puts the caret at 5, which the old
    // text would cut to 2.
    _input->SetText(edited.text);
    Caret(edited.caret);
}
} // namespace Pourwell::Team
