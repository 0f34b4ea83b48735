/*
 * Builds, fills, places and animates the reward tooltip. Show lays out the grid first, because the
 * placement needs the card's final height, then points the card at the target and pops it in.
 * Dismiss pops it out and ends in Hide, which resets the card and deactivates the root. The stored
 * target ties these together: Show sets it, Follow and IsShownFor read it, and both ways of
 * closing clear it.
 */
#include "events/common/ui/ruruzuza_zirur_reward_details.h"

#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"
#include "ui/kit/kit.h"

#include <algorithm>
#include <limits>

namespace Pourwell
{
namespace
{
constexpr float AmountTextSize = 44.0f;
constexpr float ShowOvershoot = 2.6f;
// Part of the pop-in spent fading: 0.26 * 0.4 = 0.104 seconds, so the card is opaque well before
// it stops growing.
constexpr float AlphaShare = 0.4f;

/// A point of the target, in the space of the card's parent.
Vec2 PointIn(const UiRect& space, const UiRect& target, Vec2 localPoint)
{
    return space.ScreenToLocal(target.LocalToScreen(localPoint));
}
} // namespace

RuruzuzaZirurRewardDetails& RuruzuzaZirurRewardDetails::Create(UiRect& parent, int slots, Ref<UiRect> bounds)
{
    UiRect& root = Kit::Fill(parent, "RewardDetails");
    auto& details = root.Add<RuruzuzaZirurRewardDetails>();
    details._dismiss = Kit::MakeButton(Kit::Fill(root, "Dismiss"));
    UiRect& card = Kit::Card(root, "Card", {{}, {CardPadX, CardPadY}});
    details._card = card;
    details._arrow = Kit::Picture(card, "Arrow", "common/speech_tail", {{}, {64.0f, TailHeight}}).GetRect();
    Image& arrowUp = Kit::Picture(card, "ArrowUp", "common/speech_tail", {{}, {64.0f, TailUpHeight}});
    // The same tail picture turned upside down, for a card that sits below its target.
    arrowUp.Object().SetLocalRotation(180.0f);
    details._arrowUp = arrowUp.GetRect();
    for (int index = 0; index < slots; ++index)
    {
        details._icons.emplace_back(Kit::Picture(card, Format("Icon_{0}", index), {}, {{}, {IconSize, IconSize}}));
        details._amounts.emplace_back(
            Kit::Text(card, Format("Amount_{0}", index), {}, {{}, {LabelWidth, 60.0f}}, AmountTextSize, Tone::Cream));
    }
    details._bounds = std::move(bounds);
    details._dismiss->AddEvent([&details] { details.Dismiss(); });
    root.Object().SetActive(false);
    return details;
}

// Two and four entries take two columns, to avoid a row with a gap. Five entries give 3 columns
// and (5 + 2) / 3 = 2 rows; none gives 1 column and 0 rows.
std::pair<int, int> RuruzuzaZirurRewardDetails::Grid(int count)
{
    int columns = 3;
    if (count <= 1)
        columns = 1;
    else if (count == 2 || count == 4)
        columns = 2;
    const int rows = count <= 0 ? 0 : (count + columns - 1) / columns;
    return {columns, rows};
}

// With 5 entries the second row holds 2, so index 3 lands at 0 - 0.5 = -0.5 and index 4 at 0.5.
// The index must be below the count.
float RuruzuzaZirurRewardDetails::CellColumnOffset(int index, int count)
{
    const int columns = Grid(count).first;
    const int row = index / columns;
    const int column = index - row * columns;
    const int inRow = std::min(columns, count - row * columns);
    return static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f;
}

// Puts the pivot outside the card, at the tip of the tail, so that the card is placed and scaled
// from that point. A card 210 high has its pivot at y = -55 / 210, about -0.26, when above, and at
// 1 + 58 / 210, about 1.28, when below.
Vec2 RuruzuzaZirurRewardDetails::TipPivot(bool above, float cardHeight)
{
    // Avoids a division by zero for a card without height.
    const float height = std::max(cardHeight, 1.0f);
    if (above)
        return {0.5f, -(TailHeight - TailOverlap) / height};
    return {0.5f, 1.0f + (TailUpHeight - TailUpOverlap) / height};
}

// A card 210 high needs 210 + 72 - 17 + 10 = 275 units between the tip and the top of the bounds.
bool RuruzuzaZirurRewardDetails::FitsAbove(float tipY, float cardHeight, float boundsTop)
{
    return boundsTop >= tipY + cardHeight + TailHeight - TailOverlap + BoundsMargin;
}

void RuruzuzaZirurRewardDetails::Show(const std::vector<Entry>& entries, UiRect& target)
{
    if (entries.empty())
        return Hide();
    // Dismiss clears the target at once, so a tap on the same element during the pop-out opens the
    // tooltip again.
    if (IsShownFor(target))
        return Dismiss();
    _target = target;
    Object().SetActive(true);
    Layout(entries);
    PointAt(target);
    PlayShow();
}

void RuruzuzaZirurRewardDetails::Layout(const std::vector<Entry>& entries)
{
    if (!_card)
        return;
    // Entries beyond the slots built by Create are dropped.
    const int count = std::min(CountOf(entries), CountOf(_icons));
    const auto [columns, rows] = Grid(count);
    // Five entries in 3 columns and 2 rows give 2 * 160 + 170 = 490 by 155 + 210 = 365.
    _card->SetSize(
        {static_cast<float>(columns - 1) * ColumnStep + CardPadX, static_cast<float>(rows - 1) * RowStep + CardPadY});
    for (int index = 0; index < CountOf(_icons); ++index)
    {
        const bool shown = index < count;
        _icons[index]->SetActive(shown);
        if (index < CountOf(_amounts))
            _amounts[index]->SetActive(shown);
        if (!shown)
            continue;
        const float x = CellColumnOffset(index, count) * ColumnStep;
        // Rows run downwards around the centre, raised by the grid offset to leave room for the
        // texts: two rows lie at 77.5 + 20 = 97.5 and -77.5 + 20 = -57.5.
        const float y =
            (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(index / columns)) * RowStep + GridOffsetY;
        Image& icon = *_icons[index];
        icon.SetSprite(entries[index].first).SetPreserveAspect();
        // An entry without a sprite keeps its cell and its text; just the image is switched off.
        icon.SetEnabled(static_cast<bool>(entries[index].first));
        icon.GetRect().SetSize({IconSize, IconSize}).SetAnchoredPosition({x, y});
        if (index < CountOf(_amounts))
        {
            _amounts[index]->SetText(entries[index].second);
            _amounts[index]->GetRect().SetWidth(LabelWidth).SetAnchoredPosition({x, y - LabelOffset});
        }
    }
}

void RuruzuzaZirurRewardDetails::PointAt(UiRect& target)
{
    UiRect* space = _card ? _card->Parent() : nullptr;
    if (!space)
        return;
    const float height = _card->Height();
    const Rect targetRect = target.LocalRect();
    // The tip reaches 18 + 24 = 42 of the target's own units inside its edge, so the tail overlaps
    // the element.
    const Vec2 tipAbove =
        PointIn(*space, target, {targetRect.Center().x, targetRect.Max().y - TargetInset - _tipOverlap});
    const Vec2 tipBelow =
        PointIn(*space, target, {targetRect.Center().x, targetRect.Min().y + TargetInset + _tipOverlap});
    // Without bounds this stays the largest float, so the card fits above.
    float boundsTop = std::numeric_limits<float>::max();
    if (_bounds)
        boundsTop = PointIn(*space, *_bounds, {0.0f, _bounds->LocalRect().Max().y}).y;

    const bool above = FitsAbove(tipAbove.y, height, boundsTop);
    _card->SetPivot(TipPivot(above, height));
    // Places the pivot, which is the tail's tip, so the pivot has to match the chosen side.
    _card->WriteLocalPosition(above ? tipAbove : tipBelow);
    if (_arrow)
    {
        _arrow->SetActive(above);
        _arrow->Object().SetLocalScale(1.0f);
        _arrow->SetAnchoredPosition({0.0f, -height / 2.0f - TailHeight / 2.0f + TailOverlap});
    }
    if (_arrowUp)
    {
        _arrowUp->SetActive(!above);
        _arrowUp->SetAnchoredPosition({0.0f, height / 2.0f + TailUpHeight / 2.0f - TailUpOverlap});
    }
}

// Looked up on first use and then kept. Callers check that the card exists before they come here.
GroupAlpha& RuruzuzaZirurRewardDetails::CardGroup()
{
    if (!_cardGroup)
        _cardGroup = _card->Object().GetOrAdd<GroupAlpha>();
    return *_cardGroup;
}

void RuruzuzaZirurRewardDetails::PlayShow()
{
    if (!_card)
        return;
    // A pop-out still running would otherwise reach its final callback and hide the card just
    // shown.
    _tween.Kill();
    SceneObject& card = _card->Object();
    card.SetLocalScale(PopFrom);
    CardGroup().SetAlpha(0.0f);
    _tween = Sequence(*this)
                 .Append(Tween::Scale(card, 1.0f, ShowDuration).Ease(Ease::OutBack, ShowOvershoot))
                 .Join(UiTween::Fade(CardGroup(), 1.0f, ShowDuration * AlphaShare).Ease(Ease::OutQuad))
                 .Unscaled();
}

void RuruzuzaZirurRewardDetails::Dismiss()
{
    // With nothing visible to animate, the state is reset directly.
    if (!Object().IsActiveInHierarchy() || !_card)
        return Hide();
    // Cleared before the animation ends, so Follow leaves the shrinking card where it is.
    _target = {};
    _tween.Kill();
    _tween = Sequence(*this)
                 .Append(Tween::Scale(_card->Object(), PopFrom, HideDuration).Ease(Ease::InQuad))
                 .Join(UiTween::Fade(CardGroup(), 0.0f, HideDuration))
                 .AppendCallback([this] { Hide(); })
                 .Unscaled();
}

void RuruzuzaZirurRewardDetails::Hide()
{
    _target = {};
    _tween.Kill();
    if (_card)
    {
        // The pop-out leaves the card small and transparent, and a killed tween may stop anywhere
        // between; the next showing starts from a known state.
        _card->Object().SetLocalScale(1.0f);
        CardGroup().SetAlpha(1.0f);
    }
    if (Object().IsActiveSelf())
        Object().SetActive(false);
}

void RuruzuzaZirurRewardDetails::Follow()
{
    if (!Object().IsActiveInHierarchy() || !_target)
        return;
    if (IsInsideBounds(*_target))
        PointAt(*_target);
    else
        Hide();
}

// Compares the vertical extent alone. A target partly scrolled out still counts as inside; one
// that merely touches the edge does not.
bool RuruzuzaZirurRewardDetails::IsInsideBounds(const UiRect& target) const
{
    if (!_bounds)
        return true;
    const Rect targetRect = target.ScreenRect();
    const Rect boundsRect = _bounds->ScreenRect();
    return targetRect.Max().y > boundsRect.Min().y && targetRect.Min().y < boundsRect.Max().y;
}

bool RuruzuzaZirurRewardDetails::IsShownFor(const UiRect& target) const
{
    return Object().IsActiveInHierarchy() && _target.Get() == &target;
}
} // namespace Pourwell
