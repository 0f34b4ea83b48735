/*
 * Times the loading of one level made in memory: an 18 by 18 board with two striped 8 by 8
 * pictures and twelve blocks, three of each of four colours. Its text is built before the loop, so
 * that only the load itself is timed.
 */
#include "levels/model/level_repository.h"
#include "support/puzzle/level_builder.h"

#include <benchmark/benchmark.h>

namespace Pourwell::Core
{
namespace
{
/// The lobby does this on every entry; the budget is 20 ms.
void LoadLevelWithTwoLargeFrames(benchmark::State& state)
{
    const std::vector<std::string> stripes(8, "RRBBYYGG");
    LevelBuilder builder(18, 18);
    builder.Art({0, 10}, stripes).Art({10, 10}, stripes);
    int column = 0;
    for (const ColorType color : {ColorType::Red, ColorType::Blue, ColorType::Yellow, ColorType::Green})
    {
        for (const CellPos offset : {CellPos{0, 0}, CellPos{0, 3}, CellPos{0, 6}})
            builder.Block(color, "O3", CellPos{column, 0} + offset);
        column += 4;
    }
    const std::string text = builder.CellGrains(20).Text();
    // Any path but the catalogue's yields the level text, so the number passed to Load does not
    // matter here.
    const LevelRepository levels([&](const std::string& path) {
        return path == LevelRepository::ShapeCatalogPath ? TestShapeCatalogText() : text;
    });

    for (auto _ : state)
        benchmark::DoNotOptimize(levels.Load(1));
}

BENCHMARK(LoadLevelWithTwoLargeFrames)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace Pourwell::Core
