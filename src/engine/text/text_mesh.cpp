#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace Pourwell
{
namespace
{
/// In ems.
constexpr float BoldGrowth = 0.01f;
/// The primary font is lighter than the fallback, and than the look asks for.
constexpr float PrimaryGrowth = 0.014f;
constexpr float EdgeRoom = 0.07f;
constexpr float LargestGrowth = 0.2f;

/// One coat of a glyph: its shadow, its outline or its face.
struct Coat
{
    Color color;
    float growth = 0.0f;
    float softness = 0.0f;
    Vec2 offset{};
};

Coat ShadowOf(const TextGlyph& glyph)
{
    const TextStyle& style = glyph.style;
    return {style.shadowColor.WithAlpha(style.shadowColor.a * glyph.color.a), style.outlineWidth, style.shadowSoftness,
            style.shadowOffset};
}

Coat OutlineOf(const TextGlyph& glyph)
{
    const TextStyle& style = glyph.style;
    const float alpha = style.outlineWidth > 0.0f ? style.outlineColor.a * glyph.color.a : 0.0f;
    return {style.outlineColor.WithAlpha(alpha), style.outlineWidth};
}

Coat FaceOf(const TextGlyph& glyph)
{
    return {glyph.color};
}

/// Where a field's quad lies and what it shows, trimmed to what the coat can reach.
std::pair<Rect, Rect> QuadOf(const GlyphAtlas::Entry& entry, const TextGlyph& glyph, const Coat& coat)
{
    const float trim = std::max(GlyphAtlas::Reach - coat.growth - coat.softness - EdgeRoom, 0.0f);
    const Rect ems = entry.bounds.Expanded(-trim);
    const Vec2 pen = glyph.origin + coat.offset * glyph.fontSize;
    return {Rect::FromMinMax(pen + ems.Min() * glyph.fontSize, pen + ems.Max() * glyph.fontSize),
            entry.uv.Expanded(-trim * entry.uv.width / entry.bounds.width)};
}

void AddCoat(Mesh& mesh, const TextGlyph& glyph, Coat coat)
{
    if (coat.color.a <= 0.0f || glyph.font == Fonts::None)
        return;
    const float weight = (glyph.font == Fonts::Primary ? PrimaryGrowth : 0.0f) + (glyph.bold ? BoldGrowth : 0.0f);
    coat.growth = std::min(coat.growth + weight, LargestGrowth);
    coat.softness = std::min(coat.softness, LargestGrowth - coat.growth);
    const auto add = [&](const Rect& quad, const Rect& uv, int sheet) {
        mesh.AddRect(quad, uv, coat.color.ToBytes(), {coat.growth, coat.softness, static_cast<float>(sheet)});
    };

    const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(glyph.font, glyph.shape);
    if (!entry.bounds.IsEmpty())
    {
        const auto [quad, uv] = QuadOf(entry, glyph, coat);
        add(quad, uv, entry.sheet);
    }
    if (glyph.struck)
    {
        // The line is the middle of a hyphen, drawn out over the glyph's width.
        static const Fonts::ShapedCharacter hyphen = Fonts::Shape(U"-").front();
        const GlyphAtlas::Entry& bar = GlyphAtlas::Shared().Find(hyphen.font, hyphen.shape);
        const auto [quad, uv] = QuadOf(bar, glyph, coat);
        add({glyph.box.x, quad.y, glyph.box.width, quad.height}, {uv.Center().x, uv.y, 0.0f, uv.height}, bar.sheet);
    }
}
} // namespace

const TexturePtr& TextLayout::GlyphTexture()
{
    return GlyphAtlas::Shared().GetTexture();
}

const MaterialPtr& TextLayout::GlyphMaterial()
{
    return GlyphAtlas::Shared().GetMaterial();
}

void TextLayout::RenderGlyphs(std::u32string_view letters)
{
    for (const Fonts::ShapedCharacter& character : Fonts::Shape(letters))
    {
        if (character.font != Fonts::None)
            GlyphAtlas::Shared().Find(character.font, character.shape);
    }
}

void TextLayout::AppendTo(Mesh& mesh) const
{
    // Coat by coat, so that no outline covers a neighbouring letter.
    for (const auto coatOf : {&ShadowOf, &OutlineOf, &FaceOf})
    {
        for (const TextGlyph& glyph : _glyphs)
            AddCoat(mesh, glyph, coatOf(glyph));
    }
}
} // namespace Pourwell
