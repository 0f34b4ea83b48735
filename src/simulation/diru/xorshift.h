#pragma once

#include <array>
#include <bit>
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

/// The generator is linear in the bits of its state, so the state a few draws on is the XOR of what each byte of the
/// state alone becomes: four lookups and three XORs, in place of a chain of dependent shifts and XORs.
inline constexpr int ByteTableBytes = 4;

template <int Draws>
inline constexpr auto ByteTable = [] {
    std::array<std::array<uint32_t, 256>, ByteTableBytes> table{};
    for (int byte = 0; byte < ByteTableBytes; ++byte)
    {
        for (uint32_t value = 0; value < 256; ++value)
        {
            uint32_t state = value << (8 * byte);
            for (int draw = 0; draw < Draws; ++draw)
                state = Next(state);
            table[byte][value] = state;
        }
    }
    return table;
}();

template <int Draws>
constexpr uint32_t NextByBytes(uint32_t state)
{
    const auto& table = ByteTable<Draws>;
    return table[0][state & 0xFF] ^ table[1][state >> 8 & 0xFF] ^ table[2][state >> 16 & 0xFF] ^ table[3][state >> 24];
}

/// The state after two draws: the second draw itself.
constexpr uint32_t NextPair(uint32_t state)
{
    return NextByBytes<2>(state);
}

/// The state after four draws: the second draw of the pair after next.
constexpr uint32_t NextTwoPairs(uint32_t state)
{
    return NextByBytes<4>(state);
}

/// The bits of a state whose parity is bit 0 of the next draw. The shifts left leave bit 0 as it is, and the shift
/// right by 17 brings down bit 17, which the first shift made bit 17 XOR bit 4: so bit 0 of a draw is bits 0, 4 and 17
/// of the state before, XORed.
inline constexpr uint32_t NextBoolBits = 1u | 1u << 4 | 1u << 17;

/// AsBool of the next draw, read from the state before it: the parity of those bits, which a processor that counts
/// bits in one instruction finds in three.
constexpr bool NextAsBool(uint32_t state)
{
    return (std::popcount(state & NextBoolBits) & 1) != 0;
}

} // namespace Xorshift

/// Moves an xorshift state over many draws at once. The generator is linear in the bits of its state, so any fixed
/// number of draws is the XOR of eight table lookups, one per hex digit of the state. A count of draws below
/// ShortJumpCount is made of two such jumps, over its last hex digit and over the rest, and a longer one of a jump for
/// each hex digit of the count. A jump's tables fill eight cache lines; all of them take 80 KB, so that the few that a
/// step reads come back soon once other work has taken them from the caches.
class XorshiftJumper
{
public:
    static const XorshiftJumper& Shared();

    uint32_t Advance(uint32_t state, uint32_t draws) const
    {
        if (draws < ShortJumpCount)
            return Apply(_digits[0][draws % DigitBase], Apply(_sixteens[draws / DigitBase], state));
        for (const Digit* digit = _digits.data(); draws != 0; ++digit)
        {
            if (const uint32_t value = draws % DigitBase; value != 0)
                state = Apply((*digit)[value], state);
            draws /= DigitBase;
        }
        return state;
    }

private:
    static constexpr uint32_t DigitBase = 16;
    static constexpr int DigitCount = 8;
    static constexpr int StateDigits = 8;
    static constexpr int DigitBits = 4;
    /// The jumps over fewer draws than a row of the widest frame makes take two steps, whatever their digits.
    static constexpr uint32_t ShortJumpCount = 512;

    using Jump = std::array<std::array<uint32_t, DigitBase>, StateDigits>;
    using Digit = std::array<Jump, DigitBase>;

    XorshiftJumper();

    static uint32_t Apply(const Jump& jump, uint32_t state)
    {
        uint32_t image = 0;
        for (int digit = 0; digit < StateDigits; ++digit)
            image ^= jump[digit][(state >> (DigitBits * digit)) % DigitBase];
        return image;
    }

    template <typename Function>
    static void Tabulate(Jump& jump, Function function);

    std::array<Digit, DigitCount> _digits;
    /// The jumps over each multiple of 16 draws below ShortJumpCount.
    std::array<Jump, ShortJumpCount / DigitBase> _sixteens;
};

/// The draws of one generator in their order. Skipped draws are owed, and paid with one jump when a value is next
/// read. Small enough to pass by value, so that it stays in registers.
class XorshiftStream
{
public:
    explicit XorshiftStream(uint32_t state) : _state(state) {}

    void Skip(uint32_t draws) { _owed += draws; }

    uint32_t Draw()
    {
        Settle();
        _state = Xorshift::Next(_state);
        return _state;
    }

    /// The same, with the jump built in where it is called.
    uint32_t Draw(const XorshiftJumper& jumper)
    {
        _state = Xorshift::Next(State(jumper));
        return _state;
    }

    /// The generator's state after every draw drawn or skipped so far.
    uint32_t State()
    {
        Settle();
        return _state;
    }

    /// The same, with the jump built in where it is called.
    uint32_t State(const XorshiftJumper& jumper)
    {
        if (_owed != 0)
        {
            _state = jumper.Advance(_state, _owed);
            _owed = 0;
        }
        return _state;
    }

private:
    void Settle()
    {
        if (_owed != 0) [[unlikely]]
        {
            _state = Advance(_state, _owed);
            _owed = 0;
        }
    }

    /// Takes values only, so that the stream's own fields never have their address taken.
    [[gnu::noinline]] static uint32_t Advance(uint32_t state, uint32_t draws);

    uint32_t _state;
    uint32_t _owed = 0;
};

} // namespace Pourwell::Core
