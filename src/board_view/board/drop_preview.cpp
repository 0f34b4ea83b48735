/*
 * Lights and unlights floor tiles by comparing the new set of cells with the last one. A newly lit
 * tile leaves the static batch, shrinks and gets a coloured fill; once unlit and grown back, it
 * hides the fill and rejoins the batch. AddCell and SetBatch must have run before Show can light a
 * tile.
 */
#include "board_view/board/drop_preview.h"

#include "board_view/board/board_art.h"
#include "board_view/board_layers.h"
#include "engine/render/world_tween.h"

namespace Pourwell::View
{
namespace
{
constexpr int PreviewFillOrder = 4;
constexpr float LitScale = 0.75f;
constexpr float Seconds = 0.2f;
} // namespace

void DropPreview::Show(std::span<const Vec2Int> cells, Color color)
{
    // With A and B lit before and B and C now, A turns off, C turns on and B is left alone.
    const std::set<Vec2Int> before = std::exchange(_litCells, {cells.begin(), cells.end()});
    for (const Vec2Int cell : before)
    {
        if (Tile* tile = FindTile(cell); tile && !_litCells.contains(cell))
            TurnOff(*tile);
    }
    for (const Vec2Int cell : _litCells)
    {
        if (Tile* tile = FindTile(cell); tile && !before.contains(cell))
            TurnOn(*tile, color);
    }
}

void DropPreview::Reset()
{
    for (const auto& [cell, tile] : _tiles)
        tile.tween.Kill();
    *this = {};
}

DropPreview::Tile* DropPreview::FindTile(Vec2Int cell)
{
    const auto found = _tiles.find(cell);
    return found != _tiles.end() && found->second.sit ? &found->second : nullptr;
}

void DropPreview::TurnOn(Tile& tile, Color color)
{
    if (!tile.fill)
    {
        tile.fill = WorldSprite::Create(*tile.sit->Object().Parent(), "Preview_Fill", BoardArt::Find("Preview_Fill"),
                                        Sorting::In(BoardLayers::Board, PreviewFillOrder));
        tile.fill->SetActive(false);
    }
    // A fill that is still fading out is active, and goes on from its present colour instead of
    // starting transparent.
    if (!tile.fill->Object().IsActiveSelf())
    {
        tile.fill->SetColor(color.WithAlpha(0.0f));
        tile.fill->SetActive(true);
    }
    _batch->Detach(*tile.sit);
    Animate(tile, LitScale, color);
}

void DropPreview::TurnOff(Tile& tile)
{
    Animate(tile, 1.0f, tile.fill->GetColor().WithAlpha(0.0f));
    // Must come after Animate, which replaces the tween. The callback holds the references it
    // needs, not the tile.
    tile.tween.OnComplete([fill = tile.fill, sit = tile.sit, batch = _batch] {
        fill->SetActive(false);
        batch->Attach(*sit);
    });
}

void DropPreview::Animate(Tile& tile, float scale, Color color)
{
    tile.tween.Kill();
    tile.tween = Sequence(*tile.sit)
                     .Append(Tween::Scale(tile.sit->Object(), scale, Seconds))
                     .Join(Tween::Scale(tile.fill->Object(), scale, Seconds))
                     .Join(WorldTween::TintTo(*tile.fill, color, Seconds));
}
} // namespace Pourwell::View
