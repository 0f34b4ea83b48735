/*
 * Works out which frame outlets a shape touches, from geometry alone. TryCreate stores the outlets
 * of each frame and its lower corner in board cells. GetContacts puts the shape's centre in the
 * same coordinates, asks FrameContactGeometry about one frame after another and marks the contacts
 * with the frame's art. The placements are those at creation; a frame placed anew needs a new
 * model.
 */
#include "authoring/planner/board_contact_model.h"

#include "base/format.h"
#include "levels/model/shape_catalog.h"
#include "simulation/frames/frame_boundary_map.h"
#include "simulation/frames/frame_contact_geometry.h"
#include "simulation/frames/frame_model.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
/// A board cell is centred on its coordinates.
constexpr float HalfCell = 0.5f;
} // namespace

std::optional<BoardContactModel> BoardContactModel::TryCreate(const IFrameSet* frames,
                                                              const FrameBoundarySet* boundaries, std::string& reason)
{
    if (!frames || !boundaries)
    {
        reason = "액자 세트 또는 경계 맵이 없다 (단일 액자 레거시 레벨)";
        return std::nullopt;
    }
    const std::vector<FrameEntry>& entries = frames->Entries();
    // Frames and maps are paired by index below, so their counts must agree.
    if (entries.size() != boundaries->Maps().size())
    {
        reason = Format("액자 {0}개와 경계 맵 {1}개가 맞지 않는다", entries.size(), boundaries->Maps().size());
        return std::nullopt;
    }

    BoardContactModel model;
    for (int art = 0; art < CountOf(entries); ++art)
    {
        // Null for another kind of frame, so it is tested before the geometry is read. A single
        // unfit frame rejects the whole board.
        const auto* frame = dynamic_cast<const FrameModel*>(entries[art].Frame.get());
        const FrameBoundaryMap& map = boundaries->Maps()[art];
        if (!frame || !frame->Geometry() || !map.IsPlaced())
        {
            reason = "액자 " + entries[art].ArtId + ": 마스크 지오메트리 또는 배치가 없다";
            return std::nullopt;
        }
        // From the centre of the mask's first cell to its corner: board cell (2, 3) gives (1.5,
        // 2.5).
        const Vec2 corner = map.MaskToBoardCell({0, 0}).ToVec2() - Vec2{HalfCell, HalfCell};
        model._frames.push_back({entries[art].ArtId, frame->Geometry()->Outlets(), corner.x, corner.y});
    }
    reason.clear();
    return model;
}

void BoardContactModel::GetContacts(const ShapeDef& shape, int cellGrains, CellPos origin,
                                    std::vector<FrameContact>& results) const
{
    results.clear();
    // A shape of 3 x 2 cells at origin (4, 1) has its centre at (2, 1) * 0.5 + (4, 1) = (5, 1.5).
    const Vec2 center = CellPos{shape.Width - 1, shape.Height - 1}.ToVec2() * HalfCell + origin.ToVec2();
    std::vector<FrameContact> contacts;
    for (const PlacedFrame& frame : _frames)
    {
        FrameContactGeometry::GetContacts(frame.Outlets, shape, cellGrains, {center.x, center.y, 0.0f}, frame.LeftEdge,
                                          frame.BottomY, contacts);
        // Relies on the call above replacing the list; otherwise contacts of earlier frames would
        // come again under this frame's id.
        for (const FrameContact& contact : contacts)
            results.push_back(contact.WithArtId(frame.ArtId));
    }
}
} // namespace Pourwell::Authoring
