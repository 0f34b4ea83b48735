/*
 * Places text in a box in two stages. A paragraph reads the markup, shapes the glyphs and breaks
 * them into lines at the format's own font size; auto-sizing tries scales by dividing the room
 * instead of resizing glyphs. The constructor then multiplies the chosen scale into every glyph
 * while it walks the lines from the top down, with y growing upwards. Measuring stops after the
 * first stage, and the caret functions search the placed glyphs.
 */
#include "engine/text/text_layout.h"

#include "base/strings.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaker.h"
#include "engine/text/markup.h"

namespace Pourwell
{
namespace
{
/// In ems. They are the same for all fonts, and put capitals in the middle of their line.
constexpr float Ascent = 0.96f;
constexpr float Descent = 0.24f;
constexpr float LineHeight = Ascent + Descent;
constexpr float BoldSpacing = 0.02f;
/// Lets a box that was sized by Measure hold the text in spite of rounding.
constexpr float FitTolerance = 1.0005f;
constexpr int AutoSizeSteps = 10;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// Gives each glyph its shape, its box's width, and its origin relative to the pen.
void ShapeGlyphs(std::span<TextGlyph> glyphs, float letterSpacing)
{
    std::u32string characters;
    // A tab takes the shape and width of a space, but its glyph keeps the tab character.
    for (const TextGlyph& glyph : glyphs)
        characters.push_back(glyph.character == U'\t' ? U' ' : glyph.character);
    // The loop below relies on one result per character, in the same order.
    const std::vector<Fonts::ShapedCharacter> shaped = Fonts::Shape(characters);
    for (std::size_t index = 0; index < glyphs.size(); ++index)
    {
        TextGlyph& glyph = glyphs[index];
        // Characters without an advance, such as combining marks, get no spacing, which would part
        // them from their letter.
        const float spacing = shaped[index].advance > 0.0f ? letterSpacing + (glyph.bold ? BoldSpacing : 0.0f) : 0.0f;
        glyph.font = shaped[index].font;
        glyph.shape = shaped[index].shape;
        glyph.box.width = (shaped[index].advance + spacing) * glyph.fontSize;
        // Half the spacing goes on each side: 0.1 em at size 40 widens the box by 4 and moves the
        // letter by 2.
        glyph.origin = (shaped[index].offset + Vec2{spacing * 0.5f, 0.0f}) * glyph.fontSize;
    }
}

/// A text broken into lines, at the format's own font size.
class Paragraph
{
public:
    Paragraph(std::string_view text, const TextFormat& format) : glyphs(ReadMarkup(text, format)), _format(format)
    {
        ShapeGlyphs(glyphs, format.letterSpacing);
    }

    // Can be repeated with other widths, as it replaces the lines and leaves the glyphs alone. It
    // must run before anything that reads the lines.
    void Break(float width)
    {
        lines = BreakLines(glyphs, _format.wrap ? width * FitTolerance : Unlimited);
        for (TextLine& line : lines)
        {
            // Without this a blank line, or an empty text, would have no height.
            if (line.first == line.end)
                line.fontSize = _format.fontSize;
        }
    }

    float GapBelow(const TextLine& line) const { return line.fontSize * _format.lineSpacing; }

    Vec2 Size() const
    {
        // Starts at minus the last gap, because the loop adds one below every line. Two lines of
        // size 40 with a spacing of 0.5 give -20 + 68 + 68 = 116.
        Vec2 size{0.0f, -GapBelow(lines.back())};
        for (const TextLine& line : lines)
            size = {std::max(size.x, line.width), size.y + line.fontSize * LineHeight + GapBelow(line)};
        return size;
    }

    bool Fits(Vec2 room) const { return Size().x <= room.x * FitTolerance && Size().y <= room.y * FitTolerance; }

