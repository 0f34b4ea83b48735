#include "engine/canvas/label.h"

namespace Pourwell
{
namespace
{
/// Added to the preferred width, so that rounding never wraps a line that was given just the room it asked for.
constexpr float WidthSlack = 0.01f;
} // namespace

Label::Label(std::string text, const TextFormat& format) : _text(std::move(text)), _format(format)
{
    SetColor(format.color);
    SetHitTarget(false);
}

Label::Label(std::string text, float fontSize, Color color)
    : Label(std::move(text), TextFormat{.fontSize = fontSize, .color = color})
{
}

Label& Label::Invalidate()
{
    _cache = {};
    UiLayout::MarkDirty(Object());
    return *this;
}

template <typename T>
Label& Label::Change(T& field, const T& value)
{
    return std::exchange(field, value) == value ? *this : Invalidate();
}

Label& Label::SetText(std::string text)
{
    return Change(_text, text);
}

std::string Label::PlainText() const
{
    return _format.markup ? TextLayout::StripMarkup(_text) : _text;
}

TextFormat Label::GetFormat() const
{
    TextFormat format = _format;
    format.color = GetColor();
    return format;
}

Label& Label::SetFormat(const TextFormat& format)
{
    SetColor(format.color);
    return Change(_format, format);
}

Label& Label::SetFontSize(float size)
{
    return Change(_format.fontSize, size);
}

Label& Label::SetAutoSize(float minSize, float maxSize)
{
    return Change(_format.autoSize, true).Change(_format.minFontSize, minSize).SetFontSize(maxSize);
}

Label& Label::SetAlign(TextAlign align, TextVerticalAlign verticalAlign)
{
    return Change(_format.align, align).Change(_format.verticalAlign, verticalAlign);
}

Label& Label::SetWrap(bool wrap)
{
    return Change(_format.wrap, wrap);
}

Label& Label::SetOverflow(TextOverflow overflow)
{
    return Change(_format.overflow, overflow);
}

Label& Label::SetMarkup(bool markup)
{
    return Change(_format.markup, markup);
}

Label& Label::SetStyle(const TextStyle& style)
{
    return Change(_format.style, style);
}

float Label::PreferredWidth() const
{
    if (!_cache.preferredWidth)
        _cache.preferredWidth = _text.empty() ? 0.0f : Measure(_text).x + WidthSlack;
    return *_cache.preferredWidth;
}

float Label::PreferredHeight() const
{
    const float width = GetRect().Width();
    if (!_cache.preferredHeight || _cache.heightMeasuredAtWidth != width)
    {
        _cache.preferredHeight = Measure(_text, width).y;
        _cache.heightMeasuredAtWidth = width;
    }
    return *_cache.preferredHeight;
}

Vec2 Label::Measure(std::string_view text, std::optional<float> maxWidth) const
{
    return TextLayout::Measure(text, _format, maxWidth);
}

const TextLayout& Label::LaidOut() const
{
    const Rect box = GetRect().LocalRect();
    const Color color = GetColor().WithAlpha(1.0f);
    if (!_cache.layout || _cache.layoutBox != box || _cache.layoutColor != color)
    {
        TextFormat format = _format;
        format.color = color;
        _cache.layout.emplace(_text, format, box);
        _cache.layoutBox = box;
        _cache.layoutColor = color;
        _cache.mesh.reset();
    }
    return *_cache.layout;
}

void Label::FillMesh(Mesh& mesh)
{
    const TextLayout& layout = LaidOut();
    if (!_cache.mesh)
        layout.AppendTo(_cache.mesh.emplace(Mesh{}));
    mesh = *_cache.mesh;
    if (Alpha() >= 1.0f)
        return;
    for (Vertex& vertex : mesh.vertices)
        vertex.color.a = static_cast<std::uint8_t>(RoundToInt(vertex.color.a * Clamp01(Alpha())));
}

LayoutSize Label::MeasureLayout(Axis axis) const
{
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::CopyTo(SceneObject& copy) const
{
    CopyLookTo(copy.Add<Label>(_text, _format));
}
} // namespace Pourwell
