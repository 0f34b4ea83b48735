/*
 * Works out the rectangle a camera has to show, from the bounds of the active cells widened for
 * each pipe whose mouth can be found, and how many pixels a cell then takes.
 */
#include "board_view/board/stage_content_bounds.h"

#include "board_view/diru/pipe_view.h"
#include "levels/model/invalid_level_exception.h"

namespace Pourwell::View::StageContentBounds
{
namespace
{
constexpr float MaxPipeReach = 1.5f;
}

Rect Calculate(const Core::LevelData& level, const Core::BoardGeometry& geometry)
{
    if (!level.Board || level.Board->Width != geometry.Width() || level.Board->Height != geometry.Height())
        throw ArgumentError("BoardGeometry must describe the supplied level board");

    const Core::CellRect cells = geometry.ActiveBounds();
    Vec2 half = Vec2Int{cells.width, cells.height}.ToVec2() / 2.0f;
    // Cells are centred on whole numbers, so columns 0 to 5 have a half width of 3 and their
    // centre at 2.5.
    const Vec2 center = Vec2Int{cells.x, cells.y}.ToVec2() + half - Vec2{0.5f, 0.5f};
    for (const Core::PipeSpec& pipe : level.Pipes)
    {
        const std::optional<Core::CellPos> mouth = pipe.IsNull ? std::nullopt : TryMouthBoardCell(level, pipe);
        if (!mouth)
            continue;
        const float outside = static_cast<float>(pipe.LengthCells) - PipeView::MouthInsertCells(pipe.Facing);
        const Vec2 outward = PipeView::DepthDirection(pipe.Facing);
        const float fromCenter = Dot(mouth->ToVec2() - center, outward) + 0.5f + Clamp(outside, 0.0f, MaxPipeReach);
        // Squaring drops the sign, so the rectangle grows on both sides, and only along the pipe's
        // axis. With the centre at 2.5, a mouth at x = 5 facing right and the full reach give 2.5
        // + 0.5 + 1.5 = 4.5, a width of 9.
        half = Max(half, outward * outward * fromCenter);
    }
    return Rect::FromCenter(center, half * 2.0f);
}

Rect Calculate(const Core::LevelData& level)
{
    return Calculate(level, Core::BoardGeometry(level.Board));
}

std::optional<Core::CellPos> TryMouthBoardCell(const Core::LevelData& level, const Core::PipeSpec& pipe)
{
    const Core::FrameSpec* frame = PipeView::FindTargetFrame(level, pipe.TargetArtId);
    if (!frame || frame->Mask.Cells.empty())
        return {};
    try
    {
        return PipeView::MouthCellOf(pipe, *frame);
    }
    catch (const Core::InvalidLevelException&)
    {
        return {};
    }
}

float CalculateCellPixels(float viewportPixelHeight, float orthographicSize)
{
    // A viewport 1920 pixels high at size 10 gives 96; a height or size of zero or less gives 0.
    return viewportPixelHeight > 0.0f && orthographicSize > 0.0f ? viewportPixelHeight / (2.0f * orthographicSize)
                                                                 : 0.0f;
}
} // namespace Pourwell::View::StageContentBounds
