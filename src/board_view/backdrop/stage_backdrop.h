#pragma once

#include "app/backdrop_decor.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

#include <span>

/// The beach behind a board, in the world.
namespace Pourwell::View::StageBackdrop
{
/// A child "Background" that fills the view; empty when there is nothing to show. The override replaces the diru.
Ref<SceneObject> Build(SceneObject& parent, const Rect& view, const SpritePtr& diruOverride,
                       std::span<const BackdropDecor> decor);
} // namespace Pourwell::View::StageBackdrop
