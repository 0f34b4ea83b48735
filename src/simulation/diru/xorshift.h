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
/// number of draws is the XOR of eight table lookups, one per hex digit of the state. A count of draws below
/// ShortJumpCount has such a jump of its own, and a longer one is made of a jump for each hex digit of the count. A
/// jump's tables fill eight cache lines; all of them take 320 KB and are made in under a millisecond.
class XorshiftJumper
{
public:
    static const XorshiftJumper& Shared();

    uint32_t Advance(uint32_t state, uint32_t draws) const
    {
        if (draws < ShortJumpCount)
            return Apply(_shortJumps[draws], state);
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
    /// The jumps over fewer draws than a row of the widest frame makes have a table each, so that they take one step.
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
    std::array<Jump, ShortJumpCount> _shortJumps;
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

    /// Two draws in a row, the first in the low half.
    uint64_t DrawPair()
    {
        const uint32_t first = Draw();
        return first | uint64_t{Draw()} << 32;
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
