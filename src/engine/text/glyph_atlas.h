#pragma once

#include "engine/render/material.h"

namespace Pourwell
{
/// Holds each glyph once, as a field of distances to its edge, from which any size and outline is drawn crisply.
/// The red, green and blue of its texture are three separate sheets.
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
    const TexturePtr& GetTexture() const { return _texture; }
    /// Its vertex data is: how far to grow the glyph, how far to blur it (both in ems), and the sheet.
    const MaterialPtr& GetMaterial() const { return _material; }

private:
    GlyphAtlas();

    Entry Render(int font, unsigned shape);
    std::optional<Vec2Int> Reserve(Vec2Int size);

    TexturePtr _texture;
    MaterialPtr _material;
    std::map<std::pair<int, unsigned>, Entry> _entries;
    int _sheet = 0;
    Vec2Int _cursor;
    int _shelfTop = 0;
};
} // namespace Pourwell
