#include "simulation/containers/container_registry.h"

namespace Pourwell::Core
{
ContainerModel* ContainerRegistry::Find(int id) const
{
    const auto found = _entries.find(id);
    return found != _entries.end() ? found->second.container : nullptr;
}

int ContainerRegistry::ComponentOf(int id) const
{
    const auto found = _entries.find(id);
    return found != _entries.end() ? found->second.component : NoComponent;
}

void ContainerRegistry::Add(std::shared_ptr<ContainerModel> container, int component)
{
    _entries[container->Id()] = {container.get(), component};
    _nextId = std::max(_nextId, container->Id() + 1);
    _containers.push_back(std::move(container));
}

void ContainerRegistry::Remove(int id)
{
    _entries.erase(id);
    std::erase_if(_containers, [id](const std::shared_ptr<ContainerModel>& each) { return each->Id() == id; });
}
} // namespace Pourwell::Core
