#pragma once

#include "levels/model/level_data.h"

namespace Pourwell::Authoring
{
class SourceLine;

/// A board drawn in text, one character a cell: floor, no floor, a digit for a frame or a letter for a block.
class BoardDrawing
{
public:
    static constexpr char Floor = '.';
    static constexpr char NoFloor = '#';
    /// The word that starts each row.
    static constexpr std::string_view RowMark = "|";

    /// Takes the rest of a row's line. Rows come from the top down.
    void ReadRow(SourceLine& line);
    std::string ToText() const;

    int Width() const { return _rows.empty() ? 0 : CountOf(_rows.front()); }
    int Height() const { return CountOf(_rows); }
    Core::CellRect Area() const { return {0, 0, Width(), Height()}; }
    /// NoFloor outside the drawing.
    char At(Core::CellPos cell) const;
    void Set(Core::CellPos cell, char mark);
    /// Row by row from the bottom.
    std::vector<Core::CellPos> CellsOf(char mark) const;
    Core::BoardSpec ToBoardSpec() const;

private:
    /// The bottom row first.
    std::vector<std::string> _rows;
};
} // namespace Pourwell::Authoring
