/*
 * Shows a grid of diru as a texture, with one texel for each grain or, where the grid is finer
 * than the display allows, for each block of grains. Bind has to come first, as it sizes the
 * texture and the tables between grains and texels. After that Redraw repaints only the changed
 * grains while _painted still holds the grid, and the whole picture otherwise. A fall borrows the
 * same texture, and OnLateUpdate holds back its redraws until the fall has ended.
 */
#include "board_view/diru/diru_grid_view.h"

#include "board_view/diru/diru_fall_motion.h"
#include "board_view/diru/diru_grid_sampler.h"
#include "board_view/diru/diru_palette.h"

namespace Pourwell::View
{
void DiruGridView::Bind(Core::DiruGrid& grid, float cellWorldSize, int grainsPerCell)
{
    const int texelsPerCell = DiruGridSampler::DisplayTexelsPerCell(grainsPerCell);
    _grid = &grid;
    // A mask or fall from an earlier grid was made for that grid's texture size.
    _visible.reset();
    _fall.reset();
    _downsampled = texelsPerCell < grainsPerCell;
    // Multiplied before dividing, so that the whole-number division loses nothing early: 4 texels
    // for a cell of 6 grains show 12 grains as 4 * 12 / 6 = 8 texels.
    _width = _downsampled ? texelsPerCell * grid.Width() / grainsPerCell : grid.Width();
    _height = _downsampled ? texelsPerCell * grid.Height() / grainsPerCell : grid.Height();
    _blockColumns = BlockStarts(_width, grid.Width());
    _blockRows = BlockStarts(_height, grid.Height());
    _texelOfColumn = TexelsOfGrains(_blockColumns);
    _texelOfRow = TexelsOfGrains(_blockRows);
    _isBlockToSample.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0);
    _painted.Forget();

    _texture = Texture::Create(Bitmap(_width, _height), TextureFilter::Point);
    _spriteRenderer = Object().GetOrAdd<WorldSprite>();
    _spriteRenderer->SetSprite(
        Sprites::Create(_texture, {.pivot = {}, .pixelsPerUnit = static_cast<float>(texelsPerCell) / cellWorldSize}));
    Redraw();
}

// Holds one entry more than there are texels, so that the block of texel i runs from entry i up to
// entry i + 1. For 8 texels and 12 grains it begins 0, 1, 3, 4, 6: blocks may differ in size.
std::vector<int> DiruGridView::BlockStarts(int texels, int grains)
{
    std::vector<int> starts;
    for (int texel = 0; texel <= texels; ++texel)
        starts.push_back(DiruGridSampler::SourceStart(texel, grains, texels));
    return starts;
}

// The inverse of BlockStarts: starts of 0, 1, 3 and 4 give the texels 0, 1, 1, 2 for the grains 0
// to 3.
std::vector<int> DiruGridView::TexelsOfGrains(std::span<const int> blockStarts)
{
    std::vector<int> texels;
    for (int texel = 0; texel + 1 < std::ssize(blockStarts); ++texel)
        texels.insert(texels.end(), static_cast<size_t>(blockStarts[texel + 1] - blockStarts[texel]), texel);
    return texels;
}

void DiruGridView::SetVisibility(std::optional<std::vector<bool>> visible)
{
    if (_grid && visible && CountOf(*visible) != _width * _height)
        throw ArgumentError("visibility size must match the display texture");
    _visible = std::move(visible);
    // The grid does not report a new mask as a change, so the whole picture has to be painted
    // again.
    _painted.Forget();
    Redraw();
}

void DiruGridView::Redraw()
{
    if (!_grid)
        return;
    if (_painted.Holds(*_grid))
    {
        RepaintChanges();
    }
    else
    {
        PaintGrid(EditPicture());
        _painted.Take(*_grid);
    }
    _grid->SetNeedRedraw(false);
}

void DiruGridView::RepaintChanges()
{
    const std::span<const Core::CellPos> changes = _painted.TakeChanges(*_grid);
    if (changes.empty())
        return;
    if (_downsampled)
        RepaintBlocks(changes);
    else
        RepaintTexels(changes);
}

// Needs at least one cell, which RepaintChanges ensures, and a grid shown grain for texel, so that
// a cell's position is also its texel's.
void DiruGridView::RepaintTexels(std::span<const Core::CellPos> cells)
{
    const auto [lowest, highest] = std::ranges::minmax_element(cells, {}, &Core::CellPos::y);
    // Changes in rows 3 to 7 ask for 5 rows, yet the texels are indexed from the picture's row 0.
    const std::span<Color32> texels = _texture->EditRows(lowest->y, highest->y - lowest->y + 1).Pixels();
    // The cells come row by row.
    DiruPalette::ShadesAtHand shades;
    // No cell has this row, so the first one fetches its grains.
    int rowY = -1;
    std::span<const Core::DiruGrid::Grain> row;
    for (const Core::CellPos cell : cells)
    {
        if (cell.y != rowY)
        {
            rowY = cell.y;
            row = _grid->RowCells(cell.y);
        }
        const size_t index = static_cast<size_t>(cell.y) * static_cast<size_t>(_width) + static_cast<size_t>(cell.x);
        const Core::DiruCell grain = row[static_cast<size_t>(cell.x)].ToCell();
        texels[index] = IsShown(index, grain) ? shades.Of(grain.Color, grain.Shade) : Color32{};
    }
}

