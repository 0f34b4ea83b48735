#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace Pourwell
{
/// Draws text in the world, in a box centred on the object. The box and the font size are in the object's units.
class WorldText : public Drawable
{
public:
    explicit WorldText(TextFormat format = {}, Vec2 boxSize = {1.0f, 1.0f}, Sorting sorting = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const TextFormat& GetFormat() const { return _format; }
    /// label.EditFormat().style = TextStyle::Named("Black");
    TextFormat& EditFormat();
    Vec2 BoxSize() const { return _boxSize; }
    void SetBoxSize(Vec2 size);

    TextLayout Layout() const;
    void Draw(DrawList& list, const Affine& worldToScreen) override;

protected:
    void CopyTo(SceneObject& copy) const override;

private:
    std::string _text;
    TextFormat _format;
    Vec2 _boxSize;
    /// Emptied by every change, and built again when it is drawn.
    Mesh _mesh;
};
} // namespace Pourwell
