#pragma once

#include "base/vectors.h"

#include <algorithm>
#include <span>

namespace Pourwell
{
/// One piece's way in as an event's panel opens: it slides back to its rest from the offset, or grows to its size from
/// the scale, over its span of the opening's time.
template <typename PartKind>
struct PanelOpenStep
{
    PartKind Part{};
    /// Which of several pieces of that part (a row, a star, a racer's lane); -1 for a single piece.
    int Index = -1;
    float At = 0.0f;
    float Duration = 0.0f;
    Vec2 Offset{};
    float FromScale = 1.0f;

    float End() const { return At + Duration; }
    bool operator==(const PanelOpenStep&) const = default;
};

/// When the last of the steps has come in; 0 for none.
template <typename PartKind>
float PanelOpenDuration(std::span<const PanelOpenStep<PartKind>> steps)
{
    float total = 0.0f;
    for (const PanelOpenStep<PartKind>& step : steps)
        total = std::max(total, step.End());
    return total;
}
} // namespace Pourwell
