/*
 * Hands a drawable's meshes to the draw list with its material and colour, taking them from object
 * space to the world and then to the screen.
 */
#include "engine/render/drawable.h"

namespace Pourwell
{
void Drawable::DrawMesh(DrawList& list, const Affine& worldToScreen, const Mesh& mesh, const TexturePtr& texture) const
{
    list.Add(mesh, worldToScreen * Object().WorldMatrix(), texture, _material, _color);
}

void Drawable::CopyLookTo(Drawable& copy) const
{
    copy.SetEnabled(IsEnabled());
    copy.SetSorting(GetSorting());
    copy._masking = _masking;
    copy._material = _material;
    copy._color = _color;
}
} // namespace Pourwell
