#pragma once

#include "simulation/containers/container_model.h"

#include <vector>

namespace Pourwell::Core
{
/// The containers of a board in creation order, and the connected part of the board that each belongs to.
class ContainerRegistry
{
public:
    static constexpr int NoComponent = -1;

    const ContainerList& All() const { return _containers; }
    /// Null for an unknown id.
    ContainerModel* Find(int id) const
    {
        const Entry* entry = EntryOf(id);
        return entry ? entry->container : nullptr;
    }
    int ComponentOf(int id) const;
    /// The id of the next container to be made.
    int NextId() const { return _nextId; }

    void Add(std::shared_ptr<ContainerModel> container, int component);
    void Remove(int id);
    void SetComponent(int id, int component);

private:
    struct Entry;
    const Entry* EntryOf(int id) const
    {
        if (id < 0 || id >= static_cast<int>(_entries.size()) || !_entries[static_cast<size_t>(id)].container)
            return nullptr;
        return &_entries[static_cast<size_t>(id)];
    }

    struct Entry
    {
        ContainerModel* container = nullptr;
        int component = NoComponent;
    };

    ContainerList _containers;
    /// By id: ids are given out in order from 0, so that a lookup, made for every pellet in flight on every step, is
    /// an index.
    std::vector<Entry> _entries;
    int _nextId = 0;
};
} // namespace Pourwell::Core
