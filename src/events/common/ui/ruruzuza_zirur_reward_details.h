#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "ui/kit/basics.h"

#include <utility>
#include <vector>

namespace Pourwell
{
class GroupAlpha;
class UI_Button;

/// A tooltip that lists what a reward holds, as a grid of icons with a text under each, on a card whose tail points at
/// the tapped element. It sits above the element where it fits below the top of the bounds, else below it; follows
/// the element while a list scrolls; and closes on a second tap on the same element or on a tap beside it.
class RuruzuzaZirurRewardDetails final : public UiComponent
{
public:
    static constexpr float IconSize = 120.0f;
    static constexpr float LabelWidth = 150.0f;
    static constexpr float ColumnStep = 160.0f;
    static constexpr float RowStep = 155.0f;
    static constexpr float CardPadX = 170.0f;
    static constexpr float CardPadY = 210.0f;
    static constexpr float LabelOffset = 74.0f;
    static constexpr float GridOffsetY = 20.0f;
    static constexpr float TailHeight = 72.0f;
    static constexpr float TailOverlap = 17.0f;
    static constexpr float TailUpHeight = 69.0f;
    static constexpr float TailUpOverlap = 11.0f;
    static constexpr float BoundsMargin = 10.0f;
    static constexpr float TargetInset = 18.0f;
    static constexpr float ShowDuration = 0.26f;
    static constexpr float HideDuration = 0.11f;
    static constexpr Vec2 PopFrom{0.55f, 0.3f};

    using Entry = std::pair<SpritePtr, std::string>;

    /// Builds an inactive tooltip over the whole of the parent, with that many icon slots. Without bounds the card
    /// always sits above its element.
    static RuruzuzaZirurRewardDetails& Create(UiRect& parent, int slots, Ref<UiRect> bounds = {});

    /// Shows the entries pointing at the target; for the target it already points at, dismisses instead.
    void Show(const std::vector<Entry>& entries, UiRect& target);
    void Hide();
    /// Hides with the pop-out.
    void Dismiss();
    /// Points at the target again, or hides when the target has left the bounds.
    void Follow();
    bool IsShownFor(const UiRect& target) const;

    /// Columns and rows of the grid for that many entries.
    static std::pair<int, int> Grid(int count);
    /// In column steps from the centre; a shorter last row is centred.
    static float CellColumnOffset(int index, int count);
    static Vec2 TipPivot(bool above, float cardHeight);
    static bool FitsAbove(float tipY, float cardHeight, float boundsTop);

private:
    void Layout(const std::vector<Entry>& entries);
    void PointAt(UiRect& target);
    bool IsInsideBounds(const UiRect& target) const;
    void PlayShow();
    GroupAlpha& CardGroup();

    Ref<UI_Button> _dismiss;
    Ref<UiRect> _card;
    Ref<UiRect> _arrow;
    Ref<UiRect> _arrowUp;
    Ref<UiRect> _bounds;
    float _tipOverlap = 24.0f;
    std::vector<Ref<Image>> _icons;
    std::vector<Ref<Label>> _amounts;
    Ref<UiRect> _target;
    Tween _tween;
    Ref<GroupAlpha> _cardGroup;
};
} // namespace Pourwell
