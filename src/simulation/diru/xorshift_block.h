// The draws of a granular row's empty cells, 64 cells at a time.
//
// Every empty cell of a granular row draws twice, whether or not it can pull: its first draw's bit 0 says whether it
// tries the right diagonal first, and whether its second draw's upper 24 bits lie below the side chance says whether it
// tries the diagonals before the grain straight above. So what the k-th empty cell chooses by hangs only on the state
// before the first cell's draws and on k, never on the grains.
//
// The generator is linear in the bits of its state, so each bit of each draw is a fixed XOR of the starting state's
// bits, and so is a plane: one bit of one draw, for each of 64 consecutive cells, as a 64-bit word. A plane is then
// eight table lookups, one for each hex digit of the state, XORed. The first draws' bit 0 is one plane; the second
// draws are compared with the bound bit-sliced, from their top planes down, and the few cells that their top planes
// leave undecided are decided by jumping the generator to their second draw.
#pragma once

#include "simulation/diru/step_instructions.h"
#include "simulation/diru/xorshift.h"

#include <array>
#include <bit>
#include <cstdint>

#if POURWELL_WIDE_STEP_INSTRUCTIONS
#include <immintrin.h>
#endif

namespace Pourwell::Core
{

/// What consecutive empty cells of a granular row choose by: bit k is the k-th cell's, in scan order.
struct CellChoiceBits
{
    /// Xorshift::AsBool of the cell's first draw: the right diagonal is tried before the left.
    uint64_t rightFirst = 0;
    /// The upper 24 bits of the cell's second draw lie below the bound: the diagonals are tried before straight above.
    uint64_t diagonalsFirst = 0;
};

namespace XorshiftPlanes
{

inline constexpr int BlockCells = 64;
inline constexpr int DrawsPerCell = 2;

/// The second draws' bits that are compared with the bound before the cells still level with it are decided one by
/// one: one cell in 2^ComparedPlanes is left, under one a block.
inline constexpr int ComparedPlanes = 11;
/// Plane 0 is bit 0 of the first draws; plane 1 + j is bit 31 - j of the second draws.
inline constexpr int Planes = 1 + ComparedPlanes;
/// The planes that 256 bits hold, which the wide form looks up at once.
inline constexpr int GroupPlanes = 4;
inline constexpr int Groups = Planes / GroupPlanes;
static_assert(Planes % GroupPlanes == 0);

inline constexpr int StateBits = 32;
inline constexpr int DigitBits = 4;
inline constexpr int Digits = StateBits / DigitBits;
inline constexpr int DigitValues = 1 << DigitBits;

using Words = std::array<uint64_t, Planes>;
/// Four planes of a state whose hex digits are all zero but one.
using GroupWords = std::array<uint64_t, GroupPlanes>;
/// By group of planes, the state's hex digit and the digit's value: 12 KB, a group's table 4 KB, so that the same
/// offset in every group's table is the digit's entry.
using Table = std::array<std::array<std::array<GroupWords, DigitValues>, Digits>, Groups>;

/// The planes of a state, drawn one by one.
constexpr Words DrawnOneByOne(uint32_t state)
{
    Words planes{};
    uint32_t draw = state;
    for (int cell = 0; cell < BlockCells; ++cell)
    {
        draw = Xorshift::Next(draw);
        planes[0] |= uint64_t{draw & 1u} << cell;
        draw = Xorshift::Next(draw);
        for (int plane = 1; plane < Planes; ++plane)
            planes[plane] |= uint64_t{draw >> (StateBits - plane) & 1u} << cell;
    }
    return planes;
}

/// For each hex digit of a state and each of its values, the planes of a state that is that digit alone: made from
/// the planes of the state's single bits, which the generator's linearity lets one XOR together.
constexpr Table MakeTable()
{
    std::array<Words, StateBits> ofBit{};
    for (int bit = 0; bit < StateBits; ++bit)
        ofBit[bit] = DrawnOneByOne(uint32_t{1} << bit);
    Table table{};
    for (int digit = 0; digit < Digits; ++digit)
    {
        for (int value = 0; value < DigitValues; ++value)
        {
            for (int bit = 0; bit < DigitBits; ++bit)
            {
                if ((value >> bit & 1) == 0)
                    continue;
                for (int plane = 0; plane < Planes; ++plane)
                    table[plane / GroupPlanes][digit][value][plane % GroupPlanes] ^=
                        ofBit[DigitBits * digit + bit][plane];
            }
        }
    }
    return table;
}

alignas(64) inline constexpr Table PlaneTable = MakeTable();

constexpr int DigitOf(uint32_t state, int digit)
{
    return static_cast<int>(state >> (DigitBits * digit) & (DigitValues - 1));
}

/// The planes of a state from the table, with the plain instructions, each XORed with the given word.
[[gnu::always_inline]] inline Words Look(uint32_t state, const Words& flips)
{
    Words planes = flips;
    for (int digit = 0; digit < Digits; ++digit)
    {
        const int value = DigitOf(state, digit);
        for (int plane = 0; plane < Planes; ++plane)
            planes[plane] ^= PlaneTable[plane / GroupPlanes][digit][value][plane % GroupPlanes];
    }
    return planes;
}

#if POURWELL_WIDE_STEP_INSTRUCTIONS
/// The same, four planes at a time. The digits' entries are XORed pairwise, so that the planes wait for three XORs
/// after the loads rather than eight, and are taken out of the vectors into registers, not through memory.
[[gnu::target(POURWELL_WIDE_STEP_TARGET), gnu::always_inline]] inline Words LookWide(uint32_t state, const Words& flips)
{
    Words planes;
    for (int group = 0; group < Groups; ++group)
    {
        std::array<__m256i, Digits> entries;
        for (int digit = 0; digit < Digits; ++digit)
        {
            const auto* const entry =
                reinterpret_cast<const __m256i*>(PlaneTable[group][digit][DigitOf(state, digit)].data());
            entries[digit] = _mm256_load_si256(entry);
        }
        for (int width = Digits / 2; width > 0; width /= 2)
        {
            for (int digit = 0; digit < width; ++digit)
                entries[digit] = _mm256_xor_si256(entries[digit], entries[digit + width]);
        }
        const __m256i words = _mm256_xor_si256(
            entries[0], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(flips.data() + GroupPlanes * group)));
        const __m128i low = _mm256_castsi256_si128(words);
        const __m128i high = _mm256_extracti128_si256(words, 1);
        uint64_t* const plane = planes.data() + GroupPlanes * group;
        plane[0] = static_cast<uint64_t>(_mm_cvtsi128_si64(low));
        plane[1] = static_cast<uint64_t>(_mm_extract_epi64(low, 1));
        plane[2] = static_cast<uint64_t>(_mm_cvtsi128_si64(high));
        plane[3] = static_cast<uint64_t>(_mm_extract_epi64(high, 1));
    }
    return planes;
}
#endif

} // namespace XorshiftPlanes

