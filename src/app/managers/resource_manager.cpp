/*
 * Answers asset lookups from the shared repository. Lookups by key first pass through
 * RepositoryFor, which adds a template that the repository does not know yet.
 */
#include "app/managers/resource_manager.h"

#include "app/resources/resource_boot.h"
#include "app/resources/resource_repository.h"

namespace Pourwell
{
namespace
{
/// Templates are code, so one may have been registered after the catalog was made.
ResourceRepository& RepositoryFor(AssetKind kind, const std::string& key)
{
    ResourceRepository& repository = ResourceBoot::Repository();
    // Once registered, the key exists and later lookups skip the load. Even an IsExist query can
    // therefore register a template.
    if (kind == AssetKind::Template && !repository.IsExist(kind, key))
        repository.Register(kind, key, EngineResourceLoader::Instance().Load(key, kind));
    return repository;
}
} // namespace

bool ResourceManager::Initialize()
{
    if (!CoreManager::Initialize())
        return false;
    ResourceBoot::Repository();
    return true;
}

Asset ResourceManager::Get(AssetKind kind, const std::string& key)
{
    return RepositoryFor(kind, key).Get(kind, key);
}

std::vector<Asset> ResourceManager::GetAll(AssetKind kind)
{
    // No key is given here, so nothing is registered on demand: a late template is listed only
    // after a lookup by its key.
    return ResourceBoot::Repository().GetAll(kind);
}

bool ResourceManager::IsExist(AssetKind kind, const std::string& key)
{
    return RepositoryFor(kind, key).IsExist(kind, key);
}
} // namespace Pourwell
