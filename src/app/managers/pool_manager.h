#pragma once

#include "app/managers/manager.h"
#include "engine/scene/templates.h"

#include <map>

namespace Pourwell
{
/// The idle copies of one template. The copy returned last comes out first.
class Pool
{
public:
    Pool(Template source, Ref<SceneObject> parent) : _source(std::move(source)), _parent(std::move(parent)) {}

    SceneObject& Root();
    SceneObject& Pop();
    /// Builds an idle copy when there is none, so that the next Pop takes it.
    void Prepare();
    void Push(SceneObject& object);
    /// Also destroys the copies that were handed out and left under the root.
    void Clear();

private:
    SceneObject& MakeCopy();

    Template _source;
    Ref<SceneObject> _parent;
    Ref<SceneObject> _root;
    std::vector<Ref<SceneObject>> _idle;
};

/// Keeps closed screens, so that they open again without being built again. There is one pool per template name.
class PoolManager final : public CoreManager
{
public:
    explicit PoolManager(Component& owner) : _owner(owner) {}

    SceneObject& Root();
    /// An active copy of the template.
    SceneObject& Pop(const Template& source);
    /// An idle copy of the template, ready for its next Pop.
    void Prepare(const Template& source);
    Pool& CreatePool(const Template& source);
    /// False when the object belongs to no pool; the caller then destroys it.
    bool Push(SceneObject& object);
    void Clear() override;

private:
    Component& _owner;
    Ref<SceneObject> _root;
    std::map<std::string, Pool> _pools;
};
} // namespace Pourwell
