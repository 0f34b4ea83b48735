#pragma once

#include "simulation/diru/diru_grid.h"

namespace Pourwell::View
{
/// The grains of a grid as its picture last showed them, so that a redraw finds the few cells that have changed
/// since without looking at each one. Only the columns whose change counters moved since are compared.
class PaintedGrains
{
public:
    /// Whether what it holds is a grid of that size, to be compared with.
    bool Holds(const Core::DiruGrid& grid) const;
    /// The next redraw paints the whole picture.
    void Forget();
    /// Remembers the whole grid as shown.
    void Take(const Core::DiruGrid& grid);
    /// The cells that differ from what was shown, row by row from the bottom and each row from the left; from now on
    /// they count as shown. The grid must be of the size held.
    std::span<const Core::CellPos> TakeChanges(const Core::DiruGrid& grid);
    /// How many columns the last TakeChanges compared.
    int ColumnsCompared() const { return _columnsCompared; }

private:
    using Grain = Core::DiruGrid::Grain;

    /// As many cells as a processor word holds: a row is compared a word at a time, from column 0 on. The cells
    /// past the row's last whole word form a short word.
    static constexpr int CellsPerComparison = sizeof(uint64_t) / sizeof(Grain);

    /// A whole word of a row that differs from what was shown.
    struct ChangedWord
    {
        int firstX = 0;
        /// The bits of the cells that changed.
        uint64_t changedBits = 0;
    };

    /// Finds the words of a row that hold a column whose change counter moved, and from now on counts those
    /// counters as seen.
    void TakeChangedWords(std::span<const uint32_t> columnChanges);
    void TakeChangesOfRow(int y, std::span<const Grain> now, std::span<Grain> shown);
    /// The bytes of the word of cells from column x on, which must all lie in the row.
    static uint64_t WordAt(std::span<const Grain> cells, size_t x);
    /// Of the word of row y from column firstX on, whose bits that changed are set.
    void TakeChangedCellsOfWord(int y, int firstX, uint64_t changedBits);
    /// The cells are those of row y from column firstX on.
    void TakeChangedCells(int y, int firstX, std::span<const Grain> now, std::span<Grain> shown);

    /// Row after row, as the grid keeps them.
    std::vector<Grain> _grains;
    int _width = 0;
    int _height = 0;
    bool _holds = false;
    /// The grid's change counter of each column when the column was last compared.
    std::vector<uint32_t> _columnChanges;
    /// The first column of each whole word of a row to compare, from the left, and whether the short word is to be
    /// compared too.
    std::vector<int> _changedWords;
    bool _shortWordChanged = false;
    /// Room for each whole word of a row.
    std::vector<ChangedWord> _changedWordsOfRow;
    int _columnsCompared = 0;
    std::vector<Core::CellPos> _changes;
};
} // namespace Pourwell::View