/// The choices of up to 64 consecutive empty cells of a granular row, from the generator's state before the first
/// one's draws, for one bound on the second draws. Made once a step; a block then costs some 100 instructions with the
/// wide ones, and the cells left level with the bound a jump each.
class XorshiftCellBlock
{
public:
    static constexpr int Cells = XorshiftPlanes::BlockCells;
    static constexpr int DrawsPerCell = XorshiftPlanes::DrawsPerCell;

    /// A cell tries the diagonals first when its second draw's upper 24 bits lie below diagonalsFirstBelow: 0 never,
    /// 2^24 always.
    explicit XorshiftCellBlock(uint32_t diagonalsFirstBelow);

    /// The choices of the first cells (0 to 64) of the block; the bits from cells up are clear.
    [[gnu::always_inline]] CellChoiceBits Choices(uint32_t state, int cells) const
    {
        return Decide(XorshiftPlanes::Look(state, _boundComplements), state, cells);
    }

#if POURWELL_WIDE_STEP_INSTRUCTIONS
    /// The same with the wide instructions, inlined where it is called: only from code built for them.
    [[gnu::target(POURWELL_WIDE_STEP_TARGET), gnu::always_inline]] CellChoiceBits ChoicesWide(uint32_t state,
                                                                                              int cells) const
    {
        return Decide(XorshiftPlanes::LookWide(state, _boundComplements), state, cells);
    }
#endif

