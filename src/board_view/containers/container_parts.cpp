/*
 * Builds the sprites and labels of a container and moves them between two sorting layers as one.
 * Whatever is made here goes through Adopt, which puts it in the current layer and lists it, so a
 * part added during focus is lifted too. A focus change switches the listed parts, after dropping
 * those that no longer belong to the root.
 */
#include "board_view/containers/container_parts.h"

#include "board_view/containers/container_anchors.h"

namespace Pourwell::View
{
namespace
{
constexpr float GimmickIconMaxSize = 0.84f;
constexpr float SmallestFontSize = 0.08f;
/// Labels lie before the badges of their order, which lets all badges, and then all labels, share a draw call.
constexpr float LabelDepth = -0.01f;
} // namespace

WorldSprite& ContainerParts::AddSprite(SceneObject& parent, std::string name, SpritePtr sprite, int order,
                                       Vec2 position)
{
    WorldSprite& part = WorldSprite::Create(parent, std::move(name), std::move(sprite), {}, position);
    Adopt(part, order);
    return part;
}

Rect ContainerParts::BoundsInRoot(const SceneObject& piece) const
{
    const Affine toRoot = _root.WorldMatrix().Inverse();
    std::optional<Rect> bounds;
    // Inactive sprites count too. The first rectangle seeds the union, because starting from an
    // empty one could stretch the result to the root's origin.
    for (const Ref<WorldSprite>& sprite : piece.GetAllInChildren<WorldSprite>(Search::IncludeInactive))
    {
        const Rect rect = (toRoot * sprite->Object().WorldMatrix()).MapRect(sprite->LocalBounds());
        bounds = bounds ? bounds->Union(rect) : rect;
    }
    return bounds.value_or(Rect{});
}

WorldSprite& ContainerParts::AddIcon(std::string name, SpritePtr sprite, int order, float scale)
{
    using namespace ContainerAnchors;
    WorldSprite& icon = AddSprite(_root, std::move(name), std::move(sprite), order, GimmickIconLocalPosition(Shape()));
    FitRendererInsideShapeBounds(icon, Shape(), GimmickBoundsInset, GimmickIconMaxSize);
    // Scaling after the fit lets a factor above 1 pass the size limit: at 1.25, a picture fitted
    // to 0.84 becomes 1.05.
    icon.Object().SetLocalScale(icon.Object().LocalScale() * scale);
    return icon;
}

WorldText& ContainerParts::AddLabel(SceneObject& parent, std::string name, int order, Vec2 box, float fontSize,
                                    const TextStyle& style)
{
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetLocalDepth(LabelDepth);
    const TextFormat format{.fontSize = fontSize,
                            .autoSize = true,
                            .minFontSize = SmallestFontSize,
                            .wrap = false,
                            .bold = true,
                            .style = style};
    WorldText& label = object.Add<WorldText>(format, box);
    Adopt(label, order);
    return label;
}

void ContainerParts::Adopt(Drawable& part, int order)
{
    part.SetSorting(_layer, order);
    _parts.emplace_back(part);
}

void ContainerParts::Release(Drawable& part)
{
    // Set back explicitly, since a release during focus would otherwise leave the part in the
    // upper layer.
    part.SetSortingLayer(ContainerSorting::BoxLayer);
    std::erase(_parts, Ref<Drawable>(part));
}

void ContainerParts::SetFocused(bool focused)
{
    _layer = focused ? ContainerSorting::FxLayer : ContainerSorting::BoxLayer;
    // Pieces handed to another root, such as detached scissors, may have been given a layer of
    // their own, which the loop below must not overwrite.
    std::erase_if(_parts, [this](const Ref<Drawable>& part) { return !part || !part->Object().IsWithin(_root); });
    for (const Ref<Drawable>& part : _parts)
        part->SetSortingLayer(_layer);
}

Ref<SceneObject> ContainerParts::HandOver(Ref<SceneObject>& piece, SceneObject& root)
{
    // With the caller's reference emptied, its owner no longer shows or hides the piece, and a
    // second call returns nothing.
    const Ref<SceneObject> handed = std::exchange(piece, {});
    if (handed)
    {
        handed->SetParent(root, Keep::World);
        handed->SetActive(true);
    }
    return handed;
}
} // namespace Pourwell::View
