#include "game_scene/ui/fail/column_between_bands.h"

#include "base/numbers.h"

namespace Pourwell::Game
{
void ColumnBetweenBands::Set(const Placement& placement)
{
    _placement = placement;
    Apply();
}

void ColumnBetweenBands::Apply()
{
    // Below this the parts would be too small to read or to tap; on such a screen the bands give way first.
    constexpr float SmallestScale = 0.5f;
    UiRect& column = GetRect();
    const UiRect* parent = column.Parent();
    if (!parent || parent->Height() <= 0.0f || column.Height() <= 0.0f)
        return;

    const float room = parent->Height() - _placement.topBand - _placement.bottomBand;
    const float scale = Clamp(room / column.Height(), SmallestScale, 1.0f);
    const float halfHeight = scale * column.Height() / 2.0f;
    const float highest = parent->Height() / 2.0f - _placement.topBand - halfHeight;
    const float lowest = -parent->Height() / 2.0f + _placement.bottomBand + halfHeight;
    const float y = lowest <= highest ? Clamp(_placement.preferredY, lowest, highest) : (lowest + highest) / 2.0f;
    column.SetAnchoredY(y);
    column.Object().SetLocalScale(scale);
}
} // namespace Pourwell::Game
