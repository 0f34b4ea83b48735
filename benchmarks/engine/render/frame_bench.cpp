/*
 * Times the drawing of a whole frame of a fixed, crowded scene. The engine is reset and an
 * off-screen window made before the scene is built, and then that window is captured over and
 * over. No update runs between captures, so the runs with 200 and 2000 sprites differ in sprite
 * count alone.
 */
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/frame_loop.h"
#include "engine/text/world_text.h"

#include <benchmark/benchmark.h>

namespace Pourwell
{
namespace
{
constexpr int Columns = 40;
constexpr int Backdrops = 3;
constexpr int Labels = 20;

void BuildScene(int spriteCount)
{
    SceneObject& root = SceneObject::Create("Root");
    const Rect view = root.Add<Camera>().View();
    const std::vector<SpritePtr> sprites = Sprites::FindAll("particles/");
    // The checked at(0) throws when no sprite is found, before the modulo below could divide by
    // zero.
    for (int layer = 0; layer < Backdrops; ++layer)
        WorldSprite::Create(root, "Backdrop", sprites.at(0), {}).SetSliced(view.Size());
    for (int index = 0; index < spriteCount; ++index)
    {
        // Fills rows from left to right, each cell a fortieth of the view's width: index 85 falls
        // in column 5 of row 2.
        const Vec2 position = view.Min() + Vec2Int{index % Columns, index / Columns}.ToVec2() * (view.width / Columns);
        WorldSprite::Create(root, "Sprite", sprites[index % sprites.size()], {}, position)
            .Object()
            .SetLocalScale(0.25f);
    }
    for (int index = 0; index < Labels; ++index)
    {
        SceneObject& label = root.CreateChild("Label");
        label.SetLocalPosition({0.0f, view.y + view.height * static_cast<float>(index) / Labels});
        label.Add<WorldText>(TextFormat{.fontSize = 0.3f, .wrap = false, .style = TextStyle::Named("Ink")})
            .SetText("Level 24 complete");
    }
}

/// Three full-screen layers, outlined labels and small sprites at 540 x 960, read back so that the frame is finished.
void DrawFrame(benchmark::State& state)
{
    Engine::Reset();
    Window window({.size = WindowOptions::DefaultSize, .offScreen = true});
    BuildScene(static_cast<int>(state.range(0)));
    // Draws once untimed, so that what only a first frame has to do stays out of the measurement.
    window.Capture();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(window.Capture());
    state.counters["drawCalls"] = window.Stats().drawCalls;
}

BENCHMARK(DrawFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
} // namespace Pourwell
