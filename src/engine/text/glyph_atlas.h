#pragma once

#include "engine/render/material.h"

#include <array>

namespace Pourwell
{
/// Holds each glyph once, as a field of distances to its edge, from which any size and outline is drawn crisply.
/// The red, green and blue of its texture are three separate sheets. The texture keeps no pixels: the atlas keeps one
/// level a texel of each sheet in use, up to its highest shelf, and hands the renderer each new glyph's rectangle.
class GlyphAtlas
{
public:
    /// How far beyond a glyph's edge its distances reach, in ems.
    static constexpr float Reach = 0.25f;

    struct Entry
    {
        /// In ems from the pen, with Reach on all sides. Empty for a blank.
        Rect bounds;
        Rect uv;
        int sheet = 0;
    };

    static GlyphAtlas& Shared();

    const Entry& Find(int font, unsigned shape);
    /// The level of a texel of a sheet, from 0 far outside a glyph to 255 far inside; 0 where no glyph lies.
    std::uint8_t LevelAt(int sheet, Vec2Int texel) const;
    const TexturePtr& GetTexture() const { return _texture; }
    /// Its vertex data is: how far to grow the glyph, how far to blur it (both in ems), and the sheet.
    const MaterialPtr& GetMaterial() const { return _material; }

private:
    GlyphAtlas();

    Entry Render(int font, unsigned shape);
    std::optional<Vec2Int> Reserve(Vec2Int size);
    /// The texels of a rectangle as the texture holds them: a level of each sheet in each of its channels.
    Bitmap TexelsOf(Vec2Int corner, Vec2Int size) const;

    TexturePtr _texture;
    MaterialPtr _material;
    std::map<std::pair<int, unsigned>, Entry> _entries;
    /// For each sheet, its levels row by row up to its highest shelf; empty for a sheet that holds no glyph yet.
    std::array<std::vector<std::uint8_t>, 3> _levels;
    int _sheet = 0;
    Vec2Int _cursor;
    int _shelfTop = 0;
};
} // namespace Pourwell
