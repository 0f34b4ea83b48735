#pragma once

#include "engine/render/world_mesh.h"
#include "engine/render/world_sprite.h"

#include <unordered_map>

namespace Pourwell::View
{
/// Draws the many still sprites under one object as a few meshes, and switches the sprites themselves off.
class StaticSpriteBatch final : public Component
{
public:
    /// Sprites that are added later are not baked.
    static StaticSpriteBatch& Bake(SceneObject& root);
    static bool CanBake(const WorldSprite& renderer);

    /// Lets a baked sprite draw itself again, so that it can be animated.
    void Detach(WorldSprite& renderer) { ShowBaked(renderer, false); }
    /// Shows it as it was baked.
    void Attach(WorldSprite& renderer) { ShowBaked(renderer, true); }

    int GroupCount() const { return CountOf(_groups); }
    int BakedRendererCount() const { return CountOf(_slots); }

private:
    /// A sprite's vertices in its group.
    struct Slot
    {
        Ref<WorldSprite> renderer;
        Ref<WorldMesh> group;
        size_t start = 0;
        size_t count = 0;
        Color32 color;
    };

    WorldMesh& GroupFor(const WorldSprite& renderer);
    void Append(WorldSprite& renderer, const Affine& rootFromWorld);
    void ShowBaked(WorldSprite& renderer, bool baked);

    std::vector<Ref<WorldMesh>> _groups;
    std::unordered_map<const WorldSprite*, Slot> _slots;
};
} // namespace Pourwell::View
