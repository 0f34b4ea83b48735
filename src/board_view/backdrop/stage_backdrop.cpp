/*
 * Builds the backdrop as one root object at the view's centre, with the pictures as its children,
 * so their local positions are measured from that centre. The diru sorts at 0 and the sea layers
 * above it, while each decoration brings its own order. Afterwards only the sea moves, through the
 * animators added here.
 */
#include "board_view/backdrop/stage_backdrop.h"

#include "board_view/backdrop/backdrop_decor_layout.h"
#include "board_view/backdrop/beach_wave_animator.h"
#include "board_view/board_layers.h"
#include "engine/render/world_sprite.h"

namespace Pourwell::View::StageBackdrop
{
namespace
{
WorldSprite& AddPicture(SceneObject& root, std::string name, const SpritePtr& sprite, int order, float scale)
{
    WorldSprite& picture =
        WorldSprite::Create(root, std::move(name), sprite, Sorting::In(BoardLayers::Background, order));
    picture.Object().SetLocalScale(scale);
    return picture;
}

void AddDecor(SceneObject& root, const BackdropDecor& entry, Vec2 half)
{
    const SpritePtr sprite = entry.Sprite.empty() ? nullptr : Sprites::Find(entry.Sprite);
    // An entry with no sprite key, or whose sprite is not found, is left out and the others still
    // appear.
    if (!sprite)
        return;
    const auto [position, scale] = BackdropDecorLayout::Place(entry.HorizontalAnchor, entry.Position, entry.Scale,
                                                              sprite->size, sprite->pixelsPerUnit, half.x, half.y);
    AddPicture(root, "Decor_" + sprite->name, sprite, entry.SortingOrder, scale).Object().SetLocalPosition(position);
}

void AddSea(SceneObject& root, const SpritePtr& sea, Vec2 half)
{
    // Scales the sea's width to the view plus overscan: a view 10 wide and a sprite 20 wide give
    // 10 / 20 * 1.12 = 0.56.
    const float baseScale = 2.0f * half.x / sea->WorldSize().x * BeachWaveLook::Overscan;
    int order = 0;
    for (const BeachWaveLook::Layer& look : BeachWaveLook::Layers)
    {
        const float scale = baseScale * look.Scale;
        // Layers are listed back first, so the rising order, 1 and then 2, draws the front one on
        // top.
        WorldSprite& layer = AddPicture(root, std::string(look.Name), sea, ++order, scale);
        layer.SetAlpha(look.Alpha);
        // The animator needs the height as drawn, with the scale applied, to hang the layer
        // correctly.
        layer.Object().Add<BeachWaveAnimator>().HangFromTop(look, scale * sea->WorldSize().y, half.x, half.y);
    }
}
} // namespace

Ref<SceneObject> Build(SceneObject& parent, const Rect& view, const SpritePtr& diruOverride,
                       std::span<const BackdropDecor> decor)
{
    const SpritePtr diru = diruOverride ? diruOverride : Sprites::Find(BeachWaveLook::DiruSpriteKey);
    const SpritePtr sea = Sprites::Find(BeachWaveLook::SeaSpriteKey);
    // Decorations alone do not make a backdrop.
    if (!diru && !sea)
        return {};

    SceneObject& root = parent.CreateChild("Background");
    root.SetPosition(view.Center());
    const Vec2 half = view.Size() / 2.0f;
    if (diru)
        AddPicture(root, "Diru", diru, 0, BeachWaveLook::CoverScale(diru->WorldSize(), view.Size()));
    for (const BackdropDecor& entry : decor)
        AddDecor(root, entry, half);
    if (sea)
        AddSea(root, sea, half);
    return root;
}
} // namespace Pourwell::View::StageBackdrop
