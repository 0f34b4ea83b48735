#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell::Arena
{
/// Keeps the place of the entrance's button, which stands on the bottom of its parent, below the card of texts that is
/// centred above it: at its own height over the bottom while there is room, and lower on a short screen, down to a
/// margin.
class ArenaEnterGroupFit final : public UiComponent
{
public:
    struct Placement
    {
        /// Of the button's bottom edge over its parent's.
        float preferredBottom = 0.0f;
        float lowestBottom = 0.0f;
        /// Of the card's bottom edge from its parent's centre.
        float cardBottom = 0.0f;
        float gapBelowCard = 0.0f;
    };

    explicit ArenaEnterGroupFit(Placement placement) : _placement(placement) {}

protected:
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply();

    Placement _placement;
};
} // namespace Pourwell::Arena
