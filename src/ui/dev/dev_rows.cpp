#include "ui/dev/dev_rows.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_groups.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/ui_layout.h"
#include "ui/kit/kit.h"

#include <numeric>

namespace Pourwell
{
namespace
{
constexpr float NameWidth = 340.0f;
constexpr float RowPadding = 24.0f;
constexpr float TextSize = 36.0f;
constexpr float SubtitleSize = 28.0f;
constexpr Color SubtitleColor{0.78f, 0.84f, 0.95f, 1.0f};
/// A field's hint follows its name, and may take two lines over the field.
constexpr float FieldSubtitleGap = 28.0f;
constexpr float FieldSubtitleTop = -6.0f;
constexpr float FieldSubtitleHeight = 72.0f;
constexpr float FieldWellWidth = 430.0f;
constexpr float FieldApplyWidth = 180.0f;
/// A text field has no steps, so its well reaches to the apply button.
constexpr float TextFieldWellWidth = DevRowWidth - 2 * RowPadding - FieldApplyWidth - 16.0f;
constexpr float UnusableSwitchAlpha = 0.5f;

/// A row's slab, which the page's column lays out at its preferred height.
UiRect& RowSlab(UiRect& parent, std::string name, float height, Tone tone = Tone::Blue)
{
    UiRect& row = Kit::Panel(parent, std::move(name), {{}, {DevRowWidth, height}}, tone);
    row.Add<LayoutElement>(Vec2{DevRowWidth, height});
    return row;
}

/// Gives a row another height, which the page's column then lays out.
void SetRowHeight(UiRect& row, float height)
{
    if (Ref<LayoutElement> layout = row.Object().Get<LayoutElement>())
        layout->SetPreferredHeight(height);
    row.SetSizeDelta({row.Size().x, height});
}

Label& LeftText(UiRect& parent, std::string name, const Kit::Box& box, float size)
{
    Label& label = Kit::Text(parent, std::move(name), {}, box, size);
    label.SetAlign(TextAlign::Left).SetMarkup(false);
    return label;
}

/// What a number field keeps of a text: a minus sign at its start and the digits, with how many of the characters
/// before the caret it dropped.
std::pair<std::string, int> KeepIntegerInput(const std::string& text, int caret)
{
    constexpr unsigned ContinuationMask = 0xC0;
    constexpr unsigned Continuation = 0x80;
    std::string kept;
    int character = -1;
    int droppedBeforeCaret = 0;
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        const char byte = text[index];
        const bool startsCharacter = (static_cast<unsigned char>(byte) & ContinuationMask) != Continuation;
        if (startsCharacter)
            ++character;
        const bool digit = byte >= '0' && byte <= '9';
        const bool leadingMinus = byte == '-' && index == 0;
        if (digit || leadingMinus)
            kept += byte;
        else if (startsCharacter && character < caret)
            ++droppedBeforeCaret;
    }
    return {kept, droppedBeforeCaret};
}

/// A row's slab shows its face within the panel art's rim above and its dark lip and shadow below, which a slab
/// shorter than the art's borders squeezes alike.
constexpr float SlabRimAbove = 9.0f;
constexpr float SlabLipBelow = 36.0f;
constexpr float SlabArtBorders = 228.0f;

Insets SlabFace(float height)
{
    const float squeeze = std::min(1.0f, height / SlabArtBorders);
    return {0.0f, SlabLipBelow * squeeze, 0.0f, SlabRimAbove * squeeze};
}

/// The least height of a slab whose face holds that much.
float SlabHeightHolding(float faceHeight)
{
    constexpr float Rims = SlabRimAbove + SlabLipBelow;
    const float squeezed = faceHeight * SlabArtBorders / (SlabArtBorders - Rims);
    return squeezed < SlabArtBorders ? squeezed : faceHeight + Rims;
}

void ShowSubtitle(Label* subtitle, const std::string& text)
{
    if (!subtitle)
        return;
    subtitle->SetText(text);
    subtitle->Object().SetActive(!text.empty());
}
} // namespace