// Many changed grains may share a block, so each block is marked when first met and sampled once.
// The marks are taken back one by one at the end, which leaves them all 0 for the next call
// without clearing the whole array.
void DiruGridView::RepaintBlocks(std::span<const Core::CellPos> cells)
{
    _blocksToSample.clear();
    int lowest = _height;
    int highest = -1;
    for (const Core::CellPos cell : cells)
    {
        const Core::CellPos texel{_texelOfColumn[static_cast<size_t>(cell.x)],
                                  _texelOfRow[static_cast<size_t>(cell.y)]};
        uint8_t& isToSample = _isBlockToSample[TexelIndex(texel)];
        if (isToSample != 0)
            continue;
        isToSample = 1;
        _blocksToSample.push_back(texel);
        lowest = std::min(lowest, texel.y);
        highest = std::max(highest, texel.y);
    }
    const std::span<Color32> texels = _texture->EditRows(lowest, highest - lowest + 1).Pixels();
    for (const Core::CellPos texel : _blocksToSample)
    {
        const size_t index = TexelIndex(texel);
        texels[index] = SampledColor(texel.x, texel.y);
        _isBlockToSample[index] = 0;
    }
}

size_t DiruGridView::TexelIndex(Core::CellPos texel) const
{
    return static_cast<size_t>(texel.y) * static_cast<size_t>(_width) + static_cast<size_t>(texel.x);
}

// The index is that of a texel, and without a mask every diru is shown.
bool DiruGridView::IsShown(size_t index, const Core::DiruCell& cell) const
{
    return cell.IsDiru && (!_visible || (*_visible)[index]);
}

Color32 DiruGridView::SampledColor(int x, int y) const
{
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    if (_visible && !(*_visible)[index])
        return {};
    // Uses the block limits stored by Bind, which come from the same SourceStart as those of
    // TrySample, so that TryGetTexel finds the grain painted here.
    const std::optional<Core::DiruCell> cell = DiruGridSampler::TrySampleBlock(
        *_grid, {_blockColumns[x], _blockRows[y]}, {_blockColumns[x + 1], _blockRows[y + 1]});
    return cell ? DiruPalette::Resolve(cell->Color, cell->Shade) : Color32{};
}

// Reads the grid and not the picture, so neither the mask nor a running fall changes the answer.
std::optional<Core::DiruCell> DiruGridView::TryGetTexel(int x, int y) const
{
    if (!_grid)
        return {};
    if (_downsampled)
        return DiruGridSampler::TrySample(*_grid, x, y, _width, _height);
    const Core::DiruCell cell = _grid->Get(x, y);
    return cell.IsDiru ? std::optional(cell) : std::nullopt;
}

// Writes clear texels too, so that nothing of the former picture stays.
void DiruGridView::PaintGrid(Bitmap& picture) const
{
    const std::span<Color32> texels = picture.Pixels();
    if (_downsampled)
    {
        PaintSampled(texels);
        return;
    }
    DiruPalette::ShadesAtHand shades;
    size_t index = 0;
    for (int y = 0; y < _height; ++y)
    {
        for (int x = 0; x < _width; ++x, ++index)
        {
            const Core::DiruCell cell = _grid->Get(x, y);
            texels[index] = IsShown(index, cell) ? shades.Of(cell.Color, cell.Shade) : Color32{};
        }
    }
}

void DiruGridView::PaintSampled(std::span<Color32> texels) const
{
    size_t index = 0;
    for (int y = 0; y < _height; ++y)
    {
        for (int x = 0; x < _width; ++x, ++index)
            texels[index] = SampledColor(x, y);
    }
}

void DiruGridView::BeginFallIn(int seed)
{
    if (!_grid)
        return;
    Bitmap& picture = EditPicture();
    PaintGrid(picture);
    // The fall paints over the picture, which is painted whole again when it ends.
    _painted.Forget();
    // The fall copies the colours into its grains here, so the picture has to be painted before
    // this and may be overwritten after it. The first Render, at time 0, leaves it clear, as no
    // grain has started.
    _fall.emplace(picture, seed, ShapeTexels());
    _fallElapsed = 0.0f;
    _fall->Render(_fallElapsed, picture);
}

std::vector<bool> DiruGridView::ShapeTexels() const
{
    std::vector<bool> shape(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    for (int y = 0; y < _height; ++y)
    {
        for (int x = 0; x < _width; ++x)
            shape[TexelIndex({x, y})] = IsTexelInShape(x, y);
    }
    return shape;
}

// One open grain is enough, so that a block cut by the edge of the shape still shows falling
// grains.
bool DiruGridView::IsTexelInShape(int x, int y) const
{
    for (int row = _blockRows[y]; row < _blockRows[y + 1]; ++row)
    {
        for (int column = _blockColumns[x]; column < _blockColumns[x + 1]; ++column)
        {
            if (_grid->IsStaticOpen(column, row))
                return true;
        }
    }
    return false;
}

void DiruGridView::AdvanceFall(float delta)
{
    if (!_fall)
        return;
    _fallElapsed += delta;
    // Every grain has landed by then, so that the change to the painted grid does not cut a fall
    // short.
    if (_fallElapsed >= DiruFallMotion::InDuration())
        FinishFall();
    else
        _fall->Render(_fallElapsed, EditPicture());
}

void DiruGridView::FinishFall()
{
    if (!_fall)
        return;
    // Ended before the redraw, which shows the grid as it is now, with what changed during the
    // fall.
    _fall.reset();
    Redraw();
}

void DiruGridView::OnLateUpdate()
{
    // During a fall the grid's flag is left set, so that the change is not forgotten.
    if (_grid && !_fall && _grid->NeedRedraw())
        Redraw();
}
} // namespace Pourwell::View
