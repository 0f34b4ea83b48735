/*
 * Keeps the containers alive in a list and finds them through a table by id that holds plain
 * pointers; adding and removing change the two together.
 */
#include "simulation/containers/container_registry.h"

#include "base/errors.h"
#include "base/format.h"

namespace Pourwell::Core
{
int ContainerRegistry::ComponentOf(int id) const
{
    const Entry* entry = EntryOf(id);
    return entry ? entry->component : NoComponent;
}

void ContainerRegistry::SetComponent(int id, int component)
{
    if (!EntryOf(id))
        throw RangeError(Format("There is no container {0}.", id));
    _entries[static_cast<size_t>(id)].component = component;
}

void ContainerRegistry::Add(std::shared_ptr<ContainerModel> container, int component)
{
    const int id = container->Id();
    if (id < 0)
        throw ArgumentError(Format("A container cannot have the id {0}.", id));
    if (id >= static_cast<int>(_entries.size()))
        _entries.resize(static_cast<size_t>(id) + 1);
    // The plain pointer is taken before the move below empties the shared one.
    _entries[static_cast<size_t>(id)] = {container.get(), component};
    // Stays above the highest id added, also after a removal: ids 7 and then 3 leave 8.
    _nextId = std::max(_nextId, id + 1);
    _containers.push_back(std::move(container));
}

void ContainerRegistry::Remove(int id)
{
    if (EntryOf(id))
        _entries[static_cast<size_t>(id)] = {};
    std::erase_if(_containers, [id](const std::shared_ptr<ContainerModel>& each) { return each->Id() == id; });
}
} // namespace Pourwell::Core
