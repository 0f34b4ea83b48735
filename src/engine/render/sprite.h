#pragma once

#include "base/vectors.h"
#include "engine/render/texture.h"

namespace Pourwell
{
/// The margins of a sprite that keep their size when it is sliced or tiled.
struct SpriteBorder
{
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture: a rectangle of a texture, with a pivot and a size.
struct Sprite
{
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    /// The last part of its key.
    std::string name;
    TexturePtr texture;
    /// Where it lies in the texture, in texels.
    Rect region;
    /// In pixels as the artist counts them, which is its natural size on a canvas.
    Vec2 size;
    /// From (0, 0) at the lower left corner to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = DefaultPixelsPerUnit;
    /// In pixels.
    SpriteBorder border;

    Vec2 WorldSize() const { return size / pixelsPerUnit; }
    /// In world units, around the pivot.
    Rect Bounds() const;
    /// The region in texture coordinates.
    Rect Uv() const;
    /// The texel at a point from (0, 0) to (1, 1). It decodes the whole atlas, so it is not for every frame.
    Color32 Sample(Vec2 point) const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

struct SpriteOptions
{
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = Sprite::DefaultPixelsPerUnit;
    SpriteBorder border{};
    std::string name{};
};

/// Finds sprites by key: the path of the drawing under assets/art/ without its extension, such as "ui/coin".
namespace Sprites
{
/// Null for an unknown key, which is recorded as a failed lookup.
SpritePtr Find(std::string_view key);
/// Null for an unknown key, where that is expected.
SpritePtr TryFind(std::string_view key);
/// The sprites of one folder whose keys start with the prefix, in key order: "board/" or "board/Portal_".
std::vector<SpritePtr> FindAll(std::string_view prefix);

/// A sprite over a whole texture.
SpritePtr Create(TexturePtr texture, SpriteOptions options = {});
/// The sprite under that key. The first call makes it, and from then on Find gives it too.
SpritePtr Generated(std::string_view key, const std::function<SpritePtr()>& make);
/// One white pixel, one world unit wide.
SpritePtr White();
/// The drawings of the folders under the prefix, such as "board/", are shown at other scales than the screen's and
/// keep their finest detail on a small screen. Asked before the first of their sprites.
void KeepFullDetail(std::string_view prefix);
} // namespace Sprites
} // namespace Pourwell
