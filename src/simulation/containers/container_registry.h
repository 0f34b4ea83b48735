#pragma once

#include "simulation/containers/container_model.h"

#include <unordered_map>

namespace Pourwell::Core
{
/// The containers of a board in creation order, and the connected part of the board that each belongs to.
class ContainerRegistry
{
public:
    static constexpr int NoComponent = -1;

    const ContainerList& All() const { return _containers; }
    /// Null for an unknown id.
    ContainerModel* Find(int id) const;
    int ComponentOf(int id) const;
    /// The id of the next container to be made.
    int NextId() const { return _nextId; }

    void Add(std::shared_ptr<ContainerModel> container, int component);
    void Remove(int id);
    void SetComponent(int id, int component) { _entries.at(id).component = component; }

private:
    struct Entry
    {
        ContainerModel* container = nullptr;
        int component = NoComponent;
    };

    ContainerList _containers;
    std::unordered_map<int, Entry> _entries;
    int _nextId = 0;
};
} // namespace Pourwell::Core
