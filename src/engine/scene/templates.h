#pragma once

#include "engine/scene/component.h"

namespace Pourwell
{
/// A recipe for a tree of objects: a screen, a list row, an effect. It can be a field, or be registered by name.
struct Template
{
    std::string name;
    SceneObject::Builder build;

    explicit operator bool() const { return static_cast<bool>(build); }
    /// The root has the template's name. See SceneObject::Build.
    SceneObject& Instantiate(Ref<SceneObject> parent = {}) const;

    template <typename T>
    Ref<T> Instantiate(Ref<SceneObject> parent = {}) const
    {
        return Instantiate(std::move(parent)).template Get<T>();
    }
};

/// The templates that are known by name. Folders in a name are ignored: "Prefabs/UI/UI_Dim" is "UI_Dim".
class Templates
{
public:
    /// Replaces a template of the same name.
    static void Register(std::string_view name, SceneObject::Builder build);
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names();
    /// Null, and recorded in FailedLookups, when there is none.
    static const Template* Find(std::string_view name);
    /// Empty, and recorded, when there is none.
    static Ref<SceneObject> Instantiate(std::string_view name, Ref<SceneObject> parent = {});

    template <typename T>
    static Ref<T> Instantiate(std::string_view name, Ref<SceneObject> parent = {})
    {
        const Template* found = Find(name);
        return found ? found->Instantiate<T>(std::move(parent)) : Ref<T>();
    }
};
} // namespace Pourwell
