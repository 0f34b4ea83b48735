/*
 * Keeps a string, its format and its box, and lays them out only when drawn. A change to one of
 * these empties the mesh, so several edits between two draws cost one layout.
 */
#include "engine/text/world_text.h"

namespace Pourwell
{
WorldText::WorldText(TextFormat format, Vec2 boxSize, Sorting sorting) : _format(format), _boxSize(boxSize)
{
    SetSorting(sorting);
}

void WorldText::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    _mesh.Clear();
}

TextFormat& WorldText::EditFormat()
{
    // The mesh is cleared here, not when the caller writes, so fetch the reference anew for each
    // edit.
    _mesh.Clear();
    return _format;
}

void WorldText::SetBoxSize(Vec2 size)
{
    _boxSize = size;
    _mesh.Clear();
}

TextLayout WorldText::Layout() const
{
    return {_text, _format, Rect::FromCenter({}, _boxSize)};
}

void WorldText::Draw(DrawList& list, const Affine& worldToScreen)
{
    if (_mesh.IsEmpty())
        Layout().AppendTo(_mesh);
    list.Add(_mesh, worldToScreen * Object().WorldMatrix(), TextLayout::GlyphTexture(), TextLayout::GlyphMaterial(),
             GetColor());
}

void WorldText::CopyTo(SceneObject& copy) const
{
    WorldText& text = copy.Add<WorldText>(_format, _boxSize);
    text._text = _text;
    CopyLookTo(text);
}
} // namespace Pourwell
