#include "levels/budgets/pipe_art_builder.h"

#include "levels/model/game_config.h"
#include "levels/model/invalid_level_exception.h"

namespace Pourwell::Core
{
namespace
{
constexpr int CellSide = GameConfig::ArtPixelsPerFrameCell;
constexpr int CellPixels = CellSide * CellSide;

void RequireBuildable(const PipeSpec& pipe)
{
    if (pipe.IsNull)
        RefuseLevel("Pipe spec is null");
    if (pipe.Colors.empty())
        RefuseLevel("Pipe '{0}' must define at least one color", pipe.Id);
    if (const auto none = std::ranges::find(pipe.Colors, ColorType::None); none != pipe.Colors.end())
        RefuseLevel("Pipe '{0}' color {1} is None", pipe.Id, none - pipe.Colors.begin());
    if (pipe.LengthCells < CountOf(pipe.Colors))
        RefuseLevel("Pipe '{0}' length {1} is shorter than color count {2}", pipe.Id, pipe.LengthCells,
                    pipe.Colors.size());
    if (pipe.LengthCells > MaxInt / CellPixels)
        RefuseLevel("Pipe '{0}' length {1} is too large to build", pipe.Id, pipe.LengthCells);
}
} // namespace

PixelArtData PipeArtBuilder::Build(const PipeSpec& pipe)
{
    RequireBuildable(pipe);
    PixelArtData art{CellSide, CellSide * pipe.LengthCells};
    const int colorCount = CountOf(pipe.Colors);
    for (int index = 0; index < colorCount; ++index)
    {
        const int cells = pipe.LengthCells / colorCount + (index < pipe.LengthCells % colorCount ? 1 : 0);
        art.Pixels.insert(art.Pixels.end(), static_cast<size_t>(cells * CellPixels), pipe.Colors[index]);
    }
    return art;
}
} // namespace Pourwell::Core
