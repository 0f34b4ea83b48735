#pragma once

#include "simulation/frames/frame_outlet.h"

#include <optional>

namespace Pourwell::Core
{
class FrameBoundarySet;
class IFrameSet;
struct ShapeDef;
} // namespace Pourwell::Core

namespace Pourwell::Authoring
{
/// Finds where a shape that stands on board cells touches the frames, without any view.
class BoardContactModel
{
public:
    /// Gives nothing, and a reason, for a board whose frames are not all placed masks.
    static std::optional<BoardContactModel> TryCreate(const Core::IFrameSet* frames,
                                                      const Core::FrameBoundarySet* boundaries, std::string& reason);

    /// Replaces the contents of results.
    void GetContacts(const Core::ShapeDef& shape, int cellGrains, Core::CellPos origin,
                     std::vector<Core::FrameContact>& results) const;

private:
    struct PlacedFrame
    {
        std::string ArtId;
        std::vector<Core::FrameOutlet> Outlets;
        float LeftEdge = 0.0f;
        float BottomY = 0.0f;
    };

    BoardContactModel() = default;

    std::vector<PlacedFrame> _frames;
};
} // namespace Pourwell::Authoring
