/*
 * Fills the jump tables by composition: from the table of a single draw, each longer jump is made
 * by applying two shorter ones in turn, digit by digit of the draw count.
 */
#include "simulation/diru/xorshift.h"

#include <cstddef>

namespace Pourwell::Core
{

template <typename Function>
void XorshiftJumper::Tabulate(Jump& jump, Function function)
{
    for (int digit = 0; digit < StateDigits; ++digit)
    {
        for (uint32_t value = 0; value < DigitBase; ++value)
            jump[digit][value] = function(value << (DigitBits * digit));
    }
}

XorshiftJumper::XorshiftJumper()
{
    Jump unit;
    Tabulate(unit, Xorshift::Next);
    for (Digit& digit : _digits)
    {
        Tabulate(digit[0], [](uint32_t state) { return state; });
        for (uint32_t value = 1; value < DigitBase; ++value)
            Tabulate(digit[value], [&](uint32_t state) { return Apply(unit, Apply(digit[value - 1], state)); });
        // Fifteen units and one more make sixteen, the next digit's unit: 1, 16, 256 draws and so
        // on. It reads digit[1], which equals the old unit, because unit itself is being
        // overwritten.
        Tabulate(unit, [&](uint32_t state) { return Apply(digit[1], Apply(digit[DigitBase - 1], state)); });
    }
    const Jump& sixteenDraws = _digits[1][1];
    Tabulate(_sixteens[0], [](uint32_t state) { return state; });
    // Entry 3 adds 16 draws to entry 2's 32, giving 48.
    for (std::size_t sixteens = 1; sixteens < _sixteens.size(); ++sixteens)
        Tabulate(_sixteens[sixteens],
                 [&](uint32_t state) { return Apply(sixteenDraws, Apply(_sixteens[sixteens - 1], state)); });
}

uint32_t XorshiftStream::Advance(uint32_t state, uint32_t draws)
{
    return XorshiftJumper::Shared().Advance(state, draws);
}

const XorshiftJumper& XorshiftJumper::Shared()
{
    static const XorshiftJumper shared;
    return shared;
}

} // namespace Pourwell::Core
