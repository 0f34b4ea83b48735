#pragma once

#include "base/json.h"
#include "engine/render/sprite.h"

namespace Pourwell
{
/// One entry of the index that the art bake writes.
struct BakedPicture
{
    std::string key;
    std::string file;
    Vec2Int texels;
    Vec2 size;
    Vec2 pivot;
    float pixelsPerUnit = Sprite::DefaultPixelsPerUnit;
    /// Left, bottom, right, top.
    std::vector<float> border;
    bool repeat = false;
    /// A texture of its own although it would fit in a shared one, so that drawing it reads no other file.
    bool alone = false;

    POURWELL_JSON_FIELDS(key, file, texels, size, pivot, pixelsPerUnit, border, repeat, alone)
};

/// Packs pictures into shared textures and returns their sprites, in the same order. Large, repeating and lone pictures
/// get a texture each. No file is read until a texture is drawn. The textures scale with the screen unless the
/// pictures keep their full detail.
std::vector<SpritePtr> PackAtlas(const std::vector<BakedPicture>& pictures, bool keepFullDetail = false);
} // namespace Pourwell
