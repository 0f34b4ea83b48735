#pragma once

#include <array>
#include <cstdint>

namespace Pourwell::Core
{

/// The 32-bit xorshift generator that steers falling diru.
namespace Xorshift
{

constexpr uint32_t StateFromSeed(int seed)
{
    return (static_cast<uint32_t>(seed) * 0x9E3779B1u) | 1u;
}

constexpr uint32_t Next(uint32_t state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

constexpr bool AsBool(uint32_t state)
{
    return (state & 1u) != 0;
}

/// A value in [0, 1).
constexpr float AsFloat(uint32_t state)
{
    return static_cast<float>(state >> 8) / 16777216.0f;
}

} // namespace Xorshift

/// Moves an xorshift state over many draws at once. The generator is linear in the bits of its state, so any fixed
/// number of draws is the XOR of four table lookups, one per state byte; there is a table for each hex digit of a
/// count.
class XorshiftJumper
{
public:
    static const XorshiftJumper& Shared();

    uint32_t Advance(uint32_t state, uint32_t draws) const
    {
        const Digit* digit = _digits.data();
        do
        {
            state = Apply((*digit)[draws % DigitBase], state);
            draws /= DigitBase;
            ++digit;
        } while (draws != 0);
        return state;
    }

private:
    static constexpr uint32_t DigitBase = 16;
    static constexpr int DigitCount = 8;

    using Jump = std::array<std::array<uint32_t, 256>, 4>;
    using Digit = std::array<Jump, DigitBase>;

    XorshiftJumper();

    static uint32_t Apply(const Jump& jump, uint32_t state)
    {
        return jump[0][state & 0xFF] ^ jump[1][(state >> 8) & 0xFF] ^ jump[2][(state >> 16) & 0xFF] ^
               jump[3][state >> 24];
    }

    template <typename Function>
    static void Tabulate(Jump& jump, Function function);

    std::array<Digit, DigitCount> _digits;
};

/// Reads the draws of a run of cells that each draw twice, from the run's start and without walking the generator
/// through the cells between: every fourth cell's first draw is an anchor, one table moves an anchor to the next, and
/// another gives both draws of each of the four cells from their anchor.
class XorshiftPairTable
{
public:
    static constexpr int CellsPerAnchor = 4;

    static const XorshiftPairTable& Shared();

    /// The anchor of the next four cells.
    uint32_t NextAnchor(uint32_t anchor) const { return Apply(_nextAnchor, anchor); }

    /// The two draws of a cell, first in the low half and second in the high half.
    uint64_t Pair(uint32_t anchor, int cell) const { return Apply(_pairs[cell], anchor); }

private:
    template <typename Entry>
    using Table = std::array<std::array<Entry, 256>, 4>;

    XorshiftPairTable();

    template <typename Entry>
    static Entry Apply(const Table<Entry>& table, uint32_t state)
    {
        return table[0][state & 0xFF] ^ table[1][(state >> 8) & 0xFF] ^ table[2][(state >> 16) & 0xFF] ^
               table[3][state >> 24];
    }

    Table<uint32_t> _nextAnchor;
    std::array<Table<uint64_t>, CellsPerAnchor> _pairs;
};

} // namespace Pourwell::Core
