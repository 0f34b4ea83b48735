/*
 * Lays a tinted tile with a collider of one cell on each path cell, and lets containers through
 * according to the path rules. Bind builds the tiles, and ApplyTo then sets, pair by pair, whether
 * a container's collider and a tile ignore each other.
 */
#include "board_view/gimmicks/color_path_view.h"

#include "base/format.h"
#include "board_view/containers/container_art.h"
#include "board_view/gimmicks/gimmick_parts.h"

namespace Pourwell::View
{
namespace
{
constexpr int TileSortingOrder = 1;
constexpr float TileAlpha = 200.0f / 255.0f;
} // namespace

void ColorPathView::Bind(const Core::ColorPathSystem& paths)
{
    _paths = &paths;
    for (const auto& [cell, color] : paths.Cells())
    {
        WorldSprite& tile =
            WorldSprite::Create(Object(), Format("ColorPath_{0}_{1}", cell.x, cell.y), GimmickParts::Find("ColorPath"),
                                Sorting::In(BoardLayers::Board, TileSortingOrder), cell.ToVec2());
        tile.SetColor(ContainerArt::Tint(color).WithAlpha(TileAlpha));
        // The marks stay white, so that a path of a dark colour can be told from the floor too.
        WorldSprite::Create(tile.Object(), "Marks", GimmickParts::Find("ColorPath_Marks"), tile.GetSorting());
        _colliderByCell[cell] = tile.Object().Add<BoxCollider>(Vec2{1.0f, 1.0f});
    }
}

void ColorPathView::ApplyTo(std::span<const Ref<BoxCollider>> parts, const OwnerOfPart& ownerOf) const
{
    for (int index = 0; index < CountOf(parts); ++index)
    {
        const Core::ContainerModel* owner = ownerOf(index);
        // Empty entries and parts without an owner are skipped and keep whatever was set before.
        if (!parts[index] || !owner)
            continue;
        // The answer is written whether it is yes or no, so a tile that was passable for this
        // collider becomes solid again when its owner may no longer cross.
        for (const auto& [cell, tile] : _colliderByCell)
            Physics::IgnoreCollision(*parts[index], *tile, _paths->IsAllowed(*owner, _paths->Cells().at(cell)));
    }
}

Ref<BoxCollider> ColorPathView::ColliderAt(Core::CellPos cell) const
{
    const auto found = _colliderByCell.find(cell);
    // A cell without a path tile gives an empty reference.
    return found != _colliderByCell.end() ? found->second : nullptr;
}
} // namespace Pourwell::View
