/*
 * Finds the cells of a grid that differ from a stored copy of its grains, narrowing the search in
 * steps. Take stores the grains and the column counters. TakeChanges then uses the counters to
 * pick words of columns, skips rows whose bytes are equal over that range, and compares the rest
 * word by word and at last cell by cell. Copy and counters are brought up to date on the way, so a
 * second call on an unchanged grid finds nothing.
 */
#include "board_view/diru/painted_grains.h"

#include <bit>
#include <cstring>

namespace Pourwell::View
{
bool PaintedGrains::Holds(const Core::DiruGrid& grid) const
{
    return _holds && _width == grid.Width() && _height == grid.Height();
}

void PaintedGrains::Forget()
{
    // The buffers keep their memory for the next Take; until then TakeChanges throws.
    _holds = false;
}

void PaintedGrains::Take(const Core::DiruGrid& grid)
{
    _width = grid.Width();
    _height = grid.Height();
    _grains.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    for (int y = 0; y < _height; ++y)
        std::ranges::copy(grid.RowCells(y), _grains.begin() + static_cast<ptrdiff_t>(y) * _width);
    const std::span<const uint32_t> columnChanges = grid.ColumnChangeCounts();
    // Taken together with the grains: counters older than the copy would make the next TakeChanges
    // compare columns that have not changed.
    _columnChanges.assign(columnChanges.begin(), columnChanges.end());
    // One place for each whole word is the most that a row can need, so TakeChangesOfRow writes
    // here without checking for room.
    _changedWordsOfRow.resize(static_cast<size_t>(_width / CellsPerComparison));
    _holds = true;
}

std::span<const Core::CellPos> PaintedGrains::TakeChanges(const Core::DiruGrid& grid)
{
    if (!Holds(grid))
        throw InvalidOperationError("the grains shown are of a grid of another size");
    // The span returned looks into this vector, so it is good only until the next call.
    _changes.clear();
    // This already marks the counters as seen, so every row must be compared below; a row left out
    // would lose its changes.
    TakeChangedWords(grid.ColumnChangeCounts());
    // Besides saving the loop, this ensures that TakeChangesOfRow has at least one word to
    // compare, as it relies on.
    if (_changedWords.empty() && !_shortWordChanged)
        return _changes;
    const std::span<Grain> shown(_grains);
    for (int y = 0; y < _height; ++y)
        TakeChangesOfRow(y, grid.RowCells(y), shown.subspan(static_cast<size_t>(y) * _width, _width));
    return _changes;
}

void PaintedGrains::TakeChangedWords(std::span<const uint32_t> columnChanges)
{
    _changedWords.clear();
    _shortWordChanged = false;
    _columnsCompared = 0;
    // With 4 cells to a word, a width of 10 gives 8, and columns 8 and 9 form the short word. A
    // width of 8 also gives 8, where no column starts a word.
    const int shortWordStart = _width - _width % CellsPerComparison;
    for (int x = 0; x < _width; ++x)
    {
        uint32_t& seen = _columnChanges[static_cast<size_t>(x)];
        // Tested for equality rather than order, so a counter that wraps past its maximum still
        // counts as moved.
        if (seen == columnChanges[static_cast<size_t>(x)])
            continue;
        seen = columnChanges[static_cast<size_t>(x)];
        const int wordStart = x - x % CellsPerComparison;
        if (wordStart == shortWordStart)
        {
            _columnsCompared += _shortWordChanged ? 0 : _width - shortWordStart;
            _shortWordChanged = true;
        }
        else if (_changedWords.empty() || _changedWords.back() != wordStart)
        {
            // Columns come from left to right, so those of one word follow each other, and a look
            // at the last entry is enough to avoid duplicates.
            _changedWords.push_back(wordStart);
            _columnsCompared += CellsPerComparison;
        }
    }
}

void PaintedGrains::TakeChangesOfRow(int y, std::span<const Grain> now, std::span<Grain> shown)
{
    // Most rows of a busy grid stay as they were from one frame to the next, and most of the rest change only in
    // places: the bytes from the first word to compare to the last are compared first, then those of each word.
    const int shortWordStart = _width - _width % CellsPerComparison;
    const auto first = static_cast<size_t>(_changedWords.empty() ? shortWordStart : _changedWords.front());
    // If the short word is not to be compared, the list of whole words cannot be empty, so back()
    // has an element.
    const size_t end = _shortWordChanged ? now.size() : static_cast<size_t>(_changedWords.back() + CellsPerComparison);
    if (std::memcmp(&now[first], &shown[first], (end - first) * sizeof(Grain)) == 0)
        return;

    // The words that differ are found first, in a loop that only reads and writes cells, then their cells are taken.
    ChangedWord* changed = _changedWordsOfRow.data();
    for (const int x : _changedWords)
    {
        const uint64_t nowWord = WordAt(now, static_cast<size_t>(x));
        const uint64_t changedBits = nowWord ^ WordAt(shown, static_cast<size_t>(x));
        if (changedBits == 0)
            continue;
        // The copy may be overwritten now, because the difference is already kept in changedBits.
        std::memcpy(&shown[static_cast<size_t>(x)], &nowWord, sizeof(nowWord));
        *changed++ = {x, changedBits};
    }
    for (const ChangedWord* word = _changedWordsOfRow.data(); word != changed; ++word)
        TakeChangedCellsOfWord(y, word->firstX, word->changedBits);
    // Handled last to keep the cells in order from the left, and cell by cell because a whole word
    // read here would run past the row.
    if (_shortWordChanged)
    {
        const auto x = static_cast<size_t>(shortWordStart);
        TakeChangedCells(y, shortWordStart, now.subspan(x), shown.subspan(x));
    }
}

uint64_t PaintedGrains::WordAt(std::span<const Grain> cells, size_t x)
{
    uint64_t word = 0;
    // Copied rather than read through a pointer, as the cells need not be aligned for a 64-bit
    // load.
    std::memcpy(&word, &cells[x], sizeof(word));
    return word;
}

void PaintedGrains::TakeChangedCellsOfWord(int y, int firstX, uint64_t changedBits)
{
    constexpr int BitsPerCell = 8 * sizeof(Grain);
    constexpr uint64_t CellBits = (uint64_t{1} << BitsPerCell) - 1;
    // The cells of the word lie in it from its lowest bits up, as a little-endian processor loads them.
    static_assert(std::endian::native == std::endian::little);
    while (changedBits != 0)
    {
        // If a cell had 16 bits and the lowest changed bit were bit 37, this would give 37 / 16 =
        // 2, the third cell of the word.
        const int cell = std::countr_zero(changedBits) / BitsPerCell;
        // Clears the whole cell, so one with several changed bits is reported once.
        changedBits &= ~(CellBits << (cell * BitsPerCell));
        _changes.push_back({firstX + cell, y});
    }
}

void PaintedGrains::TakeChangedCells(int y, int firstX, std::span<const Grain> now, std::span<Grain> shown)
{
    for (size_t index = 0; index < now.size(); ++index)
    {
        if (now[index] == shown[index])
            continue;
        shown[index] = now[index];
        _changes.push_back({firstX + static_cast<int>(index), y});
    }
}
} // namespace Pourwell::View
