/*
 * Keeps garages closed until enough containers have been filled outside them. A fill reaches every
 * garage through NotifyOutsideContainerFilled, and Consume decides whether it counts, lights a
 * slot if there are any and lowers the count. When the count reaches zero the system unblocks the
 * garage's cells, unseals its containers and announces the opening.
 */
#include "simulation/gimmicks/garage_system.h"

#include "base/numbers.h"
#include "simulation/board/board_grid.h"

namespace Pourwell::Core
{
GarageModel::GarageModel(std::string id, std::vector<CellPos> cells, int requirement, ColorType color)
    : _id(std::move(id)), _cells(std::move(cells)), _requirement(requirement), _remainingCount(requirement),
      _color(color)
{
}

// Needs one fill per slot. The delegated constructor takes only the count, so the slots can still
// be read here and are moved last.
GarageModel::GarageModel(std::string id, std::vector<CellPos> cells, std::vector<ColorType> slots)
    : GarageModel(std::move(id), std::move(cells), CountOf(slots))
{
    if (slots.empty())
        throw ArgumentError("slots must not be empty");
    _color = GarageSpec::IsUniform(slots) ? slots.front() : ColorType::None;
    _lit.resize(slots.size());
    _slots = std::move(slots);
}

std::shared_ptr<GarageModel> GarageModel::FromSpec(const GarageSpec& spec)
{
    if (spec.HasSlots())
        return std::make_shared<GarageModel>(spec.Id, spec.Cells(), *spec.Slots);
    return std::make_shared<GarageModel>(spec.Id, spec.Cells(), spec.Requirement, spec.Color);
}

// An index out of range gives false, as does any index on a garage without slots.
bool GarageModel::IsSlotLit(int slotIndex) const
{
    return slotIndex >= 0 && slotIndex < CountOf(_lit) && _lit[slotIndex];
}

// With slots, a colour is refused once all slots of that colour are lit. Without slots, a garage
// that has no colour takes any fill.
bool GarageModel::Accepts(ColorType completionColor) const
{
    if (HasSlots())
        return FirstUnlitSlot(completionColor).has_value();
    return !HasColor() || _color == completionColor;
}

// With slots red, red, blue, the first two red fills light slots 0 and 1 and bring the count from
// 3 to 1. A third red is refused, and blue then opens the garage. SlotLit is raised before
// CountChanged.
bool GarageModel::Consume(ColorType completionColor)
{
    if (_isOpen || !Accepts(completionColor))
        return false;
    if (const std::optional<int> slot = FirstUnlitSlot(completionColor))
    {
        _lit[*slot] = true;
        SlotLit.Raise(*slot);
    }
    return Decrement();
}

bool GarageModel::Decrement()
{
    if (_isOpen)
        return false;
    // The count never goes below zero. A requirement of 0 gives max(0, 1) - 1 = 0, so such a
    // garage still starts closed and opens at its first accepted fill.
    _remainingCount = std::max(_remainingCount, 1) - 1;
    CountChanged.Raise(_remainingCount);
    // Set after CountChanged, so a listener that receives 0 still finds IsOpen false.
    _isOpen = _remainingCount < 1;
    return _isOpen;
}

std::optional<int> GarageModel::FirstUnlitSlot(ColorType color) const
{
    for (int slot = 0; slot < CountOf(_slots); ++slot)
    {
        if (_slots[slot] == color && !_lit[slot])
            return slot;
    }
    return std::nullopt;
}

GarageSystem::GarageSystem(std::span<const GarageSpec> specs, std::span<const int> assignment, BoardGrid& board,
                           const ContainerList& containers)
    : _board(board)
{
    for (const GarageSpec& spec : specs)
    {
        _garages.push_back(GarageModel::FromSpec(spec));
        _board.SetBlocked(_garages.back()->Cells());
    }
    // Assignment and containers are matched by position, and surplus entries in the longer list
    // are ignored. An index that names no garage leaves the container unsealed here.
    for (size_t index = 0; index < std::min(assignment.size(), containers.size()); ++index)
    {
        const int garage = assignment[index];
        if (garage < 0 || garage >= CountOf(_garages))
            continue;
        const auto& container = containers[index];
        _garages[garage]->AddContainer(container->Id());
        _containersById[container->Id()] = container;
        container->Seal();
    }
}

// One fill can count towards several garages. Cells and containers are released before Opened, so
// listeners find the garage ready for use.
void GarageSystem::NotifyOutsideContainerFilled(ColorType completionColor)
{
    for (const auto& garage : _garages)
    {
        if (!garage->Consume(completionColor))
            continue;
        _board.ClearBlocked(garage->Cells());
        for (const int id : garage->ContainerIds())
            _containersById.at(id)->Unseal();
        Opened.Raise(*garage);
    }
}
} // namespace Pourwell::Core
