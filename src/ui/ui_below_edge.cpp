#include "ui/ui_below_edge.h"

#include "base/numbers.h"

namespace Pourwell
{
void UiBelowEdge::Apply()
{
    UiRect& rect = GetRect();
    if (!rect.Parent() || !_placement.edge)
        return;

    // How far the rectangle reaches above its anchored position.
    const float reachAbove = (1.0f - rect.Pivot().y) * rect.Height();
    const float highest = _placement.edge(rect) - _placement.gapBelowEdge - reachAbove;
    const float y = Clamp(highest, _placement.lowest, _placement.preferred);
    if (rect.AnchoredPosition().y != y)
        rect.SetAnchoredY(y);
}
} // namespace Pourwell
