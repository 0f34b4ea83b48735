/*
 * Keeps the surface's size and an optional safe area in one engine-wide state, which the getters
 * read and the setters replace.
 */
#include "engine/render/screen.h"

#include "engine/system/engine_state.h"

namespace Pourwell::Screen
{
namespace
{
constexpr Vec2Int DefaultSize{1080, 1920};

struct Surface
{
    Vec2Int size = DefaultSize;
    std::optional<Rect> safeArea;
};
} // namespace

int Width()
{
    return EngineState<Surface>().size.x;
}

int Height()
{
    return EngineState<Surface>().size.y;
}

Vec2 Size()
{
    return EngineState<Surface>().size.ToVec2();
}

Rect SafeArea()
{
    return EngineState<Surface>().safeArea.value_or(Rect::FromMinMax({}, Size()));
}

// Each side is at least 1, so (0, 720) becomes (1, 720). The old safe area is dropped, so
// SetSafeArea has to come after this.
void SetSize(int width, int height)
{
    EngineState<Surface>() = {{std::max(width, 1), std::max(height, 1)}, std::nullopt};
}

void SetSafeArea(const Rect& area)
{
    EngineState<Surface>().safeArea = area;
}
} // namespace Pourwell::Screen
