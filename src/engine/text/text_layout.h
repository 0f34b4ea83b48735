#pragma once

#include "engine/render/mesh.h"
#include "engine/text/text_style.h"

namespace Pourwell
{
enum class TextAlign
{
    Left,
    Center,
    Right
};

enum class TextVerticalAlign
{
    Top,
    Middle,
    Bottom
};

/// What happens to text that does not fit its box.
enum class TextOverflow
{
    Spill,
    Ellipsis,
    Truncate
};

struct TextFormat
{
    /// The height of an em, in the box's units.
    float fontSize = 36.0f;
    /// Takes the largest size from minFontSize to fontSize at which the text fits.
    bool autoSize = false;
    float minFontSize = 12.0f;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Spill;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// Reads <b>, <s>, <color=#RRGGBB>, <size=N>, <size=N%>, <font=..>, <material=STYLE>, <noparse> and <br>.
    /// Switch it off for text that players write.
    bool markup = true;
    /// What an absolute <size=N> is multiplied by, for copy whose sizes were written against a smaller type scale
    /// than its label's: it keeps the proportions of its parts to the line.
    float markupSizeScale = 1.0f;
    bool bold = false;
    /// Extra room between lines and between letters, in ems.
    float lineSpacing = 0.0f;
    float letterSpacing = 0.0f;
    Color color = Color::White();
    TextStyle style{};

    bool operator==(const TextFormat&) const = default;
};

/// One laid out character. Spaces and line breaks count; markup does not.
struct TextGlyph
{
    char32_t character = 0;
    /// Where it starts in the text, in bytes.
    int textOffset = 0;
    int line = 0;
    /// As wide as its advance and as high as its line.
    Rect box;
    /// The pen's position on the baseline.
    Vec2 origin;
    float fontSize = 0.0f;
    Color color;
    TextStyle style;
    bool bold = false;
    bool struck = false;
    /// Which font draws it, and that font's number for it.
    int font = 0;
    unsigned shape = 0;
};

/// Text shaped, broken into lines and placed in a box. It needs no graphics context. A game with no font installed
/// gets an IoError.
class TextLayout
{
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextFormat& format, const Rect& box);

    /// The size that the text takes at format.fontSize, wrapped at maxWidth when the format wraps.
    static Vec2 Measure(std::string_view text, const TextFormat& format, std::optional<float> maxWidth = {});
    /// The text as it reads, without its markup.
    static std::string StripMarkup(std::string_view text);

    /// What every text mesh is drawn with.
    static const TexturePtr& GlyphTexture();
    static const MaterialPtr& GlyphMaterial();
    /// Renders the glyphs of these letters that no text has drawn yet, as their first drawing would, at about a
    /// millisecond a letter: for letters that a screen will show and that no table of texts holds.
    static void RenderGlyphs(std::u32string_view letters);

    const std::vector<TextGlyph>& Glyphs() const { return _glyphs; }
    /// For moving or tinting single letters before AppendTo.
    std::vector<TextGlyph>& Glyphs() { return _glyphs; }
    int LineCount() const { return _lineCount; }
    /// The size that auto-sizing chose.
    float FontSize() const { return _fontSize; }
    /// What the lines cover.
    const Rect& Bounds() const { return _bounds; }
    /// Whether the text did not fit the box, cut or not.
    bool Overflows() const { return _overflows; }

    /// The caret before the character at that byte offset: no width, and as high as the line.
    Rect CaretAt(int textOffset) const;
    /// The byte offset of the caret position nearest to a point.
    int OffsetAt(Vec2 point) const;

    /// Adds the quads of shadows, outlines and letters. The first use of a letter renders it, so call this to draw,
    /// not to measure.
    void AppendTo(Mesh& mesh) const;

private:
    std::vector<TextGlyph> _glyphs;
    int _lineCount = 0;
    int _textLength = 0;
    float _fontSize = 0.0f;
    Rect _bounds;
    Rect _endCaret;
    bool _overflows = false;
};
} // namespace Pourwell
