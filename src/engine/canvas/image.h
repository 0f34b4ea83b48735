#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/ui_layout.h"

namespace Pourwell
{
enum class ImageType
{
    Simple,
    /// The sprite's border keeps its size. Without a border it is Simple.
    Sliced,
    Tiled,
    /// Only a share of the picture is drawn, which is sliced if the sprite has a border.
    Filled
};

/// Where a filled image starts. The round fills sweep a whole turn from twelve o'clock.
enum class FillMethod
{
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    Clockwise,
    CounterClockwise
};

/// A sprite in a rectangle, or without a sprite the plain colour. A sprite's pixel is one canvas unit. It starts as
/// Sliced, so a sprite with a border needs no more than to be set.
class Image : public Graphic, public ILayoutSource
{
public:
    Image() = default;
    explicit Image(SpritePtr sprite, Color color = Color::White());
    explicit Image(std::string_view spriteKey, Color color = Color::White());
    explicit Image(Color color) { SetColor(color); }

    const SpritePtr& GetSprite() const { return _sprite; }
    Image& SetSprite(SpritePtr sprite);
    Image& SetSpriteKey(std::string_view key) { return SetSprite(Sprites::Find(key)); }
    ImageType Type() const { return _type; }
    Image& SetType(ImageType type);
    /// Fits a picture that is neither sliced nor tiled into the rectangle without distorting it.
    bool PreservesAspect() const { return _preservesAspect; }
    Image& SetPreserveAspect(bool preserves = true);
    /// Above 1, borders and tiles are drawn smaller.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    Image& SetPixelsPerUnitMultiplier(float multiplier);

    /// Makes it Filled.
    Image& SetFill(FillMethod method, float amount = 1.0f);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// Gives the rectangle the sprite's size.
    Image& SetNativeSize();
    /// Where the picture lies in its own space: less than the rectangle when the aspect is preserved.
    Rect PictureRect() const;

    void FillMesh(Mesh& mesh) override;
    TexturePtr MainTexture() const override { return _sprite ? _sprite->texture : nullptr; }
    LayoutSize MeasureLayout(Axis axis) const override;

protected:
    void CopyTo(SceneObject& copy) const override;

private:
    bool IsSliced() const;

    SpritePtr _sprite;
    ImageType _type = ImageType::Sliced;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1.0f;
    float _pixelsPerUnitMultiplier = 1.0f;
    bool _preservesAspect = false;
};

/// A part of a texture in a rectangle. Moving the part over a repeating texture scrolls it.
class TextureImage : public Graphic
{
public:
    explicit TextureImage(TexturePtr texture = {}) : _texture(std::move(texture)) {}

    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uvRect) { _uvRect = uvRect; }

    void FillMesh(Mesh& mesh) override;
    TexturePtr MainTexture() const override { return _texture; }

protected:
    void CopyTo(SceneObject& copy) const override;

private:
    TexturePtr _texture;
    Rect _uvRect = Mesh::WholeTexture;
};
} // namespace Pourwell
