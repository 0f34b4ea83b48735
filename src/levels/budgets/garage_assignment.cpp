/*
 * Tests block cells against garage areas to tell where each container starts.
 */
#include "levels/budgets/garage_assignment.h"

#include "levels/model/shape_catalog.h"

namespace Pourwell::Core
{
std::vector<int> GarageAssignment::Resolve(const std::vector<GarageSpec>& garages,
                                           const std::vector<ContainerSpec>& containers, const ShapeCatalog& shapes)
{
    std::vector<int> owners;
    for (const ContainerSpec& container : containers)
    {
        const ShapeDef* shape = shapes.Get(container.Shape);
        const auto touches = [&](const GarageSpec& garage) {
            // A shape that the catalog lacks touches nothing, so its container gets -1 like one
            // that stands outside.
            return shape && OverlapsAny(garage, container.Position, shape->Cells);
        };
        const auto owner = std::ranges::find_if(garages, touches);
        // Exactly one entry is added per container, which keeps the result indexed like the input.
        owners.push_back(owner == garages.end() ? -1 : static_cast<int>(owner - garages.begin()));
    }
    return owners;
}

// Takes cells relative to the origin, while Straddles expects cells already placed on the board.
bool GarageAssignment::OverlapsAny(const GarageSpec& garage, CellPos origin, const std::vector<CellPos>& shapeCells)
{
    return std::ranges::any_of(shapeCells, [&](CellPos cell) { return garage.Contains(origin + cell); });
}

bool GarageAssignment::Straddles(const GarageSpec& garage, const std::vector<CellPos>& absoluteCells)
{
    const auto inside = std::ranges::count_if(absoluteCells, [&](CellPos cell) { return garage.Contains(cell); });
    // Of four cells, one to three inside count as straddling; none or all four do not, nor does an
    // empty list.
    return inside > 0 && inside < std::ssize(absoluteCells);
}
} // namespace Pourwell::Core
