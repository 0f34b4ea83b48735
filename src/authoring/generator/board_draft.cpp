/*
 * Holds one board while it is laid out: a drawing copied from the layout, the cells set aside, and
 * the lines of text that declare the rest. Areas and blocks go on free cells, which are floor that
 * is neither marked nor reserved, so drawing or reserving shrinks the supply for later calls.
 * Random choices all go through one SeededRandom, so adding, dropping or reordering a draw changes
 * the board that a seed gives.
 */
#include "authoring/generator/board_draft.h"

#include "base/format.h"
#include "base/strings.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
constexpr int PlacementTries = 60;
// Up to five shapes get twelve tries each.
constexpr int TriesPerShape = 12;

// Repeats act as weights: H2 fills 3 of the 21 entries, so it comes up in one simple draw out of
// 7.
constexpr std::string_view SimpleShapes = "O1 H2 H2 H2 V2 V2 V2 O2 O2 O2 H3 H3 V3 B1 B2 B3 B4 B1 B2 B3 B4";
constexpr std::string_view AwkwardShapes = "L1 L2 L3 L4 J1 J2 J3 J4 T1 T2 T3 T4 S1 Z1 R1 H4 C2 C4 P1";

std::string LinesToText(const std::vector<std::string>& lines)
{
    return lines.empty() ? "" : Join(lines, "\n") + "\n";
}
} // namespace

// Keeps a reference to the recipe's layout, so the recipe must outlive the draft.
BoardDraft::BoardDraft(const BoardRecipe& recipe, const ShapeCatalog& shapes, SeededRandom& random)
    : _layout(recipe.Layout), _shapes(shapes), _random(random), _hasSimpleShapes(recipe.IsGentle),
      _drawing(recipe.Layout)
{
    for (const std::vector<std::string>& pages : recipe.Pictures)
        FrameLines.push_back(Format("frame {0} {1}", FrameLines.size() + 1, Join(pages, " then ")));
}

bool BoardDraft::IsFree(CellPos cell) const
{
    return _drawing.At(cell) == BoardDrawing::Floor && !_reserved.contains(cell);
}

bool BoardDraft::AreFree(const std::vector<CellPos>& cells) const
{
    return std::ranges::all_of(cells, [this](CellPos cell) { return IsFree(cell); });
}

bool BoardDraft::IsUnderFrame(CellPos cell) const
{
    return std::isdigit(static_cast<unsigned char>(_drawing.At(cell + CellPos{0, 1})));
}

CellRect BoardDraft::PickArea(int width, int height)
{
    // Collects all that fit before picking, so they are equally likely. Reserving the result is
    // left to the caller.
    std::vector<CellRect> areas;
    for (const CellPos corner : _drawing.Area().Cells())
    {
        const CellRect area{corner.x, corner.y, width, height};
        const std::vector<CellPos> cells = area.Cells();
        if (AreFree(cells) && std::ranges::none_of(cells, [this](CellPos cell) { return IsUnderFrame(cell); }))
            areas.push_back(area);
    }
    return Pick(areas);
}

void BoardDraft::Reserve(const std::vector<CellPos>& cells)
{
    _reserved.insert(cells.begin(), cells.end());
}

const ShapeDef& BoardDraft::PickShape(int maxWidth, int maxHeight)
{
    constexpr int SimplePerAwkward = 3;
    // Draws again until a shape fits, so the bounds must admit at least one from the list in use.
    for (;;)
    {
        const bool isSimple = _hasSimpleShapes || Roll(0, SimplePerAwkward) > 0;
        const ShapeDef* shape = _shapes.Get(Pick(Split(isSimple ? SimpleShapes : AwkwardShapes, ' ')));
        if (!shape)
            throw InvalidOperationError("The shape catalog lacks a shape that the generator uses.");
        if (shape->Width <= maxWidth && shape->Height <= maxHeight)
            return *shape;
    }
}

bool BoardDraft::TryDrawBlock(CellRect area)
{
    DraftBlock block{.Declaration = Format("block {0}", _nextMark), .IsDrawn = true};
    // Marks run from a to z, so a draft holds at most 26 drawn blocks; after that this returns
    // false at once.
    for (int attempt = 0; attempt < PlacementTries && _nextMark <= 'z'; ++attempt)
    {
        if (attempt % TriesPerShape == 0)
            block.Shape = &PickShape(area.width, area.height);
        // An area 5 wide and a shape 2 wide give offsets 0 to 3.
        block.Position = {area.x + Roll(0, area.width - block.Shape->Width),
                          area.y + Roll(0, area.height - block.Shape->Height)};
        if (!AreFree(block.Cells()))
            continue;
        for (const CellPos cell : block.Cells())
            _drawing.Set(cell, _nextMark);
        ++_nextMark;
        Blocks.push_back(std::move(block));
        return true;
    }
    return false;
}

std::string BoardDraft::ToText() const
{
    std::vector<std::string> drawn;
    std::vector<std::string> held;
    for (const DraftBlock& block : Blocks)
    {
        // The holder's line goes in just before its first block, and its other blocks follow in
        // order.
        if (!block.Holder.empty())
            held.push_back(block.Holder);
        (block.IsDrawn ? drawn : held)
            .push_back(Trim(Format("{0} {1} {2}", block.Declaration, block.Color, block.Gimmick)));
    }
    return _drawing.ToText() + LinesToText(FrameLines) + LinesToText(drawn) + LinesToText(held) +
           LinesToText(GimmickLines);
}

std::string BoardDraft::FramesToText() const
{
    // Starts from the layout, since _drawing may have block marks by now.
    return _layout.ToText() + LinesToText(FrameLines) + LinesToText(GimmickLines);
}
} // namespace Pourwell::Authoring
