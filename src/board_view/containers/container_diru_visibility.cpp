/*
 * Works out for each texel of a container's picture whether diru may show there, by splitting its
 * cell into nine zones and asking whether the neighbours that its zone faces also belong to the
 * shape.
 */
#include "board_view/containers/container_diru_visibility.h"

#include <set>

namespace Pourwell::View::ContainerDiruVisibility
{
using Core::CellPos;

std::vector<bool> Build(std::span<const CellPos> cells, int width, int height, int texelsPerCell, float inset)
{
    const std::set<CellPos> shape(cells.begin(), cells.end());
    // With an inset of 0.2 and 8 texels a cell the inner edges are -0.3 and 0.3: texel 1 has its
    // centre at -0.3125 and faces the lower neighbour, texel 2 at -0.1875 lies in the middle.
    const std::array edges{-0.5f, inset - 0.5f, 0.5f - inset, 0.5f};
    const auto sideOf = [&](int texel) {
        return Slice((static_cast<float>(texel) + 0.5f) / static_cast<float>(texelsPerCell) - 0.5f, edges) - 1;
    };

    const int rowLength = width * texelsPerCell;
    std::vector<bool> visible(static_cast<size_t>(rowLength * height * texelsPerCell));
    for (const CellPos cell : cells)
    {
        for (int y = 0; y < texelsPerCell; ++y)
        {
            for (int x = 0; x < texelsPerCell; ++x)
            {
                const CellPos side{sideOf(x), sideOf(y)};
                const CellPos texel = cell * texelsPerCell + CellPos{x, y};
                // The diagonal is tested too, so that the rim also covers inner corners.
                visible[static_cast<size_t>(texel.y * rowLength + texel.x)] =
                    shape.contains(cell + side) && shape.contains(cell + CellPos{side.x, 0}) &&
                    shape.contains(cell + CellPos{0, side.y});
            }
        }
    }
    return visible;
}

int Slice(float coordinate, const std::array<float, 4>& edges)
{
    if (coordinate < edges[1])
        return 0;
    return coordinate > edges[2] ? 2 : 1;
}
} // namespace Pourwell::View::ContainerDiruVisibility