DevRowSection& DevRowSection::Build(UiRect& parent)
{
    UiRect& row = Kit::Node(parent, "Section", {{}, {DevRowWidth, 88}});
    row.Add<LayoutElement>(Vec2{DevRowWidth, 88});
    auto& section = row.Add<DevRowSection>();
    section._titleText = Kit::Text(
        row, "Title", {}, {{RowPadding, -8}, {DevRowWidth - 2 * RowPadding, 64}, Anchor::Left}, 44, Tone::Gold);
    section._titleText->SetAlign(TextAlign::Left).SetMarkup(false);
    return section;
}

void DevRowSection::Set(const std::string& title)
{
    if (_titleText)
        _titleText->SetText(title);
}

DevRowLabel& DevRowLabel::Build(UiRect& parent)
{
    UiRect& row = RowSlab(parent, "Label", 96);
    auto& label = row.Add<DevRowLabel>();
    label._layout = row.Object().Get<LayoutElement>();
    // The name and the value stand on the slab's face, so that a value of many lines keeps off its lip.
    label._face = Kit::Fill(row, "Face", SlabFace(row.Size().y));
    label._nameText = LeftText(*label._face, "Name", {}, TextSize);
    label._nameText->SetWrap(true);
    label._nameText->GetRect()
        .SetAnchors({0, 0}, {0, 1})
        .SetOffsets({RowPadding, HeightMargin / 2}, {RowPadding + NameWidth, -HeightMargin / 2});
    UiRect& value = Kit::Node(*label._face, "Value", {});
    value.SetAnchors({0, 0}, {1, 1})
        .SetOffsets({NameWidth + 2 * RowPadding, HeightMargin / 2}, {-RowPadding, -HeightMargin / 2});
    label._valueText = value.Add<Pourwell::Label>(
        std::string(), TextFormat{.fontSize = TextSize, .wrap = true, .align = TextAlign::Left, .markup = false});
    return label;
}

void DevRowLabel::Set(const std::string& name, const std::string& value, std::function<std::string()> read)
{
    if (_layout && _minimumHeight <= 0.0f)
        _minimumHeight = _layout->PreferredHeight().value_or(GetRect().Size().y);
    if (_nameText)
        _nameText->SetText(name);
    _value = value;
    _read = std::move(read);
    Refresh();
}

void DevRowLabel::Refresh()
{
    if (_read)
    {
        if (std::string read = _read(); !read.empty() || _value.empty())
            _value = std::move(read);
    }
    if (_valueText)
        _valueText->SetText(_value);
    RefreshHeight();
}

void DevRowLabel::RefreshHeight()
{
    if (!_valueText || !_layout)
        return;
    // Before its first layout the value has the width that the row's fixed width leaves it.
    const float laidOut = _valueText->GetRect().Size().x;
    _laidOutWidth = laidOut;
    const float width = laidOut > 0.0f ? laidOut : DevRowWidth - NameWidth - 3 * RowPadding;
    // A name too long for its column takes a second line, as a long value does.
    const float nameHeight = _nameText ? _nameText->Measure(_nameText->Text(), NameWidth).y : 0.0f;
    const float textHeight = std::max(_valueText->Measure(_value, width).y, nameHeight);
    const float needed = SlabHeightHolding(textHeight + HeightMargin);
    const float target = std::max(needed, _minimumHeight);
    if (std::abs(target - _layout->PreferredHeight().value_or(0.0f)) <= 0.01f)
        return;
    _layout->SetPreferredHeight(target);
    // The page's column keeps each row's own size.
    GetRect().SetSizeDelta({GetRect().Size().x, target});
    if (_face)
        _face->Stretch(SlabFace(target));
}

void DevRowLabel::OnLateUpdate()
{
    if (_valueText && _valueText->GetRect().Size().x != _laidOutWidth)
        RefreshHeight();
}

