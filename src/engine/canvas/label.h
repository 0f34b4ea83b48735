#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/ui_layout.h"
#include "engine/text/text_layout.h"

namespace Pourwell
{
/// Text in a rectangle: at first white, centred, wrapped and with markup. The graphic's colour is the letters'; its
/// alpha also fades outlines and shadows. It takes no hits unless told to.
class Label : public Graphic, public ILayoutSource
{
public:
    explicit Label(std::string text = {}, const TextFormat& format = {});
    Label(std::string text, float fontSize, Color color = Color::White());

    const std::string& Text() const { return _text; }
    Label& SetText(std::string text);
    /// The text as it reads, without markup.
    std::string PlainText() const;

    TextFormat GetFormat() const;
    Label& SetFormat(const TextFormat& format);
    float FontSize() const { return _format.fontSize; }
    Label& SetFontSize(float size);
    /// Takes the largest size in that range at which the text fits.
    Label& SetAutoSize(float minSize, float maxSize);
    Label& SetAlign(TextAlign align, TextVerticalAlign verticalAlign = TextVerticalAlign::Middle);
    Label& SetWrap(bool wrap);
    Label& SetOverflow(TextOverflow overflow);
    /// Switch it off for text that players write.
    Label& SetMarkup(bool markup);
    Label& SetStyle(const TextStyle& style);
    /// See TextStyle::Named.
    Label& SetStyleName(std::string_view name) { return SetStyle(TextStyle::Named(name)); }

    /// Unwrapped, at the largest font size.
    float PreferredWidth() const;
    /// Wrapped at the rectangle's present width.
    float PreferredHeight() const;
    /// The size that a text would take in this label's format.
    Vec2 Measure(std::string_view text, std::optional<float> maxWidth = {}) const;
    /// Glyph positions, bounds and the chosen font size, in its own space and always up to date.
    const TextLayout& LaidOut() const;

    void FillMesh(Mesh& mesh) override;
    TexturePtr MainTexture() const override { return TextLayout::GlyphTexture(); }
    LayoutSize MeasureLayout(Axis axis) const override;

protected:
    MaterialPtr DefaultMaterial() const override { return TextLayout::GlyphMaterial(); }
    void CopyTo(SceneObject& copy) const override;

private:
    /// What has been worked out from the text and format so far.
    struct Cache
    {
        std::optional<float> preferredWidth;
        std::optional<float> preferredHeight;
        float heightMeasuredAtWidth = 0.0f;
        std::optional<TextLayout> layout;
        Rect layoutBox;
        Color layoutColor;
        std::optional<Mesh> mesh;
    };

    Label& Invalidate();
    template <typename T>
    Label& Change(T& field, const T& value);

    std::string _text;
    TextFormat _format;
    mutable Cache _cache;
};
} // namespace Pourwell
