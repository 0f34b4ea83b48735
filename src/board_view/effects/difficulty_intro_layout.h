#pragma once

#include "engine/scene/scene_object.h"

/// The look of the difficulty intro: a canvas with one child for each difficulty, which plays when it is switched on.
namespace Pourwell::View::DifficultyIntroLayout
{
void Build(SceneObject& root);
} // namespace Pourwell::View::DifficultyIntroLayout
