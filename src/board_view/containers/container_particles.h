#pragma once

#include "base/color.h"
#include "engine/scene/scene_object.h"
#include "levels/model/container_spec.h"

/// The one-off effects of containers. Each lives under the given parent, at a world position, and removes itself.
namespace Pourwell::View::ContainerParticles
{
void PlayClearSparks(Ref<SceneObject> parent, Vec2 position, Color color);
/// The full shatter is for the last layer of ice.
void PlayIceShatter(Ref<SceneObject> parent, Vec2 position, bool full);
void PlayHiddenRevealDust(Ref<SceneObject> parent, Vec2 position);
void PlayLockOpenSparkle(Ref<SceneObject> parent, Vec2 position, Core::LockGrade grade);
/// Where a container's hammer hits a wall.
void PlayHammerImpact(Ref<SceneObject> parent, Vec2 position);
} // namespace Pourwell::View::ContainerParticles
