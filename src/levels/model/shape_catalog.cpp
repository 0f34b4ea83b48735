/*
 * Reads a list of block shapes and finds them by key or by the cells they cover. The constructor
 * fills _shapes for lookup and _keys for document order; GetKey walks _keys, so the earliest
 * matching shape wins.
 */
#include "levels/model/shape_catalog.h"

#include "base/json.h"
#include "base/strings.h"

#include <set>

namespace Pourwell::Core
{
namespace
{
struct ShapePart
{
    int X = 0;
    int Y = 0;

    POURWELL_JSON_FIELDS(X, Y)
};

struct ShapeEntry
{
    std::optional<std::string> Key;
    int Width = 0;
    int Height = 0;
    std::optional<std::vector<ShapePart>> Parts;

    POURWELL_JSON_FIELDS(Key, Width, Height, Parts)
};
} // namespace

std::vector<CellPos> ShapeDef::CellsAt(CellPos position) const
{
    std::vector<CellPos> cells = Cells;
    for (CellPos& cell : cells)
        cell += position;
    return cells;
}

ShapeCatalog::ShapeCatalog(std::string_view json)
{
    // A blank text gives an empty catalog, not an error.
    if (IsBlank(json))
        return;

    for (const ShapeEntry& entry : FromJsonText<std::vector<ShapeEntry>>(json, {.ignoreCase = true}))
    {
        if (!entry.Key || !entry.Parts)
            throw JsonError("A shape needs a Key and Parts.");
        ShapeDef shape{*entry.Key, entry.Width, entry.Height};
        for (const ShapePart& part : *entry.Parts)
            shape.Cells.push_back({part.X, part.Y});
        // A repeated key replaces the earlier shape but is listed in _keys again.
        _shapes[*entry.Key] = std::move(shape);
        _keys.push_back(*entry.Key);
    }
}

const ShapeDef* ShapeCatalog::Get(std::string_view key) const
{
    const auto found = _shapes.find(key);
    return found != _shapes.end() ? &found->second : nullptr;
}

std::string ShapeCatalog::GetKey(const std::vector<CellPos>& absoluteCells) const
{
    if (absoluteCells.empty())
        throw ArgumentError("absoluteCells is empty");

    // The lowest x and the lowest y are found separately, so the corner need not be one of the
    // cells: (5,2) and (4,3) give (4,2).
    const CellPos corner{std::ranges::min(absoluteCells, {}, &CellPos::x).x,
                         std::ranges::min(absoluteCells, {}, &CellPos::y).y};
    const std::set<CellPos> wanted(absoluteCells.begin(), absoluteCells.end());
    for (const std::string& key : _keys)
    {
        const std::vector<CellPos> cells = Get(key)->CellsAt(corner);
        // The size test turns away repeated cells, which the sets would hide.
        if (cells.size() == absoluteCells.size() && std::set<CellPos>(cells.begin(), cells.end()) == wanted)
            return key;
    }
    return {};
}
} // namespace Pourwell::Core
