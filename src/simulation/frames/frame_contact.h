#pragma once

#include "levels/model/cell_pos.h"

#include <string>

namespace Pourwell::Core
{
/// The rectangle of a frame's grains (bounds inclusive) from which one touching container sucks.
struct FrameContact
{
    /// Empty when the contact belongs to no art.
    std::string ArtId;
    /// The side of the frame that the container touches.
    FrameFacing Facing = FrameFacing::Down;
    int MinGrainX = 0;
    int MaxGrainX = 0;
    int MinGrainY = 0;
    int MaxGrainY = 0;
    /// The container's interior columns through which the grains enter; -1 when not set.
    int MinEntryLane = -1;
    int MaxEntryLane = -1;
    /// The position along the edge nearest the container's middle; -1 when there is none.
    int PreferredAlongGrain = -1;

    bool operator==(const FrameContact&) const = default;
    bool HasEntryLaneRange() const { return MinEntryLane >= 0 && MaxEntryLane >= MinEntryLane; }
    FrameContact WithArtId(std::string artId) const;
    std::string ToString() const;
};
} // namespace Pourwell::Core
