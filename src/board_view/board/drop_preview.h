#pragma once

#include "board_view/frames/static_sprite_batch.h"
#include "engine/tween/tween.h"

#include <map>
#include <set>

namespace Pourwell::View
{
/// Lights up the floor cells on which a dragged container would land.
class DropPreview
{
public:
    /// The tile that shrinks when the cell is lit.
    void AddCell(Vec2Int cell, WorldSprite& floorSit) { _tiles[cell].sit = floorSit; }
    /// The batch into which the tiles have been baked.
    void SetBatch(StaticSpriteBatch& batch) { _batch = batch; }

    /// Cells that stay lit keep their colour, and those without floor show nothing.
    void Show(std::span<const Vec2Int> cells, Color color);
    /// Forgets all cells at once.
    void Reset();

private:
    struct Tile
    {
        Ref<WorldSprite> sit;
        Ref<WorldSprite> fill;
        Tween tween;
    };

    Tile* FindTile(Vec2Int cell);
    void TurnOn(Tile& tile, Color color);
    void TurnOff(Tile& tile);
    static void Animate(Tile& tile, float scale, Color color);

    std::map<Vec2Int, Tile> _tiles;
    std::set<Vec2Int> _litCells;
    Ref<StaticSpriteBatch> _batch;
};
} // namespace Pourwell::View
