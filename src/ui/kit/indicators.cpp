/*
 * Builds the pieces that show a state: counters, badges, tags, stickers, progress bars and turning
 * sprites. Most are a capsule with a label laid on it, whose font and margins are shares of the
 * box's height, so a piece keeps its proportions at any size. Progress builds the track, fill and
 * label first and then hands the last two to a ProgressBar, which only resizes and hides the fill.
 */
#include "ui/kit/indicators.h"

#include "base/format.h"
#include "ui/effects/ambient_motions.h"

namespace Pourwell::Kit
{
namespace
{
constexpr float FontShare = 0.58f;
constexpr float CounterIconShare = 1.4f;
constexpr float StickerTilt = 12.0f;
constexpr float BarInset = 7.0f;
constexpr float RaysDegreesPerSecond = 18.0f;
constexpr float SpinnerDegreesPerSecond = 300.0f;

Label& TextOnShape(UiRect& parent, std::string name, std::string_view shape, const Caption& caption, const Box& box,
                   Tone tone)
{
    UiRect& rect = Capsule(parent, std::move(name), ToneSprite(shape, tone), box).GetRect();
    const float height = box.size.y;
    return Text(rect, "Text", caption, {{0.0f, height * 0.02f}, {box.size.x - height * 0.3f, height * 0.9f}},
                height * FontShare, tone);
}
} // namespace

CounterParts Counter(UiRect& parent, std::string name, std::string_view iconKey, const Box& box)
{
    UiRect& pill = Capsule(parent, std::move(name), Sprites::Find("common/pill"), box).GetRect();
    const float height = box.size.y;
    const float iconSide = height * CounterIconShare;
    // In a pill of 300 by 100 the icon is 140 wide and centred 125 left of the middle, so it spans
    // -195 to -55 and overhangs the left end. The room for the value spans -50 to 120, just clear
    // of it.
    Image& icon = Picture(pill, "Icon", iconKey, {{-box.size.x * 0.5f + height * 0.25f, 0.0f}, {iconSide, iconSide}});
    const Box room{{-height * 0.3f, 0.0f}, {box.size.x - height * 1.3f, height}, Anchor::Right};
    return {pill, icon, Text(pill, "Value", {}, room, height * FontShare)};
}

Label& Badge(UiRect& parent, std::string name, const Caption& caption, const Box& box, Tone tone)
{
    return TextOnShape(parent, std::move(name), "badge", caption, box, tone);
}

Label& Tag(UiRect& parent, std::string name, const Caption& caption, const Box& box, Tone tone)
{
    Label& label = TextOnShape(parent, std::move(name), "tag", caption, box, tone);
    // Ink letters on cream need no outline, so the default style replaces the one from Text.
    if (tone == Tone::Cream)
        label.SetStyle({}).SetColor(Ink);
    return label;
}

Label& Sticker(UiRect& parent, std::string name, const Caption& caption, const Box& box, Tone tone)
{
    UiRect& rect = Capsule(parent, std::move(name), ToneSprite("burst", tone), box).GetRect();
    // The whole piece is turned, so the label tilts with it.
    rect.Object().SetLocalRotation(StickerTilt);
    return Text(rect, "Text", caption, {{}, box.size * 0.66f}, box.size.y * 0.27f, tone).SetWrap(true);
}

void ProgressBar::SetValue(float value)
{
    _value = Clamp01(value);
    // Hidden at zero, because the least width would still show a round blob. With a track 400 wide
    // and a fill 46 high, the width runs from 46 to 386, so 0.5 gives 216.
    _fill->SetActive(_value > 0.0f);
    // Never narrower than it is high, so that its ends stay round.
    _fill->SetWidth(Lerp(_fill->Height(), _fill->Parent()->Width() - 2.0f * BarInset, _value));
}

ProgressBar& Progress(UiRect& parent, std::string name, const Box& box, Tone tone)
{
    UiRect& track = Capsule(parent, std::move(name), Sprites::Find("common/pill"), box).GetRect();
    // Held at its left edge, so that a change of width moves the right end only.
    const Box inside{{BarInset, 0.0f}, box.size - Vec2{BarInset, BarInset} * 2.0f, Anchor::Left};
    UiRect& fill = Capsule(track, "Fill", ToneSprite("bar", tone), inside).GetRect();
    auto& bar = track.Add<ProgressBar>(fill, Text(track, "Text", {}, {{}, inside.size}, box.size.y * FontShare));
    // The fill is built at full width, so without this a new bar would look complete.
    bar.SetValue(0.0f);
    return bar;
}

Image& Rays(UiRect& parent, Vec2 position, float diameter, Color color)
{
    Image& rays = Picture(parent, "Rays", "common/rays", {position, {diameter, diameter}});
    rays.SetColor(color);
    rays.GetRect().Add<UiSpin>(RaysDegreesPerSecond);
    return rays;
}

Image& Spinner(UiRect& parent, Vec2 position, float diameter)
{
    Image& spinner = Picture(parent, "Spinner", "common/spinner", {position, {diameter, diameter}});
    spinner.GetRect().Add<UiSpin>(SpinnerDegreesPerSecond);
    return spinner;
}

std::string CoinPileKey(int gold)
{
    // Must ascend and start at 0, since the search counts the entries that are not above the
    // amount. So 0 gives pile 1, 1499 gives 2, 1500 gives 3, and 50000 or more gives 6. A negative
    // amount counts as 0.
    constexpr std::array LeastGoldOfPile = {0, 100, 1500, 8000, 20000, 50000};
    const auto pile = std::ranges::upper_bound(LeastGoldOfPile, std::max(0, gold)) - LeastGoldOfPile.begin();
    return Format("common/coin_pile_{0}", pile);
}
} // namespace Pourwell::Kit
