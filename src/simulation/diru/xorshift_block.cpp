/*
 * Prepares the constant words of the bit-sliced comparison for one bound, and settles the cells
 * that the comparison leaves open. The constructor spreads the top 11 of the bound's 24 bits into
 * planes; DecideOneByOne covers the other 13 by comparing a cell's whole draw.
 */
#include "simulation/diru/xorshift_block.h"

namespace Pourwell::Core
{

XorshiftCellBlock::XorshiftCellBlock(uint32_t diagonalsFirstBelow)
    : _jumper(XorshiftJumper::Shared()), _diagonalsFirstBelow(diagonalsFirstBelow)
{
    constexpr uint32_t AllDraws = uint32_t{1} << ComparedBits;
    if (diagonalsFirstBelow >= AllDraws)
    {
        // The other words stay zero, so no cell is left undecided.
        _alwaysBelow = ~uint64_t{0};
        return;
    }
    constexpr int ComparedPlanes = XorshiftPlanes::ComparedPlanes;
    constexpr int BeyondComparedBits = ComparedBits - ComparedPlanes;
    // The complement of each compared bit of the bound as a plane, from the lowest up, and nothing above the highest.
    std::array<uint64_t, ComparedPlanes + 1> complements{};
    for (int bit = 0; bit < ComparedPlanes; ++bit)
    {
        if ((diagonalsFirstBelow >> (BeyondComparedBits + bit) & 1u) == 0)
            complements[bit] = ~uint64_t{0};
        // The order turns round: the bound's bit 23 goes to plane 1 and its bit 13 to plane 11.
        _boundComplements[ComparedPlanes - bit] = complements[bit];
    }
    for (int bit = 0; bit < ComparedPlanes; ++bit)
        _nextBitFlips[bit] = complements[bit] ^ complements[bit + 1];
    _lowestBoundBit = ~complements[0];
    const uint32_t beyondCompared = (uint32_t{1} << BeyondComparedBits) - 1;
    if ((diagonalsFirstBelow & beyondCompared) != 0)
        _levelUndecided = ~uint64_t{0};
}

uint64_t XorshiftCellBlock::DecideOneByOne(uint32_t state, uint64_t cells) const
{
    constexpr int FloatDrawShift = XorshiftPlanes::StateBits - ComparedBits;
    uint64_t below = 0;
    while (cells != 0)
    {
        const int cell = std::countr_zero(cells);
        cells &= cells - 1;
        // Cell 0 is 2 draws on and cell 5 is 12, both from the same starting state.
        const uint32_t second = _jumper.Advance(state, static_cast<uint32_t>(DrawsPerCell * (cell + 1)));
        if ((second >> FloatDrawShift) < _diagonalsFirstBelow)
            below |= uint64_t{1} << cell;
    }
    return below;
}

} // namespace Pourwell::Core
