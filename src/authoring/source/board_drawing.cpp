/*
 * Keeps a board drawn in text as strings indexed by y and then x, with y counted from the bottom.
 * Text runs the other way, so ReadRow puts each new row in front of the earlier ones and ToText
 * walks back from the highest y.
 */
#include "authoring/source/board_drawing.h"

#include "authoring/source/source_line.h"

namespace Pourwell::Authoring
{
using namespace Core;

void BoardDrawing::ReadRow(SourceLine& line)
{
    std::string row;
    // Spaces between marks are optional: "..AA" and ". . A A" give the same row.
    while (!line.AtEnd())
        row += line.TakeWord();
    if (!_rows.empty() && CountOf(row) != Width())
        throw FormatError(Format("the row has {0} cells, but those above have {1}", row.size(), Width()));
    _rows.insert(_rows.begin(), std::move(row));
}

std::string BoardDrawing::ToText() const
{
    std::string text;
    for (int y = Height() - 1; y >= 0; --y)
    {
        text += RowMark;
        for (const char mark : _rows[y])
            text += {' ', mark};
        text += '\n';
    }
    return text;
}

char BoardDrawing::At(CellPos cell) const
{
    return Area().Contains(cell) ? _rows[cell.y][cell.x] : NoFloor;
}

void BoardDrawing::Set(CellPos cell, char mark)
{
    // Unlike At, this throws std::out_of_range outside the drawing.
    _rows.at(cell.y).at(cell.x) = mark;
}

std::vector<CellPos> BoardDrawing::CellsOf(char mark) const
{
    std::vector<CellPos> cells = Area().Cells();
    std::erase_if(cells, [&](CellPos cell) { return At(cell) != mark; });
    return cells;
}

BoardSpec BoardDrawing::ToBoardSpec() const
{
    std::vector<bool> floor;
    for (const CellPos cell : Area().Cells())
        floor.push_back(At(cell) != NoFloor);
    return {Width(), Height(), std::move(floor)};
}
} // namespace Pourwell::Authoring