    /// The factor on the font size that auto-sizing chooses.
    float LargestScaleFor(Vec2 room)
    {
        // Breaking in a room of 300 / 0.5 = 600 is the same as halving the text. Each try leaves
        // its own lines behind, so the caller must break again at the scale it gets.
        const auto fitsAt = [&](float scale) {
            Break(room.x / scale);
            // A split word counts as not fitting, so the text shrinks before a word is broken.
            return Fits(room / scale) && std::ranges::none_of(lines, &TextLine::splitsWord);
        };
        if (!_format.autoSize || _format.minFontSize >= _format.fontSize || fitsAt(1.0f))
            return 1.0f;
        constexpr float SmallestScale = 0.01f;
        // The floor keeps the divisions by the scale finite when the smallest size is 0. This
        // lower end is never tried itself, and is the answer when no larger scale fits.
        float fitting = std::max(_format.minFontSize / _format.fontSize, SmallestScale);
        float tooLarge = 1.0f;
        for (int step = 0; step < AutoSizeSteps; ++step)
        {
            // Sizes 12 to 36 start with scales 1/3 to 1, so the first try is 2/3, or size 24. Ten
            // halvings narrow the range to 1/1024 of its width.
            const float middle = (fitting + tooLarge) * 0.5f;
            (fitsAt(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    /// Drops the lines below the room, but never the first, and all from the first line that is too wide.
    void CutTo(Vec2 room)
    {
        const std::size_t lineCount = lines.size();
        float height = 0.0f;
        std::size_t kept = 0;
        for (const TextLine& line : lines)
        {
            height += line.fontSize * LineHeight;
            if (kept > 0 && height > room.y * FitTolerance)
                break;
            // Added after the check, since the gap below the last kept line takes no room.
            height += GapBelow(line);
            ++kept;
            if (line.width > room.x * FitTolerance)
                break;
        }
        lines.resize(kept);
        // A single line that is merely too tall is left whole.
        if (kept < lineCount || lines.back().width > room.x * FitTolerance)
            CutLastLine(room.x);
    }

    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;

private:
    void CutLastLine(float width)
    {
        TextLine& line = lines.back();
        if (line.first == line.end)
            return;
        const bool withEllipsis = _format.overflow == TextOverflow::Ellipsis;
        // A copy takes the size, colour and style of the line's last glyph. Its text offset is not
        // below that of any glyph kept, so the offsets stay in order for CaretAt.
        TextGlyph ellipsis = glyphs[line.end - 1];
        ellipsis.character = U'…';
        ShapeGlyphs({&ellipsis, 1}, 0.0f);

        // The ellipsis has its room reserved first. In a width of 100, an ellipsis of 10 leaves
        // place for four glyphs of 20, and the line is 90 wide. It stays even if no glyph fits
        // beside it.
        float pen = withEllipsis ? ellipsis.box.width : 0.0f;
        line.width = pen;
        int end = line.first;
        for (int index = line.first; index < line.end && pen + glyphs[index].box.width <= width; ++index)
        {
            pen += glyphs[index].box.width;
            // Spaces move the pen but not the end, so trailing ones are dropped and the ellipsis
            // follows a visible character.
            if (IsWhiteSpace(glyphs[index].character))
                continue;
            end = index + 1;
            line.width = pen;
        }
        // Also removes the glyphs of the dropped lines, which all come after this line.
        glyphs.resize(end);
        if (withEllipsis)
            glyphs.push_back(ellipsis);
        line.end = CountOf(glyphs);
    }

    const TextFormat& _format;
};

/// The share of the spare room that lies to the left of the text.
float LeftShare(TextAlign align)
{
    if (align == TextAlign::Center)
        return 0.5f;
    return align == TextAlign::Right ? 1.0f : 0.0f;
}

float TopShare(TextVerticalAlign align)
{
    if (align == TextVerticalAlign::Middle)
        return 0.5f;
    return align == TextVerticalAlign::Bottom ? 1.0f : 0.0f;
}

Rect CaretBefore(const TextGlyph& glyph)
{
    return {glyph.box.x, glyph.box.y, 0.0f, glyph.box.height};
}
} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, const Rect& box) : _textLength(CountOf(text))
{
    Paragraph paragraph(text, format);
    const float scale = paragraph.LargestScaleFor(box.Size());
    const Vec2 room = box.Size() / scale;
    // Needed even after auto-sizing, whose last try may have been at another scale.
    paragraph.Break(room.x);
    _overflows = !paragraph.Fits(room);
    if (_overflows && format.overflow != TextOverflow::Spill)
        paragraph.CutTo(room);

    _glyphs = std::move(paragraph.glyphs);
    _fontSize = format.fontSize * scale;
    const Vec2 size = paragraph.Size() * scale;
    // When the text is larger than the box the spare room is negative, so centred text sticks out
    // equally on both sides.
    float top = box.YMax() - (box.height - size.y) * TopShare(format.verticalAlign);
    _bounds = {box.x + (box.width - size.x) * LeftShare(format.align), top - size.y, size.x, size.y};

    for (const TextLine& line : paragraph.lines)
    {
        const float height = line.fontSize * scale * LineHeight;
        Vec2 pen{box.x + (box.width - line.width * scale) * LeftShare(format.align),
                 top - line.fontSize * scale * Ascent};
        for (TextGlyph& glyph : std::span(_glyphs).subspan(line.first, line.end - line.first))
        {
            glyph.line = _lineCount;
            glyph.fontSize *= scale;
            // The origin was relative to the pen until here; from now on it is a place in the
            // box's space.
            glyph.origin = pen + glyph.origin * scale;
            glyph.box = {pen.x, top - height, glyph.box.width * scale, height};
            pen.x += glyph.box.width;
        }
        // Each line overwrites it, so it ends up behind the last line. An empty text still has one
        // line and thus a caret.
        _endCaret = {pen.x, top - height, 0.0f, height};
        top -= height + paragraph.GapBelow(line) * scale;
        ++_lineCount;
    }
}

Vec2 TextLayout::Measure(std::string_view text, const TextFormat& format, std::optional<float> maxWidth)
{
    // An empty text measures as nothing here, though the constructor gives it the height of a
    // line.
    if (text.empty())
        return {};
    Paragraph paragraph(text, format);
    paragraph.Break(maxWidth.value_or(Unlimited));
    return paragraph.Size();
}

std::string TextLayout::StripMarkup(std::string_view text)
{
    std::u32string characters;
    for (const TextGlyph& glyph : ReadMarkup(text, {}))
        characters.push_back(glyph.character);
    return ToUtf8(characters);
}

Rect TextLayout::CaretAt(int textOffset) const
{
    // Needs glyphs in order of text offset. An offset inside a tag or a character finds the next
    // glyph: in "<b>A", offset 0 gives the caret before A.
    const auto glyph = std::ranges::lower_bound(_glyphs, textOffset, {}, &TextGlyph::textOffset);
    return glyph != _glyphs.end() ? CaretBefore(*glyph) : _endCaret;
}

int TextLayout::OffsetAt(Vec2 point) const
{
    // The nearest line first, then the nearest place on it.
    const auto remoteness = [point](const Rect& caret) {
        // Pairs compare their first part first, so the horizontal distance decides only between
        // carets at equal vertical distance.
        return std::pair(std::abs(caret.Center().y - point.y), std::abs(caret.x - point.x));
    };
    // The end of the text is the first candidate, so it wins ties and is the answer when there are
    // no glyphs.
    int offset = _textLength;
    auto nearest = remoteness(_endCaret);
    for (const TextGlyph& glyph : _glyphs)
    {
        if (remoteness(CaretBefore(glyph)) < nearest)
        {
            nearest = remoteness(CaretBefore(glyph));
            offset = glyph.textOffset;
        }
    }
    return offset;
}
} // namespace Pourwell
