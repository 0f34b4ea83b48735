/*
 * Keeps the registered templates in one map inside the engine state and builds object trees from
 * them. Register, Exists and Find cut the name the same way before they touch the map, so they
 * agree on the key. Instantiate goes through Find, which is also where a miss gets recorded;
 * Exists asks without leaving a trace.
 */
#include "engine/scene/templates.h"

#include "engine/system/engine_state.h"
#include "engine/system/failed_lookups.h"

#include <map>

namespace Pourwell
{
namespace
{
struct Registry
{
    std::map<std::string, Template, std::less<>> byName;
};

std::string WithoutFolders(std::string_view name)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name stays.
    return std::string(name.substr(name.rfind('/') + 1));
}
} // namespace

SceneObject& Template::Instantiate(Ref<SceneObject> parent) const
{
    return SceneObject::Build(name, std::move(parent), build);
}

void Templates::Register(std::string_view name, SceneObject::Builder build)
{
    const std::string key = WithoutFolders(name);
    EngineState<Registry>().byName[key] = Template{key, std::move(build)};
}

bool Templates::Exists(std::string_view name)
{
    return EngineState<Registry>().byName.contains(WithoutFolders(name));
}

std::vector<std::string> Templates::Names()
{
    std::vector<std::string> names;
    for (const auto& entry : EngineState<Registry>().byName)
        names.push_back(entry.first);
    return names;
}

const Template* Templates::Find(std::string_view name)
{
    if (Exists(name))
        return &EngineState<Registry>().byName.at(WithoutFolders(name));
    // Recorded as the caller wrote it, folders included.
    FailedLookups::Record("template", name);
    return nullptr;
}

Ref<SceneObject> Templates::Instantiate(std::string_view name, Ref<SceneObject> parent)
{
    const Template* found = Find(name);
    return found ? &found->Instantiate(std::move(parent)) : nullptr;
}
} // namespace Pourwell
