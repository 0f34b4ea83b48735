/*
 * Decides which containers may stand on coloured floor tiles. Each tile a container's shape covers
 * must match its pass colour or its grace, an older colour stored by container id. A colour change
 * may create a grace, and later drag and commit notifications remove it once the container no
 * longer touches tiles of that colour. RulesChanged is raised after the stored state is updated,
 * so listeners that query again get the new answer.
 */
#include "simulation/gimmicks/color_path_system.h"

namespace Pourwell::Core
{
ColorPathSystem::ColorPathSystem(std::span<const ColorPathCellSpec> specs)
{
    // When two specs name the same cell, the later one wins.
    for (const ColorPathCellSpec& spec : specs)
        _colorByCell[spec.Cell()] = spec.Color;
}

ColorType ColorPathSystem::PassColor(const ContainerModel& container)
{
    return container.IsHidden() ? ColorType::None : container.CurrentColor();
}

std::optional<ColorType> ColorPathSystem::TryGetColor(CellPos cell) const
{
    const auto found = _colorByCell.find(cell);
    return found == _colorByCell.end() ? std::nullopt : std::optional(found->second);
}

bool ColorPathSystem::IsAllowed(const ContainerModel& container, ColorType pathColor) const
{
    // A container without a grace yields an empty optional, which equals no colour, so only the
    // pass colour counts then.
    return pathColor == PassColor(container) || pathColor == GraceOf(container);
}

bool ColorPathSystem::Allows(const ContainerModel& container, CellPos origin) const
{
    return std::ranges::all_of(container.Shape().Cells, [&](CellPos cell) {
        const std::optional<ColorType> tile = TryGetColor(origin + cell);
        return !tile || IsAllowed(container, *tile);
    });
}

// The grace survives only if the container is committed and still covers a tile of that colour at
// its origin.
void ColorPathSystem::NotifyCommitted(ContainerModel& container)
{
    const std::optional<ColorType> grace = GraceOf(container);
    if (grace && !(container.IsCommitted() && Touches(container, container.Origin(), *grace)))
        EndGrace(container);
}

// Tests each origin in the rectangle, not just the end of the move, and keeps the grace if one of
// them touches the colour. A move from (2, 1) to (4, 1) tests three origins.
void ColorPathSystem::NotifyDragged(ContainerModel& container, CellPos originMin, CellPos originMax)
{
    const std::optional<ColorType> grace = GraceOf(container);
    if (!grace)
        return;
    for (int y = originMin.y; y <= originMax.y; ++y)
    {
        for (int x = originMin.x; x <= originMax.x; ++x)
        {
            if (Touches(container, {x, y}, *grace))
                return;
        }
    }
    EndGrace(container);
}

void ColorPathSystem::NotifyPassColorChanged(ContainerModel& container, ColorType previous)
{
    if (!HasAny())
        return;
    // A new grace replaces an older one, since a container holds at most one. It is stored before
    // the event so that listeners already see it.
    if (previous != ColorType::None && previous != PassColor(container) &&
        Touches(container, container.Origin(), previous))
        _graceById[container.Id()] = previous;
    RulesChanged.Raise(container);
}

// The child should already be committed at its own place: the check that follows drops the copied
// grace at once if the child does not touch that colour.
void ColorPathSystem::Inherit(ContainerModel& child, const ContainerModel& parent)
{
    if (const std::optional<ColorType> grace = GraceOf(parent))
    {
        _graceById[child.Id()] = *grace;
        NotifyCommitted(child);
    }
}

// Raises no event, unlike EndGrace.
void ColorPathSystem::Forget(const ContainerModel& container)
{
    _graceById.erase(container.Id());
}

std::optional<ColorType> ColorPathSystem::GraceOf(const ContainerModel& container) const
{
    const auto found = _graceById.find(container.Id());
    return found == _graceById.end() ? std::nullopt : std::optional(found->second);
}

bool ColorPathSystem::Touches(const ContainerModel& container, CellPos origin, ColorType pathColor) const
{
    return std::ranges::any_of(container.Shape().Cells,
                               [&](CellPos cell) { return TryGetColor(origin + cell) == pathColor; });
}

void ColorPathSystem::EndGrace(ContainerModel& container)
{
    Forget(container);
    RulesChanged.Raise(container);
}
} // namespace Pourwell::Core
