#pragma once

#include "ui/kit/basics.h"

namespace Pourwell::Kit
{
/// A dark pill with an icon over its left end and a value in it.
struct CounterParts
{
    UiRect& pill;
    Image& icon;
    Label& value;
};

CounterParts Counter(UiRect& parent, std::string name, std::string_view iconKey, const Box& box);

// These three return their label, "Text". Its parent is the whole piece.

/// A white-rimmed dot for a count or an "!".
Label& Badge(UiRect& parent, std::string name, const Caption& caption, const Box& box, Tone tone = Tone::Red);
/// A small pill for a time left or a short remark.
Label& Tag(UiRect& parent, std::string name, const Caption& caption, const Box& box, Tone tone = Tone::Cream);
/// A tilted, star-edged sticker for a discount.
Label& Sticker(UiRect& parent, std::string name, const Caption& caption, const Box& box, Tone tone = Tone::Red);

/// A bar with round ends that fills from the left.
class ProgressBar final : public Component
{
public:
    ProgressBar(UiRect& fill, Label& label) : _fill(fill), _label(label) {}

    float Value() const { return _value; }
    /// From 0 to 1.
    void SetValue(float value);
    /// Lies over the bar; empty at first.
    Label& GetLabel() const { return *_label; }

private:
    Ref<UiRect> _fill;
    Ref<Label> _label;
    float _value = 0.0f;
};

ProgressBar& Progress(UiRect& parent, std::string name, const Box& box, Tone tone = Tone::Green);

/// Slowly turning rays, behind a reward.
Image& Rays(UiRect& parent, Vec2 position, float diameter, Color color = Color::Hex(0xffc94a, 0.8f));
/// Shows that the game is waiting.
Image& Spinner(UiRect& parent, Vec2 position, float diameter = 140.0f);

/// The key of the pile of coins, from a few to a chest, that suits an amount.
std::string CoinPileKey(int gold);
} // namespace Pourwell::Kit
