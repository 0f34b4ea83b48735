#pragma once

#include "simulation/containers/container_model.h"

#include <string>
#include <unordered_map>

namespace Pourwell::Core
{
class BoardGrid;

/// Cells behind a shutter that opens after enough fills outside: any fills, fills of one colour, or one per slot.
class GarageModel : public std::enable_shared_from_this<GarageModel>
{
public:
    GarageModel(std::string id, std::vector<CellPos> cells, int requirement, ColorType color = ColorType::None);
    GarageModel(std::string id, std::vector<CellPos> cells, std::vector<ColorType> slots);

    static std::shared_ptr<GarageModel> FromSpec(const GarageSpec& spec);

    const std::string& Id() const { return _id; }
    const std::vector<CellPos>& Cells() const { return _cells; }
    int Requirement() const { return _requirement; }
    int RemainingCount() const { return _remainingCount; }
    bool IsOpen() const { return _isOpen; }
    /// None for a plain garage and for one with slots of several colours.
    ColorType Color() const { return _color; }
    bool HasColor() const { return _color != ColorType::None; }
    const std::vector<ColorType>& SlotColors() const { return _slots; }
    bool HasSlots() const { return !_slots.empty(); }
    bool IsSignal() const { return HasSlots() && !HasColor(); }
    bool IsSlotLit(int slotIndex) const;
    /// The containers that start inside.
    const std::vector<int>& ContainerIds() const { return _containerIds; }
    void AddContainer(int containerId) { _containerIds.push_back(containerId); }

    bool Accepts(ColorType completionColor) const;
    /// Both return whether this opened the garage.
    bool Consume(ColorType completionColor);
    bool Decrement();

    Event<int> CountChanged;
    /// Carries the slot's index.
    Event<int> SlotLit;

private:
    std::optional<int> FirstUnlitSlot(ColorType color) const;

    std::string _id;
    std::vector<CellPos> _cells;
    int _requirement;
    int _remainingCount;
    ColorType _color;
    std::vector<ColorType> _slots;
    std::vector<bool> _lit;
    std::vector<int> _containerIds;
    bool _isOpen = false;
};

/// The garages of a board. A closed one blocks its cells and seals its containers.
class GarageSystem
{
public:
    /// The assignment holds, per container, the index of the garage that it starts in or -1.
    GarageSystem(std::span<const GarageSpec> specs, std::span<const int> assignment, BoardGrid& board,
                 const ContainerList& containers);

    const std::vector<std::shared_ptr<GarageModel>>& Garages() const { return _garages; }
    bool HasAny() const { return !_garages.empty(); }
    void NotifyOutsideContainerFilled(ColorType completionColor);

    Event<GarageModel&> Opened;

private:
    BoardGrid& _board;
    std::vector<std::shared_ptr<GarageModel>> _garages;
    std::unordered_map<int, std::shared_ptr<ContainerModel>> _containersById;
};
} // namespace Pourwell::Core