namespace
{
constexpr float ButtonGap = 12.0f;
constexpr float ButtonRowRoom = DevRowWidth - 2 * RowPadding;
/// Fewer buttons take more room each, up to this.
constexpr float WidestButton = 440.0f;
constexpr float ButtonHeight = 110.0f;
constexpr float ButtonMargin = 20.0f;
/// A subtitle takes a line above the buttons, both on the slab's face; without one the buttons stand in the middle of
/// their slab.
constexpr float SubtitleRoom = 40.0f;
constexpr float SubtitleHeight = 44.0f;
/// A subtitle too long for one line at its size takes a second one.
constexpr float SubtitleSecondLine = 36.0f;
/// Under a subtitle the buttons keep this far above the slab's lip, and the subtitle this far below its rim.
constexpr float FaceButtonMargin = 10.0f;
constexpr float FaceSubtitleMargin = 8.0f;
constexpr float ButtonRowHeight = ButtonHeight + 2 * ButtonMargin;
constexpr float ButtonLabelSize = 32.0f;
constexpr float ButtonLabelMinSize = 18.0f;
/// Keeps a label that just fits from shrinking by a rounding.
constexpr float ButtonLabelSlack = 4.0f;

/// The buttons' widths, from the widths that their labels need at full size: equal shares while every label fits its
/// share. A label that would shrink there takes the room it needs and the others share what is left; where even that
/// is too little, each takes its part of the row in proportion, so that the labels shrink alike.
std::vector<float> ShareButtonRoom(const std::vector<float>& needs)
{
    const float gaps = static_cast<float>(needs.size() - 1) * ButtonGap;
    const float room = ButtonRowRoom - gaps;
    const float needed = std::accumulate(needs.begin(), needs.end(), 0.0f);
    std::vector<float> widths(needs.size());
    if (needed >= room)
    {
        for (std::size_t slot = 0; slot < needs.size(); ++slot)
            widths[slot] = room * needs[slot] / needed;
        return widths;
    }
    std::vector<bool> takesItsNeed(needs.size(), false);
    float share = 0.0f;
    for (bool settled = false; !settled;)
    {
        float left = room;
        int sharing = 0;
        for (std::size_t slot = 0; slot < needs.size(); ++slot)
        {
            if (takesItsNeed[slot])
                left -= needs[slot];
            else
                ++sharing;
        }
        share = sharing > 0 ? std::min(WidestButton, left / static_cast<float>(sharing)) : 0.0f;
        settled = true;
        for (std::size_t slot = 0; slot < needs.size(); ++slot)
        {
            if (!takesItsNeed[slot] && needs[slot] > share)
            {
                takesItsNeed[slot] = true;
                settled = false;
            }
        }
    }
    for (std::size_t slot = 0; slot < needs.size(); ++slot)
        widths[slot] = takesItsNeed[slot] ? needs[slot] : share;
    return widths;
}
} // namespace

DevRowButton& DevRowButton::Build(UiRect& parent)
{
    UiRect& row = RowSlab(parent, "Buttons", ButtonRowHeight + SubtitleRoom);
    auto& buttons = row.Add<DevRowButton>();
    buttons._subtitleText =
        LeftText(row, "Subtitle", {{RowPadding, -12}, {ButtonRowRoom, SubtitleHeight}, Anchor::TopLeft}, SubtitleSize);
    buttons._subtitleText->SetWrap(true).SetColor(SubtitleColor);
    return buttons;
}

void DevRowButton::BuildButtons(int count, float bottom)
{
    for (const Ref<UI_Button>& button : std::exchange(_buttons, {}))
        button->Object().Destroy();
    _buttonTexts.clear();
    if (count <= 0)
        return;
    // The buttons share the row's width.
    const float width = std::min(WidestButton, (ButtonRowRoom - (count - 1) * ButtonGap) / count);
    for (int slot = 0; slot < count; ++slot)
    {
        const Kit::Box box{
            {RowPadding + slot * (width + ButtonGap), bottom}, {width, ButtonHeight}, Anchor::BottomLeft};
        const Kit::ButtonParts parts = Kit::TextButton(GetRect(), Format("Button{0}", slot), {}, box, Tone::Green);
        parts.label->SetAutoSize(ButtonLabelMinSize, ButtonLabelSize).SetMarkup(false);
        _buttons.emplace_back(parts.button);
        _buttonTexts.push_back(parts.label);
    }
}

