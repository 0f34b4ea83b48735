#pragma once

#include "engine/canvas/ui_rect.h"

#include <functional>

namespace Pourwell
{
/// Keeps its rectangle below an edge that stands above it (a card of texts, a header hanging from the safe area): at
/// its preferred height while that leaves the gap under the edge, and lower on a short screen or under a notch, down to
/// its lowest. The edge is read at every update, so it follows the screen's shape and its insets.
class UiBelowEdge final : public UiComponent
{
public:
    struct Placement
    {
        /// Where the edge stands, in the space the rectangle's anchored position is given in.
        std::function<float(const UiRect& rect)> edge;
        float gapBelowEdge = 0.0f;
        /// Of the rectangle's anchored position.
        float preferred = 0.0f;
        float lowest = 0.0f;
    };

    explicit UiBelowEdge(Placement placement) : _placement(std::move(placement)) {}

protected:
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply();

    Placement _placement;
};
} // namespace Pourwell
