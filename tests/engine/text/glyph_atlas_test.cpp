#include "base/hashes.h"
#include "base/strings.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
using GlyphAtlasTest = EngineTest;

/// The distances of one glyph, as its sheet holds them, row by row.
std::uint64_t HashOfField(const GlyphAtlas::Entry& entry)
{
    const TexturePtr& texture = GlyphAtlas::Shared().GetTexture();
    const auto texel = [&](float coordinate, int side) { return RoundToInt(coordinate * static_cast<float>(side)); };
    Bytes field;
    for (int y = texel(entry.uv.Min().y, texture->Height()); y < texel(entry.uv.Max().y, texture->Height()); ++y)
    {
        for (int x = texel(entry.uv.Min().x, texture->Width()); x < texel(entry.uv.Max().x, texture->Width()); ++x)
            field.push_back(GlyphAtlas::Shared().LevelAt(entry.sheet, {x, y}));
    }
    return Fnv1a64(field);
}

// Any change to how the fields are measured shows here: the letters must look the same after it as before.
TEST_F(GlyphAtlasTest, EachScriptsGlyphsKeepTheirFields)
{
    const std::vector<std::pair<std::u32string, std::uint64_t>> cases{
        {U"A", 9797258048660416580ull},  {U"g", 14487681213996519228ull}, {U"%", 12056850137526259171ull},
        {U"가", 8407601443529659798ull}, {U"힣", 9853399378298493268ull}, {U"あ", 7592562537863463645ull},
        {U"漢", 7603709783736208355ull},
    };
    for (const auto& [letter, expected] : cases)
    {
        const Fonts::ShapedCharacter shaped = Fonts::Shape(letter).front();
        const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(shaped.font, shaped.shape);
        ASSERT_FALSE(entry.bounds.IsEmpty());
        EXPECT_EQ(HashOfField(entry), expected) << ToUtf8(letter);
    }
}
} // namespace
} // namespace Pourwell
