#pragma once

#include "levels/model/cell_pos.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell::Core
{
/// The shape of a block: its cells relative to the lower left corner of its bounding box.
struct ShapeDef
{
    std::string Key;
    int Width = 0;
    int Height = 0;
    std::vector<CellPos> Cells;

    /// The board cells that a block at that position covers.
    std::vector<CellPos> CellsAt(CellPos position) const;
};

/// The shapes that levels name by key.
class ShapeCatalog
{
public:
    static constexpr std::string_view SingleCellKey = "O1";

    /// Throws JsonError for a text that is not a list of shapes.
    explicit ShapeCatalog(std::string_view json);

    /// In document order, one for each entry.
    const std::vector<std::string>& Keys() const { return _keys; }
    /// Null for an unknown key. The shape lives as long as the catalog.
    const ShapeDef* Get(std::string_view key) const;
    /// The key of the shape that covers exactly these cells, wherever they lie; empty when none does.
    std::string GetKey(const std::vector<CellPos>& absoluteCells) const;

private:
    std::map<std::string, ShapeDef, std::less<>> _shapes;
    std::vector<std::string> _keys;
};
} // namespace Pourwell::Core
