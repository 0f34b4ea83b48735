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
    _visible.reset();
    _fall.reset();
    _downsampled = texelsPerCell < grainsPerCell;
    _width = _downsampled ? texelsPerCell * grid.Width() / grainsPerCell : grid.Width();
    _height = _downsampled ? texelsPerCell * grid.Height() / grainsPerCell : grid.Height();
    _blockColumns = BlockStarts(_width, grid.Width());
    _blockRows = BlockStarts(_height, grid.Height());

    _texture = Texture::Create(Bitmap(_width, _height), TextureFilter::Point);
    _spriteRenderer = Object().GetOrAdd<WorldSprite>();
    _spriteRenderer->SetSprite(
        Sprites::Create(_texture, {.pivot = {}, .pixelsPerUnit = static_cast<float>(texelsPerCell) / cellWorldSize}));
    Redraw();
}

std::vector<int> DiruGridView::BlockStarts(int texels, int grains)
{
    std::vector<int> starts;
    for (int texel = 0; texel <= texels; ++texel)
        starts.push_back(DiruGridSampler::SourceStart(texel, grains, texels));
    return starts;
}

void DiruGridView::SetVisibility(std::optional<std::vector<bool>> visible)
{
    if (_grid && visible && CountOf(*visible) != _width * _height)
        throw ArgumentError("visibility size must match the display texture");
    _visible = std::move(visible);
    Redraw();
}

void DiruGridView::Redraw()
{
    if (!_grid)
        return;
    PaintGrid(EditPicture());
    _grid->SetNeedRedraw(false);
}

std::optional<Core::DiruCell> DiruGridView::TryGetTexel(int x, int y) const
{
    if (!_grid)
        return {};
    if (_downsampled)
        return DiruGridSampler::TrySample(*_grid, x, y, _width, _height);
    const Core::DiruCell cell = _grid->Get(x, y);
    return cell.IsDiru ? std::optional(cell) : std::nullopt;
}

void DiruGridView::PaintGrid(Bitmap& picture) const
{
    const std::span<Color32> texels = picture.Pixels();
    if (_downsampled)
    {
        PaintSampled(texels);
        return;
    }
    // Neighbours mostly share a colour: the shades of the last one stay at hand.
    Core::ColorType lastType = Core::ColorType::None;
    std::span<const Color32, DiruPalette::ShadeCount> shades = DiruPalette::Shades(lastType);
    size_t index = 0;
    for (int y = 0; y < _height; ++y)
    {
        for (int x = 0; x < _width; ++x, ++index)
        {
            const Core::DiruCell cell = _grid->Get(x, y);
            if (!cell.IsDiru || (_visible && !(*_visible)[index]))
            {
                texels[index] = Color32{};
                continue;
            }
            if (cell.Color != lastType)
            {
                lastType = cell.Color;
                shades = DiruPalette::Shades(lastType);
            }
            texels[index] = shades[DiruPalette::ShadeIndex(cell.Shade)];
        }
    }
}

void DiruGridView::PaintSampled(std::span<Color32> texels) const
{
    size_t index = 0;
    for (int y = 0; y < _height; ++y)
    {
        for (int x = 0; x < _width; ++x, ++index)
        {
            const bool shown = !_visible || (*_visible)[index];
            const std::optional<Core::DiruCell> cell =
                shown ? DiruGridSampler::TrySampleBlock(*_grid, {_blockColumns[x], _blockRows[y]},
                                                        {_blockColumns[x + 1], _blockRows[y + 1]})
                      : std::nullopt;
            texels[index] = cell ? DiruPalette::Resolve(cell->Color, cell->Shade) : Color32{};
        }
    }
}

void DiruGridView::BeginFallIn(int seed)
{
    if (!_grid)
        return;
    Bitmap& picture = EditPicture();
    PaintGrid(picture);
    _fall.emplace(picture, seed);
    _fallElapsed = 0.0f;
    _fall->Render(_fallElapsed, picture);
}

void DiruGridView::AdvanceFall(float delta)
{
    if (!_fall)
        return;
    _fallElapsed += delta;
    if (_fallElapsed >= DiruFallMotion::InDuration())
        FinishFall();
    else
        _fall->Render(_fallElapsed, EditPicture());
}

void DiruGridView::FinishFall()
{
    if (!_fall)
        return;
    _fall.reset();
    Redraw();
}

void DiruGridView::OnLateUpdate()
{
    if (_grid && !_fall && _grid->NeedRedraw())
        Redraw();
}
} // namespace Pourwell::View