void DevRowButton::Set(const std::string& subtitle, const std::vector<DevButtonItem>& items, bool interactable)
{
    ShowSubtitle(_subtitleText.Get(), subtitle);
    const int count = static_cast<int>(std::min<std::size_t>(items.size(), Slots));
    if (subtitle.empty())
    {
        SetRowHeight(GetRect(), ButtonRowHeight);
        BuildButtons(count, ButtonMargin);
    }
    else
        BuildButtons(count, PlaceUnderSubtitle(subtitle));
    for (std::size_t slot = 0; slot < _buttons.size(); ++slot)
    {
        UI_Button& button = *_buttons[slot];
        button.ClearEvents().SetInteractable(interactable);
        // A button that does nothing now says so, as the game's own greyed buttons do.
        Kit::SetTone(button, interactable ? Tone::Green : Tone::Grey);
        if (_buttonTexts[slot])
            _buttonTexts[slot]->SetText(items[slot].first);
        if (items[slot].second)
            button.AddEvent(items[slot].second);
    }
    ArrangeButtons();
}

float DevRowButton::PlaceUnderSubtitle(const std::string& subtitle)
{
    const bool secondLine = _subtitleText && _subtitleText->Measure(subtitle).x > ButtonRowRoom;
    const float subtitleHeight = secondLine ? SubtitleHeight + SubtitleSecondLine : SubtitleHeight;
    const float height = SlabHeightHolding(FaceSubtitleMargin + subtitleHeight + ButtonHeight + FaceButtonMargin);
    SetRowHeight(GetRect(), height);
    const Insets face = SlabFace(height);
    if (_subtitleText)
        _subtitleText->GetRect().Place(Anchor::TopLeft, {RowPadding, -face.top - FaceSubtitleMargin},
                                       {ButtonRowRoom, subtitleHeight});
    return face.bottom + FaceButtonMargin;
}

void DevRowButton::ArrangeButtons()
{
    if (_buttons.empty())
        return;
    // A label stands inside its button's rim, which is as wide on every button of the row.
    const Label* first = _buttonTexts.front().Get();
    const float rim = first ? _buttons.front()->GetRect().Width() - first->GetRect().Width() : 0.0f;
    std::vector<float> needs;
    for (const Ref<Label>& label : _buttonTexts)
    {
        const float text = label ? label->Measure(label->Text()).x * ButtonLabelSize / label->FontSize() : 0.0f;
        needs.push_back(text + ButtonLabelSlack + rim);
    }
    const std::vector<float> widths = ShareButtonRoom(needs);
    float x = RowPadding;
    for (std::size_t slot = 0; slot < _buttons.size(); ++slot)
    {
        UiRect& button = _buttons[slot]->GetRect();
        button.SetWidth(widths[slot]);
        button.SetAnchoredX(button.AnchoredPosition().x + x - button.OffsetMin().x);
        if (_buttonTexts[slot])
            _buttonTexts[slot]->GetRect().SetWidth(widths[slot] - rim);
        x += widths[slot] + ButtonGap;
    }
}

namespace
{
constexpr float ToggleRowHeight = 120.0f;
} // namespace

DevRowToggle& DevRowToggle::Build(UiRect& parent)
{
    UiRect& row = RowSlab(parent, "Toggle", ToggleRowHeight);
    auto& toggle = row.Add<DevRowToggle>();
    // The texts and the switch stand on the slab's face, so that the subtitle keeps off its lip.
    const Insets face = SlabFace(ToggleRowHeight);
    UiRect& texts = Kit::Fill(row, "Face", face);
    toggle._nameText = LeftText(texts, "Name", {{RowPadding, 18}, {560, 56}, Anchor::Left}, TextSize);
    toggle._subtitleText = LeftText(texts, "Subtitle", {{RowPadding, -26}, {560, 40}, Anchor::Left}, SubtitleSize);
    toggle._subtitleText->SetColor(SubtitleColor);
    const float faceMiddle = (face.bottom - face.top) / 2;
    UiRect& switchRect = Kit::Node(row, "Switch", {{-RowPadding, faceMiddle}, {220, 90}, Anchor::Right});
    toggle._stateGraphic = Kit::Capsule(switchRect, "State", Kit::ToneSprite("button", Tone::Grey), {{}, {220, 90}});
    toggle._stateText = Kit::Text(switchRect, "StateText", {}, {{}, {200, 70}}, 40);
    toggle._toggleButton = Kit::MakeButton(switchRect);
    return toggle;
}

