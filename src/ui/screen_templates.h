#pragma once

#include "engine/scene/templates.h"

#include <typeinfo>

namespace Pourwell
{
/// A class's name without its namespaces, which is also the name of its template.
std::string ClassNameOf(const std::type_info& type);

/// Registers, under each class's name, the template that adds the component and calls its BuildLayout(). Create and
/// enable callbacks wait until that has returned.
template <typename... Screens>
void RegisterScreens()
{
    (Templates::Register(ClassNameOf(typeid(Screens)), [](SceneObject& root) { root.Add<Screens>().BuildLayout(); }),
     ...);
}
} // namespace Pourwell