    /// The generator's state after the draws of the given number of cells.
    static uint32_t StateAfter(const XorshiftJumper& jumper, uint32_t state, int cells)
    {
        return jumper.Advance(state, static_cast<uint32_t>(DrawsPerCell * cells));
    }

private:
    static constexpr int ComparedBits = 24;

    static uint64_t CellsBelow(int cells) { return cells >= Cells ? ~uint64_t{0} : (uint64_t{1} << cells) - 1; }

    /// The second draws' compared bits against the bound's, from the lowest up. Whether a cell lies at or above the
    /// bound by its bits up to one is the majority of three: whether it did by the bits below, its own bit, and the
    /// complement of the bound's bit (where the bound has a 0 either of the first two will do, where it has a 1 both
    /// must hold). The majority of a, b and c is ((a ^ c) & (b ^ c)) ^ c. The planes come XORed with the complements,
    /// b ^ c, and what is carried from bit to bit is the majority XORed with the next bit's complement, a ^ c: each
    /// bit maps what is carried by an AND with its plane and an XOR with a constant. Such maps compose into one of the
    /// same kind, so the bits are composed as a tree rather than one after another. b ^ c is also whether the cell's
    /// bit agrees with the bound's, so the AND of the planes is the cells level with the bound in every compared bit.
    /// Those count as at or above here, and the bound's bits beyond the compared ones decide them.
    [[gnu::always_inline]] CellChoiceBits Decide(const XorshiftPlanes::Words& planes, uint32_t state, int cells) const
    {
        const CarriedMap bits = ComposeBits<0, XorshiftPlanes::ComparedPlanes>(planes);
        const uint64_t atOrAbove = (_lowestBoundBit & bits.agreeing) ^ bits.flips;
        const uint64_t inBlock = CellsBelow(cells);
        CellChoiceBits choices{planes[0] & inBlock, (~atOrAbove | _alwaysBelow) & inBlock};
        if (const uint64_t undecided = bits.agreeing & _levelUndecided & inBlock; undecided != 0) [[unlikely]]
            choices.diagonalsFirst |= DecideOneByOne(state, undecided);
        return choices;
    }

    /// What some compared bits together do to what is carried into the lowest of them: (carried & agreeing) ^ flips.
    struct CarriedMap
    {
        uint64_t agreeing;
        uint64_t flips;
    };

    /// The map of the given compared bits, the lower half's followed by the upper half's.
    template <int First, int Count>
    [[gnu::always_inline]] CarriedMap ComposeBits(const XorshiftPlanes::Words& planes) const
    {
        if constexpr (Count == 1)
            return {planes[XorshiftPlanes::ComparedPlanes - First], _nextBitFlips[First]};
        else
        {
            const CarriedMap lower = ComposeBits<First, Count / 2>(planes);
            const CarriedMap upper = ComposeBits<First + Count / 2, Count - Count / 2>(planes);
            return {lower.agreeing & upper.agreeing, (lower.flips & upper.agreeing) ^ upper.flips};
        }
    }

    /// The cells whose compared bits equal the bound's, each from its own second draw.
    [[gnu::noinline]] uint64_t DecideOneByOne(uint32_t state, uint64_t cells) const;

    const XorshiftJumper& _jumper;
    uint32_t _diagonalsFirstBelow;
    /// What the planes are XORed with: the complement of the bound's bit that each is compared with, as a plane, and
    /// nothing for the first draws' plane.
    alignas(32) XorshiftPlanes::Words _boundComplements{};
    /// From the lowest compared bit up, the XOR of its complement and the next one's; for the highest, its own.
    std::array<uint64_t, XorshiftPlanes::ComparedPlanes> _nextBitFlips{};
    /// What is carried into the lowest compared bit: all ones, since a level cell counts as at or above, XORed with
    /// that bit's complement, which leaves the bound's bit itself.
    uint64_t _lowestBoundBit = 0;
    /// All ones when every draw lies below the bound.
    uint64_t _alwaysBelow = 0;
    /// All ones when the bound has a 1 beyond the compared bits, so that a cell level with it so far may lie below;
    /// otherwise a level cell lies at or above it.
    uint64_t _levelUndecided = 0;
};

} // namespace Pourwell::Core
