#pragma once

#include "engine/render/bitmap.h"

#include <vector>

namespace Pourwell::View
{
/// One rain of grains into a picture. The same picture and seed fall the same way.
class DiruFall
{
public:
    /// Every texel that is not clear is a grain. A grain in flight shows only on the texels that the shape holds (one
    /// flag a texel, row by row; empty: the whole picture), so that none crosses the notch of a frame that is no
    /// rectangle.
    DiruFall(const Bitmap& picture, int seed, std::vector<bool> shape = {});

    /// Replaces the pixels of a bitmap of the picture's size.
    void Render(float elapsed, Bitmap& target) const;

private:
    struct Row
    {
        float distance = 0.0f;
        float fallTime = 0.0f;
    };

    struct Grain
    {
        int column = 0;
        int row = 0;
        float start = 0.0f;
        float land = 0.0f;
        float drift = 0.0f;
        Color32 color;
    };

    void RenderInFlight(const Grain& grain, float elapsed, Bitmap& target) const;
    bool IsInShape(const Bitmap& target, int x, int row) const;

    std::vector<Row> _rows;
    /// From the bottom up, so that higher grains paint over lower ones.
    std::vector<Grain> _grains;
    std::vector<bool> _shape;
};
} // namespace Pourwell::View
