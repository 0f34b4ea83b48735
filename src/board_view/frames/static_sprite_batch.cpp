/*
 * Copies the vertices of plain sprites below a root into shared meshes, one for each combination
 * of sorting, material and texture. Bake walks the sprites, CanBake picks them, GroupFor finds or
 * makes the mesh, and Append copies the vertices and disables the sprite. Append also records
 * which vertices belong to which sprite, and ShowBaked uses that record to hide or show them
 * later. The recorded ranges hold only as long as no vertex is removed from a group.
 */
#include "board_view/frames/static_sprite_batch.h"

#include "base/format.h"

namespace Pourwell::View
{
namespace
{
/// Half a texel inside the sprite, so that filtering takes nothing from its neighbours in the atlas.
Rect InsetUv(const Sprite& sprite)
{
    const Rect texels = sprite.region.Expanded(-0.5f);
    const Vec2 textureSize = Vec2Int{sprite.texture->Width(), sprite.texture->Height()}.ToVec2();
    return Rect::FromMinMax(texels.Min() / textureSize, texels.Max() / textureSize);
}
} // namespace

StaticSpriteBatch& StaticSpriteBatch::Bake(SceneObject& root)
{
    StaticSpriteBatch& batch = root.Add<StaticSpriteBatch>();
    // Vertices are stored relative to the root, so the meshes, which are its children, move along
    // with it.
    const Affine rootFromWorld = root.WorldMatrix().Inverse();
    for (const Ref<WorldSprite>& renderer : root.GetAllInChildren<WorldSprite>())
    {
        if (CanBake(*renderer))
            batch.Append(*renderer, rootFromWorld);
    }
    return batch;
}

bool StaticSpriteBatch::CanBake(const WorldSprite& renderer)
{
    // A baked sprite is disabled and therefore fails this test, so it is not taken a second time.
    // Sprites with another fill or with masking go on drawing themselves.
    return renderer.IsEnabled() && renderer.Object().IsActiveInHierarchy() && renderer.GetSprite() &&
           renderer.Fill() == SpriteFill::Simple && !renderer.Masking();
}

WorldMesh& StaticSpriteBatch::GroupFor(const WorldSprite& renderer)
{
    const TexturePtr& texture = renderer.GetSprite()->texture;
    for (const Ref<WorldMesh>& group : _groups)
    {
        if (group->GetSorting() == renderer.GetSorting() && group->GetMaterial() == renderer.GetMaterial() &&
            group->GetTexture() == texture)
            return *group;
    }

    // The count is read before the new group is listed, so the names start at 0.
    WorldMesh& group = Object().CreateChild(Format("StaticSpriteBatch_{0}", GroupCount())).Add<WorldMesh>();
    group.SetSorting(renderer.GetSorting());
    group.SetMaterial(renderer.GetMaterial());
    group.SetTexture(texture);
    _groups.emplace_back(group);
    return group;
}

void StaticSpriteBatch::Append(WorldSprite& renderer, const Affine& rootFromWorld)
{
    WorldMesh& group = GroupFor(renderer);
    Mesh& target = group.GetMesh();
    const Mesh& source = renderer.GetMesh();
    // The start must be taken before the vertices are added, as it is the target's size at this
    // moment.
    const Slot slot{renderer, group, target.vertices.size(), source.vertices.size(), renderer.GetColor().ToBytes()};
    const Affine rootFromSprite = rootFromWorld * renderer.Object().WorldMatrix();
    const Rect uv = InsetUv(*renderer.GetSprite());

    for (const Vertex& vertex : source.vertices)
        target.AddVertex(
            {rootFromSprite.MapPoint(vertex.position), Min(Max(vertex.uv, uv.Min()), uv.Max()), slot.color});
    // Source indices count from the sprite's own first vertex: index 2 becomes 10 if the group
    // already held 8 vertices.
    for (const std::uint32_t index : source.indices)
        target.indices.push_back(static_cast<std::uint32_t>(slot.start) + index);
    _slots.emplace(&renderer, slot);
    // Otherwise the sprite would be drawn twice.
    renderer.SetEnabled(false);
}

void StaticSpriteBatch::ShowBaked(WorldSprite& renderer, bool baked)
{
    const auto found = _slots.find(&renderer);
    // A sprite that was not baked here is left as it is.
    if (found == _slots.end() || !found->second.renderer)
        return;
    const Slot& slot = found->second;
    // Hiding sets only the alpha to zero. The vertices stay, so the other sprites' ranges remain
    // valid, and showing restores the alpha from the time of baking.
    for (Vertex& vertex : std::span(slot.group->GetMesh().vertices).subspan(slot.start, slot.count))
        vertex.color.a = baked ? slot.color.a : 0;
    renderer.SetEnabled(!baked);
}
} // namespace Pourwell::View
