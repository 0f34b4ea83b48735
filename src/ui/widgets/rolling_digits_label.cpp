/*
 * Shows a text as a row of slots, one per character, centred on the template label. A new text
 * with the same number of characters touches only the slots that differ, which roll or change at
 * once; another number rebuilds the row. A digit's slot holds two labels that trade roles after
 * each roll, so a roll must be completed before its slot is used again.
 */
#include "ui/widgets/rolling_digits_label.h"

#include "engine/canvas/ui_tween.h"

#include <numeric>

namespace Pourwell
{
namespace
{
constexpr std::string_view Digits = "0123456789";

// Expects a single character, as CharactersOf gives: this is a substring search, so "12" would
// pass too.
bool IsDigit(const std::string& character)
{
    return Digits.find(character) != std::string_view::npos;
}

std::vector<std::string> CharactersOf(std::string_view text)
{
    constexpr unsigned ContinuationMask = 0xC0;
    constexpr unsigned Continuation = 0x80;
    std::vector<std::string> characters;
    for (const char byte : text)
    {
        // In UTF-8 a byte of the form 10xxxxxx continues the character before it. "€5" has four
        // bytes, E2 82 AC 35, and gives two characters. The test for empty keeps back() valid when
        // the text starts with a continuation byte.
        if (characters.empty() || (static_cast<unsigned char>(byte) & ContinuationMask) != Continuation)
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}
} // namespace

std::optional<std::vector<bool>> RollingDigitsLayout::TryMarkChanged(const std::vector<std::string>& previous,
                                                                     const std::vector<std::string>& next)
{
    if (previous.size() != next.size())
        return std::nullopt;
    std::vector<bool> changed;
    for (std::size_t index = 0; index < next.size(); ++index)
        changed.push_back(previous[index] != next[index]);
    return changed;
}

std::vector<float> RollingDigitsLayout::CenterOffsets(const std::vector<float>& widths)
{
    std::vector<float> centers;
    // Widths of 10, 20 and 10 start at -20 and give the centres -15, 0 and 15.
    float left = -0.5f * std::accumulate(widths.begin(), widths.end(), 0.0f);
    for (const float width : widths)
    {
        centers.push_back(left + 0.5f * width);
        left += width;
    }
    return centers;
}

void RollingDigitsLabel::SetText(const std::string& value, bool animate)
{
    // A repeated text returns here, so a roll already under way towards it plays on.
    if (!_template || value.empty() || value == _displayed)
        return;
    const std::vector<std::string> next = CharactersOf(value);
    // From "10:00" to "09:59" four slots change and the colon stays; from "9:59" to "10:00" the
    // lengths differ and the row is rebuilt. Equal lengths also mean that each index has its slot.
    const auto changed = RollingDigitsLayout::TryMarkChanged(CharactersOf(std::exchange(_displayed, value)), next);
    if (!changed)
    {
        Rebuild(next);
        return;
    }
    for (std::size_t index = 0; index < next.size(); ++index)
    {
        if (!(*changed)[index])
            continue;
        if (animate && _slots[index].Back)
            Roll(index, next[index]);
        else
            Settle(_slots[index], next[index]);
    }
}

void RollingDigitsLabel::Clear()
{
    // The slots stay in place with their last characters. Since the remembered text is now empty,
    // the next SetText finds another length and rebuilds them.
    for (const Slot& slot : _slots)
        slot.Roll.Complete();
    _displayed.clear();
}

void RollingDigitsLabel::SetColor(Color color)
{
    // Kept for the labels that a later Rebuild creates, which would otherwise take the template's
    // colour.
    _color = color;
    for (const Slot& slot : _slots)
    {
        slot.Front->SetColor(color);
        if (slot.Back)
            slot.Back->SetColor(color);
    }
}

void RollingDigitsLabel::Rebuild(const std::vector<std::string>& characters)
{
    for (const Slot& slot : std::exchange(_slots, {}))
    {
        // Killed before its labels are destroyed, since its callback looks up a slot by index and
        // the row is about to be replaced.
        slot.Roll.Kill();
        slot.Window->Object().DestroyNow();
    }
    // The template shows nothing from now on, but still serves to measure characters and to supply
    // the format.
    _template->SetText({});

    float digitWidth = 0.0f;
    // Each digit gets the width of the widest. If "1" measures 8 and "0" measures 12, both get 12,
    // so a change between them does not shift the neighbours.
    for (const std::string& digit : CharactersOf(Digits))
        digitWidth = std::max(digitWidth, _template->Measure(digit).x);
    _slotHeight = _template->Measure("0").y;

    std::vector<float> widths;
    for (const std::string& character : characters)
        widths.push_back(IsDigit(character) ? digitWidth : _template->Measure(character).x);
    const std::vector<float> centers = RollingDigitsLayout::CenterOffsets(widths);
    for (std::size_t index = 0; index < characters.size(); ++index)
        _slots.push_back(CreateSlot(characters[index], widths[index], centers[index]));
}

RollingDigitsLabel::Slot RollingDigitsLabel::CreateSlot(const std::string& character, float width, float centerX) const
{
    // The window cuts above and below only: at its sides it leaves room for the outline.
    UiRect& window = _template->GetRect().CreateChild("Slot_" + character);
    // The extra width is half a slot height on either side: a digit 12 wide and 30 high gets a
    // window of 42, with 15 to spare at each side.
    window.Place({centerX, 0.0f}, {width + _slotHeight, _slotHeight});
    Slot slot{.Window = window, .Front = CreateDigit(window, character)};
    if (IsDigit(character))
    {
        window.Add<RectClip>();
        slot.Back = CreateDigit(window, {});
    }
    return slot;
}

Label& RollingDigitsLabel::CreateDigit(UiRect& window, const std::string& character) const
{
    TextFormat format = _template->GetFormat();
    // Sizing each label to its own slot could give neighbouring characters different font sizes.
    format.autoSize = false;
    Label& digit = window.CreateChild("Digit").Stretch().Add<Label>(character, format);
    digit.SetAlign(TextAlign::Center).SetWrap(false).SetColor(_color.value_or(BaseColor()));
    return digit;
}

void RollingDigitsLabel::Roll(std::size_t index, const std::string& next)
{
    Slot& slot = _slots[index];
    // The swap at the end of the earlier roll has to come first, or Back would still be the label
    // that is sliding in.
    slot.Roll.Complete();
    // The new digit waits one slot height above, outside the clip, and both labels then move down
    // by that height.
    slot.Back->SetText(next).GetRect().SetAnchoredY(_slotHeight);
    slot.Roll = Sequence(*this)
                    .Append(UiTween::MoveY(slot.Front->GetRect(), -_slotHeight, _slideDuration).Ease(_slideEase))
                    .Join(UiTween::MoveY(slot.Back->GetRect(), 0.0f, _slideDuration).Ease(_slideEase))
                    .Unscaled()
                    .OnComplete([this, index] {
                        // After the swap Front is the label resting at 0. The other lies below the
                        // window, is emptied, and is placed above again by the next roll.
                        Slot& rolled = _slots[index];
                        std::swap(rolled.Front, rolled.Back);
                        rolled.Back->SetText({});
                    });
}

void RollingDigitsLabel::Settle(Slot& slot, const std::string& character)
{
    // A roll left running would swap the labels later and empty the one written here.
    slot.Roll.Complete();
    slot.Front->SetText(character);
}
} // namespace Pourwell
