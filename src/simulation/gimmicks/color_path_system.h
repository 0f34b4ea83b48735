#pragma once

#include "simulation/containers/container_model.h"

#include <map>
#include <unordered_map>

namespace Pourwell::Core
{
/// Coloured floor tiles that only containers of that colour may cross. A container whose colour changes on such tiles
/// keeps the old colour as a grace until it has left them.
class ColorPathSystem
{
public:
    explicit ColorPathSystem(std::span<const ColorPathCellSpec> specs);

    /// None for a hidden container, which may cross no tile.
    static ColorType PassColor(const ContainerModel& container);

    const std::map<CellPos, ColorType>& Cells() const { return _colorByCell; }
    bool HasAny() const { return !_colorByCell.empty(); }
    std::optional<ColorType> TryGetColor(CellPos cell) const;
    bool IsAllowed(const ContainerModel& container, ColorType pathColor) const;
    /// Whether the container may stand with its origin there.
    bool Allows(const ContainerModel& container, CellPos origin) const;

    void NotifyCommitted(ContainerModel& container);
    /// The origin has moved within that rectangle, both corners included.
    void NotifyDragged(ContainerModel& container, CellPos originMin, CellPos originMax);
    void NotifyPassColorChanged(ContainerModel& container, ColorType previous);
    /// Hands a container's grace to a piece split off it.
    void Inherit(ContainerModel& child, const ContainerModel& parent);
    void Forget(const ContainerModel& container);

    /// The colours that the container may cross have changed.
    Event<ContainerModel&> RulesChanged;

private:
    std::optional<ColorType> GraceOf(const ContainerModel& container) const;
    bool Touches(const ContainerModel& container, CellPos origin, ColorType pathColor) const;
    void EndGrace(ContainerModel& container);

    std::map<CellPos, ColorType> _colorByCell;
    std::unordered_map<int, ColorType> _graceById;
};
} // namespace Pourwell::Core
