/*
 * Lists the cells of a rectangle, and tests by flood fill whether a list of cells hangs together
 * along its sides.
 */
#include "levels/model/cell_pos.h"

#include <set>

namespace Pourwell::Core
{
std::vector<CellPos> CellRect::Cells() const
{
    std::vector<CellPos> cells;
    for (int row = 0; row < height; ++row)
    {
        for (int column = 0; column < width; ++column)
            cells.push_back({x + column, y + row});
    }
    return cells;
}

bool IsFourConnected(const std::vector<CellPos>& cells)
{
    if (cells.empty())
        return false;

    std::set<CellPos> unreached(cells.begin(), cells.end());
    std::vector<CellPos> frontier{cells.front()};
    unreached.erase(cells.front());
    while (!frontier.empty())
    {
        const CellPos cell = frontier.back();
        frontier.pop_back();
        for (const CellPos step : UnitSteps)
        {
            // Erasing doubles as the visited mark, so no cell enters the frontier twice and the
            // loop must end; duplicates in the input have already collapsed in the set.
            if (unreached.erase(cell + step) > 0)
                frontier.push_back(cell + step);
        }
    }
    return unreached.empty();
}
} // namespace Pourwell::Core
