#pragma once

#include "engine/canvas/ui_rect.h"

namespace Pourwell::OtterRace
{
/// Keeps the leader's medal, which stands on the track between the header and the finish line, clear of the header:
/// at its own height while there is room, and lower on a short screen or under a notch, down to the finish line.
class OtterRaceMedalFit final : public UiComponent
{
public:
    struct Placement
    {
        /// The safe area, in the space of the track's parent, that the header hangs from.
        Ref<UiRect> safeArea;
        /// Of the header's bottom edge below the safe area's top.
        float headerBottomDrop = 0.0f;
        /// Of the track's centre over its parent's, at rest: the opening moves the track but not its place.
        float trackRise = 0.0f;
        float gapBelowHeader = 0.0f;
        /// Of the medal's centre, in the track's units.
        float preferredY = 0.0f;
        float lowestY = 0.0f;
    };

    explicit OtterRaceMedalFit(Placement placement) : _placement(std::move(placement)) {}

protected:
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply();

    Placement _placement;
};
} // namespace Pourwell::OtterRace
