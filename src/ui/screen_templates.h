#pragma once

#include "base/class_name.h"
#include "engine/scene/templates.h"

namespace Pourwell
{
/// Registers, under each class's name, the template that adds the component and calls its BuildLayout(). Create and
/// enable callbacks wait until that has returned.
template <typename... Screens>
void RegisterScreens()
{
    (Templates::Register(ClassNameOf(typeid(Screens)), [](SceneObject& root) { root.Add<Screens>().BuildLayout(); }),
     ...);
}
} // namespace Pourwell
