#pragma once

#include "engine/scene/scene_object.h"

/// The template of the wand that flies in, winds up, taps its root's position and leaves in a shower of stars.
namespace Pourwell::View::WandVfx
{
inline constexpr std::string_view TemplateName = "WandVfx";

void Build(SceneObject& root);
} // namespace Pourwell::View::WandVfx
