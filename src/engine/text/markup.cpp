/*
 * Walks a UTF-8 string by byte offset and gives one glyph for each code point, or for a line break
 * tag. At each offset a tag is tried first, and what is refused is emitted as a character. An
 * accepted tag changes a stack or flag, and Emit copies the tops of all stacks into the new glyph.
 * Each kind of tag has its own stack, so tags of different kinds may overlap without nesting.
 */
#include "engine/text/markup.h"

#include "base/strings.h"

namespace Pourwell
{
namespace
{
// In bytes, with both brackets. It bounds the search for '>' after each '<'; a longer tag stays in
// the text.
constexpr std::size_t LongestTag = 128;
constexpr std::string_view NoParseEnd = "</noparse>";
constexpr float Percent = 100.0f;

std::optional<Color> ParseColor(std::string_view text)
{
    // Names match in lower case only, since a tag's value keeps its case.
    static const std::map<std::string_view, Color> named{
        {"white", Color::White()},       {"black", Color::Black()},        {"red", Color::Hex(0xff0000)},
        {"green", Color::Hex(0x00ff00)}, {"blue", Color::Hex(0x0000ff)},   {"yellow", Color::Hex(0xffff00)},
        {"grey", Color::Hex(0x808080)},  {"orange", Color::Hex(0xff8000)},
    };
    const auto found = named.find(text);
    return found != named.end() ? found->second : Color::Parse(text);
}

/// "40", "80%", "+4" or "-4". Absolute and relative sizes are in the copy's own scale.
std::optional<float> ParseSize(std::string_view text, float baseSize, float copyScale)
{
    const std::optional<float> number = ParseFloat(TrimEnd(text, "%"));
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    // With a base of 36 and a copy scale of 1.5, "80%" gives 28.8, "40" gives 60 and "+4" gives
    // 42. A percentage ignores the copy scale.
    if (text.ends_with('%'))
        return std::max(baseSize * *number / Percent, 0.0f);
    const float size = *number * copyScale;
    return std::max(text.starts_with('+') || text.starts_with('-') ? baseSize + size : size, 0.0f);
}

/// The values of one kind of tag, innermost last. The first is the format's own and is never closed.
template <typename T>
class TagStack
{
public:
    explicit TagStack(T base) : _values{base} {}

    T Current() const { return _values.back(); }

    /// False for an opening tag without a valid value.
    bool Apply(bool closing, const std::optional<T>& value)
    {
        if (closing && _values.size() > 1)
            _values.pop_back();
        else if (!closing && value)
            _values.push_back(*value);
        // A closing tag counts as known even when nothing is open, so a stray one vanishes from
        // the text and the base value stays.
        return closing || value.has_value();
    }

private:
    std::vector<T> _values;
};

class MarkupReader
{
public:
    MarkupReader(std::string_view text, const TextFormat& format) : _text(text), _format(format) {}

    std::vector<TextGlyph> Read()
    {
        while (_offset < _text.size())
        {
            if (!_format.markup || !TakeTag())
                TakeCharacter();
        }
        // Moves the result out, so a reader serves for one call.
        return std::move(_glyphs);
    }

private:
    void TakeCharacter()
    {
        constexpr unsigned char ContinuationMask = 0xC0;
        constexpr unsigned char Continuation = 0x80;
        // Starts one byte on, so that even a stray continuation byte makes progress and the loop
        // in Read ends.
        std::size_t end = _offset + 1;
        while (end < _text.size() && (static_cast<unsigned char>(_text[end]) & ContinuationMask) == Continuation)
            ++end;
        Emit(ToCodePoints(_text.substr(_offset, end - _offset)).front());
        _offset = end;
    }

    bool TakeTag()
    {
        const std::string_view rest = _text.substr(_offset, LongestTag);
        if (!rest.starts_with('<') || (_verbatim && !StartsWithIgnoreCase(rest, NoParseEnd)))
            return false;
        const std::size_t end = rest.find('>');
        if (end == std::string_view::npos || !ApplyTag(rest.substr(1, end - 1)))
            return false;
        // Moves on only after the tag is applied: the line feed of a <br> gets the offset of its
        // '<', and a refused tag is read again as characters.
        _offset += end + 1;
        return true;
    }

    bool ApplyTag(std::string_view tag)
    {
        const bool closing = tag.starts_with('/');
        tag.remove_prefix(closing ? 1 : 0);
        const std::size_t equals = std::min(tag.find('='), tag.size());
        const std::string name = ToLower(tag.substr(0, equals));
        // Takes off the outer quotes only: font="A" material="B" leaves A" material="B, without
        // the last quote.
        const std::string value = TrimEnd(TrimStart(tag.substr(equals), "=\""), "\"");

        if (name == "b")
            return _bold.Apply(closing, true);
        if (name == "s")
            return _struck.Apply(closing, true);
        if (name == "color")
            return _color.Apply(closing, ParseColor(value));
        // The name is itself the value, as in <#ff8000>. It shares the colour stack, so </color>
        // closes it.
        if (name.starts_with('#'))
            return _color.Apply(closing, ParseColor(name));
        // Relative sizes start from the format's size, not the enclosing tag's, so nested ones do
        // not add up.
        if (name == "size")
            return _size.Apply(closing, ParseSize(value, _format.fontSize, _format.markupSizeScale));
        // An unknown name pushes the current style again, so that its closing tag has something of
        // its own to pop.
        if (name == "material")
            return _style.Apply(closing, TextStyle::TryFind(value).value_or(_style.Current()));
        if (name == "font")
            return _style.Apply(closing, StyleOfFontTag(value));
        if (name == "noparse")
            _verbatim = !closing;
        else if (name == "br")
            Emit(U'\n');
        return name == "noparse" || name == "br";
    }

    /// There is one font, so only the material of <font="..." material="..."> counts.
    TextStyle StyleOfFontTag(std::string_view value) const
    {
        constexpr std::string_view Attribute = "material=\"";
        const std::size_t start = value.find(Attribute);
        if (start == std::string_view::npos)
            return _style.Current();
        // The last attribute's closing quote is already trimmed, so the rest of the value is the
        // name.
        return TextStyle::TryFind(value.substr(start + Attribute.size())).value_or(_style.Current());
    }

    void Emit(char32_t character)
    {
        TextGlyph& glyph = _glyphs.emplace_back();
        glyph.character = character;
        glyph.textOffset = static_cast<int>(_offset);
        glyph.fontSize = _size.Current();
        // The format's alpha fades tagged colours too: 0.5 in both gives 0.25. The colour stack's
        // base is opaque, else that alpha would count twice.
        glyph.color = _color.Current().WithAlpha(_color.Current().a * _format.color.a);
        glyph.style = _style.Current();
        glyph.bold = _bold.Current();
        glyph.struck = _struck.Current();
    }

    std::string_view _text;
    // Must stay declared above the stacks, whose initializers read it. The text and the format are
    // borrowed and must outlive the reader.
    const TextFormat& _format;
    std::size_t _offset = 0;
    bool _verbatim = false;
    TagStack<bool> _bold{_format.bold};
    TagStack<bool> _struck{false};
    TagStack<float> _size{_format.fontSize};
    TagStack<Color> _color{_format.color.WithAlpha(1.0f)};
    TagStack<TextStyle> _style{_format.style};
    std::vector<TextGlyph> _glyphs;
};
} // namespace

std::vector<TextGlyph> ReadMarkup(std::string_view text, const TextFormat& format)
{
    return MarkupReader(text, format).Read();
}
} // namespace Pourwell