void DevRowToggle::Set(const std::string& name, const std::string& subtitle, std::function<bool()> read,
                       std::function<void(bool)> write, bool interactable)
{
    // As a field's row does, so that the switches of one page can be told apart.
    Object().SetName(name.empty() ? std::string("Toggle") : name);
    if (_nameText)
        _nameText->SetText(name);
    ShowSubtitle(_subtitleText.Get(), subtitle);
    _read = std::move(read);
    _write = std::move(write);
    if (_toggleButton)
    {
        _toggleButton->ClearEvents().SetInteractable(interactable);
        if (interactable)
            _toggleButton->SetEvent(this, &DevRowToggle::Toggle);
        // A switch that cannot be used here still shows its state, faded as a greyed button is.
        _toggleButton->Object().GetOrAdd<GroupAlpha>().SetAlpha(interactable ? 1.0f : UnusableSwitchAlpha);
    }
    Refresh();
}

bool DevRowToggle::IsOn() const
{
    return _read && _read();
}

void DevRowToggle::Refresh()
{
    const bool on = IsOn();
    if (_stateText)
        _stateText->SetText(on ? OnLabel : OffLabel);
    if (_stateGraphic)
        _stateGraphic->SetColor(on ? OnColor : OffColor);
}

void DevRowToggle::Toggle()
{
    const bool next = _read ? !_read() : true;
    if (_write)
        _write(next);
    Refresh();
}

DevRowIntField& DevRowIntField::Build(UiRect& parent)
{
    UiRect& row = RowSlab(parent, "IntField", 200);
    auto& field = row.Add<DevRowIntField>();
    field._nameText = LeftText(row, "Name", {{RowPadding, -14}, {NameWidth + 200, 54}, Anchor::TopLeft}, TextSize);
    field._subtitleText = LeftText(row, "Subtitle", {{}, {0, FieldSubtitleHeight}, Anchor::TopLeft}, SubtitleSize);
    field._subtitleText->SetWrap(true).SetColor(SubtitleColor);

    constexpr float ControlsY = 20.0f;
    UiRect& well =
        Kit::Well(row, "FieldWell", {{RowPadding, ControlsY}, {FieldWellWidth, 100}, Anchor::BottomLeft}, Tone::Cream);
    field._well = well;
    // The field takes its taps on the well.
    well.Object().Get<Image>()->SetHitTarget(true);
    field._dirtyGraphic =
        Kit::Capsule(well, "Dirty", Sprites::Find("common/rounded"), {{8, 0}, {16, 76}, Anchor::Left});
    field._field =
        TextField::Build(well, {.fontSize = 44, .wrap = false, .align = TextAlign::Left, .color = Kit::Cocoa});
    field._decreaseButton =
        Kit::TextButton(row, "DecreaseButton", "-", {{480, ControlsY}, {120, 100}, Anchor::BottomLeft}, Tone::Blue);
    field._increaseButton =
        Kit::TextButton(row, "IncreaseButton", "+", {{616, ControlsY}, {120, 100}, Anchor::BottomLeft}, Tone::Blue);
    field._applyButton = Kit::TextButton(row, "ApplyButton", ApplyLabel,
                                         {{-RowPadding, ControlsY}, {FieldApplyWidth, 100}, Anchor::BottomRight});
    field._field->Changed.Add(&field, [&field](const std::string& text) { field.OnEdited(text); });
    return field;
}

void DevRowIntField::ShowName(const std::string& name, const std::string& subtitle)
{
    // The row goes by its field's name, so that a page of several fields can be told apart.
    Object().SetName(name.empty() ? std::string("IntField") : name);
    if (_nameText)
        _nameText->SetText(name);
    ShowSubtitle(_subtitleText.Get(), subtitle);
    if (_nameText && _subtitleText)
    {
        const float nameWidth = std::min(_nameText->PreferredWidth(), _nameText->GetRect().Size().x);
        const float left = RowPadding + nameWidth + FieldSubtitleGap;
        _subtitleText->GetRect().Place(Anchor::TopLeft, {left, FieldSubtitleTop},
                                       {DevRowWidth - RowPadding - left, FieldSubtitleHeight});
    }
}

