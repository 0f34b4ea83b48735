/*
 * Reuses scene objects by template name. PoolManager finds or makes the pool for a template, and
 * the pool hands out an idle copy or builds one. Each poolable copy carries its pool's name, which
 * is how Push finds the way back.
 */
#include "app/managers/pool_manager.h"

#include "app/managers/poolable.h"

namespace Pourwell
{
SceneObject& Pool::Root()
{
    if (!_root)
        _root = SceneObject::Create("[Pool_Root] " + _source.name, _parent);
    return *_root;
}

SceneObject& Pool::Pop()
{
    // Entries whose object is gone are dropped first, so that the dereference below gets a live
    // one.
    std::erase(_idle, nullptr);
    if (_idle.empty())
        _idle.emplace_back(MakeCopy());
    SceneObject& object = *_idle.back();
    _idle.pop_back();
    object.SetActive(true);
    return object;
}

void Pool::Prepare()
{
    std::erase(_idle, nullptr);
    if (!_idle.empty())
        return;
    SceneObject& copy = MakeCopy();
    copy.SetActive(false);
    _idle.emplace_back(copy);
}

SceneObject& Pool::MakeCopy()
{
    SceneObject& copy = _source.Instantiate(Root());
    // A copy without an IPoolable gets no key, so PoolManager::Push will refuse it.
    if (const Ref<IPoolable> poolable = copy.Get<IPoolable>())
        poolable->SetPoolKey(_source.name);
    return copy;
}

void Pool::Push(SceneObject& object)
{
    object.SetParent(Root());
    object.SetActive(false);
    _idle.emplace_back(object);
}

void Pool::Clear()
{
    _idle.clear();
    // The root is forgotten before it is destroyed, so a later Root call creates a new one.
    if (const Ref<SceneObject> root = std::exchange(_root, nullptr))
        root->Destroy();
}

SceneObject& PoolManager::Root()
{
    if (!_root)
        _root = _owner.Object().CreateChild("[Pool_Root]");
    return *_root;
}

SceneObject& PoolManager::Pop(const Template& source)
{
    return CreatePool(source).Pop();
}

void PoolManager::Prepare(const Template& source)
{
    CreatePool(source).Prepare();
}

Pool& PoolManager::CreatePool(const Template& source)
{
    // An existing pool is kept, so a second template with the same name gets copies of the first.
    return _pools.try_emplace(source.name, source, Root()).first->second;
}

bool PoolManager::Push(SceneObject& object)
{
    const Ref<IPoolable> poolable = object.Get<IPoolable>();
    const auto pool = poolable ? _pools.find(poolable->PoolKey()) : _pools.end();
    if (pool == _pools.end())
        return false;
    pool->second.Push(object);
    return true;
}

void PoolManager::Clear()
{
    for (auto& [name, pool] : _pools)
        pool.Clear();
    // Copies still handed out keep their key, but Push returns false for them until a pool of that
    // name exists again.
    _pools.clear();
}
} // namespace Pourwell
