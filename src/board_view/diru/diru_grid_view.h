#pragma once

#include "board_view/diru/diru_fall.h"
#include "board_view/diru/painted_grains.h"
#include "engine/render/world_sprite.h"
#include "simulation/diru/diru_grid.h"

namespace Pourwell::View
{
/// Shows a diru grid as pixel art, with its lower left corner at the object's position. The picture is redrawn only
/// in frames in which the grid has changed, and then only where it has.
class DiruGridView final : public Component
{
public:
    /// Draws it at once, on the object's WorldSprite. The grid must outlive the view.
    void Bind(Core::DiruGrid& grid, float cellWorldSize, int grainsPerCell);
    WorldSprite& Renderer() const { return *_spriteRenderer; }

    /// One flag for each texel, row by row from the bottom; nothing shows all. Throws ArgumentError for a wrong size.
    void SetVisibility(std::optional<std::vector<bool>> visible);
    void Redraw();
    std::optional<Core::DiruCell> TryGetTexel(int x, int y) const;

    /// Until the fall ends, changes of the grid do not show.
    void BeginFallIn(int seed);
    void AdvanceFall(float delta);
    void FinishFall();
    bool IsFalling() const { return _fall.has_value(); }

protected:
    void OnLateUpdate() override;

private:
    Bitmap& EditPicture() { return _texture->EditRows(0, _height); }
    void PaintGrid(Bitmap& picture) const;
    /// For a picture smaller than its grid.
    void PaintSampled(std::span<Color32> texels) const;
    /// Paints only the texels of the cells that have changed since the picture was last painted.
    void RepaintChanges();
    void RepaintTexels(std::span<const Core::CellPos> cells);
    /// For a picture smaller than its grid: each block with a changed cell is sampled again, once.
    void RepaintBlocks(std::span<const Core::CellPos> cells);
    /// Whether the texel at that index shows the cell.
    bool IsShown(size_t index, const Core::DiruCell& cell) const;
    Color32 SampledColor(int x, int y) const;
    /// Of a texel of the picture, row by row from the bottom.
    size_t TexelIndex(Core::CellPos texel) const;
    /// For each texel, whether its block holds a cell of the grid's shape: the fall draws no grain elsewhere.
    std::vector<bool> ShapeTexels() const;
    bool IsTexelInShape(int x, int y) const;
    /// The first grain of each texel's block along one side, and one past the last.
    static std::vector<int> BlockStarts(int texels, int grains);
    /// For each grain along one side, the texel whose block holds it.
    static std::vector<int> TexelsOfGrains(std::span<const int> blockStarts);

    Core::DiruGrid* _grid = nullptr;
    Ref<WorldSprite> _spriteRenderer;
    TexturePtr _texture;
    std::optional<std::vector<bool>> _visible;
    int _width = 0;
    int _height = 0;
    bool _downsampled = false;
    /// Of the blocks of grains that the texels of a smaller picture sample.
    std::vector<int> _blockColumns;
    std::vector<int> _blockRows;
    std::vector<int> _texelOfColumn;
    std::vector<int> _texelOfRow;
    /// The texels whose blocks are to be sampled again in this redraw, and a flag for each texel that is among them.
    std::vector<Core::CellPos> _blocksToSample;
    std::vector<uint8_t> _isBlockToSample;
    PaintedGrains _painted;
    std::optional<DiruFall> _fall;
    float _fallElapsed = 0.0f;
};
} // namespace Pourwell::View
