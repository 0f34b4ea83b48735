/*
 * Turns a pipe's colour list into a picture one frame cell wide and LengthCells cells tall, in
 * bands of whole cells stacked from row 0. The checks come first because the division by the
 * colour count and the pixel totals rely on them.
 */
#include "levels/budgets/pipe_art_builder.h"

#include "levels/model/game_config.h"
#include "levels/model/invalid_level_exception.h"

namespace Pourwell::Core
{
PixelArtData PipeArtBuilder::Build(const PipeSpec& pipe)
{
    constexpr int CellSide = GameConfig::ArtPixelsPerFrameCell;
    constexpr int PixelsPerCell = CellSide * CellSide;

    const int colorCount = CountOf(pipe.Colors);
    if (pipe.IsNull)
        RefuseLevel("Pipe spec is null");
    if (colorCount == 0)
        RefuseLevel("Pipe '{0}' must define at least one color", pipe.Id);
    if (const auto none = std::ranges::find(pipe.Colors, ColorType::None); none != pipe.Colors.end())
        RefuseLevel("Pipe '{0}' color {1} is None", pipe.Id, none - pipe.Colors.begin());
    if (pipe.LengthCells < colorCount)
        RefuseLevel("Pipe '{0}' length {1} is shorter than color count {2}", pipe.Id, pipe.LengthCells, colorCount);
    // Keeps the pixel count of the whole pipe, and so each band's count below, within int.
    if (pipe.LengthCells > MaxInt / PixelsPerCell)
        RefuseLevel("Pipe '{0}' length {1} is too large to build", pipe.Id, pipe.LengthCells);

    PixelArtData art{CellSide, CellSide * pipe.LengthCells};
    for (int i = 0; i < colorCount; ++i)
    {
        // The first colours take the remainder, one cell each: 7 cells for 3 colours give 3, 2 and
        // 2.
        const int cells = pipe.LengthCells / colorCount + (i < pipe.LengthCells % colorCount ? 1 : 0);
        art.Pixels.insert(art.Pixels.end(), cells * PixelsPerCell, pipe.Colors[i]);
    }
    return art;
}
} // namespace Pourwell::Core
