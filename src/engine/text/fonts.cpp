#include "engine/text/fonts.h"

#include "base/errors.h"
#include "base/scope_exit.h"
#include "base/strings.h"

#include <array>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>
#include <memory>

namespace Pourwell::Fonts
{
namespace
{
constexpr std::array Patterns{"NanumSquareRound:bold", "Noto Sans CJK JP:bold", "Symbola"};

struct FontFile
{
    std::string path;
    int index = 0;
};

FontFile Locate(const char* pattern)
{
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);

    FontFile file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
    {
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
    }
    if (match)
        FcPatternDestroy(match);
    return file;
}

/// One font file, open for both shaping and rasterising.
class Typeface
{
public:
    explicit Typeface(const char* pattern)
    {
        const FontFile file = Locate(pattern);
        FT_Init_FreeType(&_library);
        if (FT_New_Face(_library, file.path.c_str(), file.index, &_face) != 0)
        {
            FT_Done_FreeType(_library);
            throw IoError(std::string("No font is installed for ") + pattern + ".");
        }
        hb_blob_t* blob = hb_blob_create_from_file(file.path.c_str());
        hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(file.index));
        _shaper = hb_font_create(face);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }

    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    ~Typeface()
    {
        hb_font_destroy(_shaper);
        FT_Done_FreeType(_library);
    }

    /// The primary font lists characters for which it has only a blank.
    bool Draws(char32_t character) const
    {
        hb_codepoint_t shape = 0;
        if (!hb_font_get_nominal_glyph(_shaper, character, &shape))
            return false;
        hb_glyph_extents_t extents{};
        return IsWhiteSpace(character) || (hb_font_get_glyph_extents(_shaper, shape, &extents) && extents.width != 0);
    }

    FT_Face Face() const { return _face; }
    hb_font_t* Shaper() const { return _shaper; }
    float ToEms(hb_position_t units) const { return static_cast<float>(units) / _face->units_per_EM; }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    hb_font_t* _shaper = nullptr;
};

const Typeface& Open(int font)
{
    static std::array<std::unique_ptr<Typeface>, Patterns.size()> typefaces;
    std::unique_ptr<Typeface>& typeface = typefaces.at(font);
    if (!typeface)
        typeface = std::make_unique<Typeface>(Patterns.at(font));
    return *typeface;
}

/// What only joins or colours an emoji: the selector of its colour form, the joiner of a family, a skin tone, the tags
/// of a flag. Drawn in one colour the emoji reads whole without them.
bool IsEmojiModifier(char32_t character)
{
    return (character >= U'\uFE00' && character <= U'\uFE0F') || character == U'\u200D' ||
           (character >= U'\U0001F3FB' && character <= U'\U0001F3FF') ||
           (character >= U'\U000E0020' && character <= U'\U000E007F');
}

int FontFor(char32_t character)
{
    if (IsControl(character) || IsEmojiModifier(character))
        return None;
    // The primary font has kana but no ideographs, and a Japanese sentence should be in one hand.
    const bool isJapanese = character >= U'\u3001' && character <= U'\u30FF';
    if (!isJapanese && Open(Primary).Draws(character))
        return Primary;
    // Emoji that players write are in neither: the font of symbols draws them, in the text's colour.
    if (isJapanese || Open(Fallback).Draws(character) || !Open(Symbols).Draws(character))
        return Fallback;
    return Symbols;
}

void ShapeRun(std::u32string_view run, int font, ShapedCharacter* shaped)
{
    // Without ligatures each character keeps a glyph and a caret position of its own.
    constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const Typeface& typeface = Open(font);
    hb_buffer_t* buffer = hb_buffer_create();
    const ScopeExit release([buffer] { hb_buffer_destroy(buffer); });
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), CountOf(run), 0, CountOf(run));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(typeface.Shaper(), buffer, &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned index = 0; index < count; ++index)
    {
        ShapedCharacter& character = shaped[glyphs[index].cluster];
        character.advance += typeface.ToEms(positions[index].x_advance);
        if (character.font != None)
            continue;
        character.font = font;
        character.shape = glyphs[index].codepoint;
        character.offset = {typeface.ToEms(positions[index].x_offset), typeface.ToEms(positions[index].y_offset)};
    }
}
} // namespace

std::vector<ShapedCharacter> Shape(std::u32string_view text)
{
    std::vector<ShapedCharacter> shaped(text.size());
    for (std::size_t start = 0, end = 0; start < text.size(); start = end)
    {
        const int font = FontFor(text[start]);
        for (end = start + 1; end < text.size() && FontFor(text[end]) == font;)
            ++end;
        if (font != None)
            ShapeRun(text.substr(start, end - start), font, &shaped[start]);
    }
    return shaped;
}

Coverage Rasterize(int font, unsigned shape, int pixelsPerEm)
{
    FT_Face face = Open(font).Face();
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm));
    if (FT_Load_Glyph(face, shape, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage;
    coverage.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    coverage.corner = {face->glyph->bitmap_left, face->glyph->bitmap_top - coverage.size.y};
    for (std::ptrdiff_t row = coverage.size.y - 1; row >= 0; --row)
    {
        const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), start, start + bitmap.width);
    }
    return coverage;
}
} // namespace Pourwell::Fonts

#if __has_feature(address_sanitizer)
/// Fontconfig loses a few bytes of its own while it reads the system's configuration.
extern "C" const char* __lsan_default_suppressions()
{
    // The nameless module is the graphics driver, which keeps some memory and is unloaded before the check.
    return "leak:<unknown module>\nleak:libfontconfig";
}
#endif