void DevRowIntField::Set(const std::string& name, const std::string& subtitle, int value, int min, int max, int step,
                         std::function<void(int)> onApply, DevStatus status)
{
    _textMode = false;
    ShowName(name, subtitle);
    if (_well)
        _well->SetWidth(FieldWellWidth);
    _min = std::min(min, max);
    _max = std::max(min, max);
    _step = step >= 2 ? step : 1;
    _committed = Clamp(value, _min, _max);
    _onApply = std::move(onApply);
    _status = std::move(status);
    if (_field)
        _field->SetTextWithoutNotify(Format("{0}", _committed));
    for (const auto& [button, delta] : {std::pair{_decreaseButton, -_step}, std::pair{_increaseButton, _step}})
    {
        if (!button)
            continue;
        button->Object().SetActive(true);
        button->Rebind([this, delta = delta] { Adjust(delta); });
    }
    if (_applyButton)
        _applyButton->SetEvent(this, &DevRowIntField::Apply);
    MarkDirty();
}

void DevRowIntField::SetText(const std::string& name, const std::string& subtitle, const std::string& value,
                             std::function<void(const std::string&)> onApply)
{
    _textMode = true;
    ShowName(name, subtitle);
    if (_well)
        _well->SetWidth(TextFieldWellWidth);
    _committedText = value;
    _onApplyText = std::move(onApply);
    if (_field)
        _field->SetTextWithoutNotify(value);
    for (const Ref<UI_Button>& button : {_decreaseButton, _increaseButton})
    {
        if (button)
            button->Object().SetActive(false);
    }
    if (_applyButton)
        _applyButton->SetEvent(this, &DevRowIntField::ApplyText);
    MarkDirty();
}

void DevRowIntField::OnEdited(const std::string& text)
{
    if (!_textMode && _field)
    {
        // A number field takes a number only: what else is typed or pasted is dropped where it went in.
        const auto [kept, dropped] = KeepIntegerInput(text, _field->SelectionFocus());
        if (kept != text)
        {
            const int caret = std::max(0, _field->SelectionFocus() - dropped);
            _field->SetTextWithoutNotify(kept);
            _field->Select(caret, caret);
        }
    }
    MarkDirty();
}

std::optional<int> DevRowIntField::ParsedText() const
{
    return _field ? ParseInt(_field->Text()) : std::nullopt;
}

void DevRowIntField::Adjust(int delta)
{
    const std::optional<int> current = ParsedText();
    if (current && *current >= _min && *current <= _max)
    {
        const std::int64_t moved = std::int64_t{*current} + delta;
        _field->SetTextWithoutNotify(Format("{0}", Clamp<std::int64_t>(moved, _min, _max)));
    }
    MarkDirty();
}

void DevRowIntField::Apply()
{
    const std::optional<int> number = ParsedText();
    if (!number)
    {
        MarkDirty();
        return Warn("숫자를 입력해 주세요");
    }
    if (*number < _min || *number > _max)
    {
        MarkDirty();
        return Warn(Format("{0}~{1} 범위로 입력해 주세요", _min, _max));
    }
    _committed = *number;
    MarkDirty();
    if (_onApply)
        _onApply(*number);
}

void DevRowIntField::ApplyText()
{
    _committedText = _field ? Trim(_field->Text()) : std::string();
    MarkDirty();
    if (_onApplyText)
        _onApplyText(_committedText);
}

void DevRowIntField::MarkDirty()
{
    if (_textMode)
        _dirty = !_field || Trim(_field->Text()) != _committedText;
    else
    {
        const std::optional<int> number = ParsedText();
        _dirty = !_field || !number || *number != _committed;
    }
    if (_dirtyGraphic)
        _dirtyGraphic->SetColor(_dirty ? DirtyColor : CleanColor);
}

void DevRowIntField::Warn(const std::string& message) const
{
    if (_status)
        _status(DevStatusKind::Warn, message);
}
} // namespace Pourwell
