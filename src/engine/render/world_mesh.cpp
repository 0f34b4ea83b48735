/*
 * Hands its mesh and texture to DrawMesh unchanged, and passes both on to a new WorldMesh when
 * copied.
 */
#include "engine/render/world_mesh.h"

namespace Pourwell
{
void WorldMesh::Draw(DrawList& list, const Affine& worldToScreen)
{
    DrawMesh(list, worldToScreen, _mesh, _texture);
}

void WorldMesh::CopyTo(SceneObject& copy) const
{
    WorldMesh& mesh = copy.Add<WorldMesh>();
    mesh._mesh = _mesh;
    mesh._texture = _texture;
    CopyLookTo(mesh);
}
} // namespace Pourwell
