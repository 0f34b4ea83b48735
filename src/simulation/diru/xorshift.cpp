#include "simulation/diru/xorshift.h"

namespace Pourwell::Core
{

template <typename Function>
void XorshiftJumper::Tabulate(Jump& jump, Function function)
{
    for (uint32_t byte = 0; byte < jump.size(); ++byte)
    {
        for (uint32_t value = 0; value < jump[byte].size(); ++value)
            jump[byte][value] = function(value << (8 * byte));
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
        Tabulate(unit, [&](uint32_t state) { return Apply(digit[1], Apply(digit[DigitBase - 1], state)); });
    }
}

namespace
{
uint32_t AdvanceBy(uint32_t state, int draws)
{
    for (int draw = 0; draw < draws; ++draw)
        state = Xorshift::Next(state);
    return state;
}

/// Fills a table from the images of the single bits: the generator is linear, so a byte's image is the XOR of its
/// bits'.
template <typename Table, typename Function>
void TabulateLinear(Table& table, Function function)
{
    for (uint32_t byte = 0; byte < table.size(); ++byte)
    {
        for (uint32_t value = 0; value < table[byte].size(); ++value)
        {
            typename Table::value_type::value_type image = 0;
            for (uint32_t bit = 0; bit < 8; ++bit)
            {
                if ((value >> bit & 1) != 0)
                    image ^= function(uint32_t{1} << (8 * byte + bit));
            }
            table[byte][value] = image;
        }
    }
}
} // namespace

XorshiftPairTable::XorshiftPairTable()
{
    constexpr int DrawsPerCell = 2;
    TabulateLinear(_nextAnchor, [](uint32_t state) { return AdvanceBy(state, DrawsPerCell * CellsPerAnchor); });
    for (int cell = 0; cell < CellsPerAnchor; ++cell)
    {
        TabulateLinear(_pairs[cell], [cell](uint32_t state) {
            const uint32_t first = AdvanceBy(state, DrawsPerCell * cell);
            return uint64_t{first} | uint64_t{Xorshift::Next(first)} << 32;
        });
    }
}

const XorshiftPairTable& XorshiftPairTable::Shared()
{
    static const XorshiftPairTable shared;
    return shared;
}

const XorshiftJumper& XorshiftJumper::Shared()
{
    static const XorshiftJumper shared;
    return shared;
}

} // namespace Pourwell::Core
