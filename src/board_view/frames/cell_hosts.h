#pragma once

#include "base/format.h"
#include "engine/scene/scene_object.h"

#include <map>

namespace Pourwell::View
{
/// While a wall is built: one child object for each cell that has pieces, made when it is first asked for.
class CellHosts
{
public:
    /// The first cell is the local position of cell (0, 0).
    CellHosts(SceneObject& root, std::string prefix, Vec2 firstCell = {})
        : _root(root), _prefix(std::move(prefix)), _firstCell(firstCell)
    {
    }

    SceneObject& At(Vec2Int cell)
    {
        SceneObject*& host = _hosts[cell];
        if (!host)
        {
            host = &_root.CreateChild(Format("{0}_{1}_{2}", _prefix, cell.x, cell.y));
            host->SetLocalPosition(_firstCell + cell.ToVec2());
        }
        return *host;
    }

private:
    SceneObject& _root;
    std::string _prefix;
    Vec2 _firstCell;
    std::map<Vec2Int, SceneObject*> _hosts;
};
} // namespace Pourwell::View
