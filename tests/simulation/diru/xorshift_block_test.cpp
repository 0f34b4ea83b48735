#include "simulation/diru/xorshift_block.h"

#include <gmock/gmock.h>

#include <random>
#include <vector>

namespace Pourwell::Core
{
namespace
{
constexpr uint32_t AllDraws = uint32_t{1} << 24;

/// The choices as a row makes them, cell after cell.
CellChoiceBits DrawnCellByCell(uint32_t state, int cells, uint32_t diagonalsFirstBelow)
{
    CellChoiceBits choices;
    for (int cell = 0; cell < cells; ++cell)
    {
        state = Xorshift::Next(state);
        if (Xorshift::AsBool(state))
            choices.rightFirst |= uint64_t{1} << cell;
        state = Xorshift::Next(state);
        if ((state >> 8) < diagonalsFirstBelow)
            choices.diagonalsFirst |= uint64_t{1} << cell;
    }
    return choices;
}

/// The state that many draws before the given one: the generator returns to every state after 2^32 - 1 draws.
uint32_t DrawsBefore(uint32_t state, uint32_t draws)
{
    return XorshiftJumper::Shared().Advance(state, ~uint32_t{0} - draws);
}

#if POURWELL_WIDE_STEP_INSTRUCTIONS
[[gnu::target(POURWELL_WIDE_STEP_TARGET)]] CellChoiceBits ChoicesWide(const XorshiftCellBlock& block, uint32_t state,
                                                                      int cells)
{
    return block.ChoicesWide(state, cells);
}
#endif

struct Form
{
    const char* name;
    CellChoiceBits (*choices)(const XorshiftCellBlock& block, uint32_t state, int cells);
};

std::vector<Form> Forms()
{
    std::vector<Form> forms{{"plain", [](const XorshiftCellBlock& block, uint32_t state, int cells) {
                                 return block.Choices(state, cells);
                             }}};
#if POURWELL_WIDE_STEP_INSTRUCTIONS
    if (HasWideStepInstructions())
        forms.push_back({"wide", ChoicesWide});
#endif
    return forms;
}

void ExpectSameChoices(const CellChoiceBits& made, const CellChoiceBits& drawn, const char* form, uint32_t state,
                       int cells, uint32_t bound)
{
    EXPECT_EQ(made.rightFirst, drawn.rightFirst) << form << " state " << state << ", " << cells << " cells, " << bound;
    EXPECT_EQ(made.diagonalsFirst, drawn.diagonalsFirst)
        << form << " state " << state << ", " << cells << " cells, " << bound;
}

// The side chances 0, 0.1, 0.5, 0.999 and 1 as the step's bounds; one above every draw and one at no draw; and bounds
// whose last 1 lies just within the compared bits, just beyond them, and at the very end.
const uint32_t Bounds[] = {0, 1677722,  AllDraws / 2, 16760439,     AllDraws,
                           1, 1u << 13, 1u << 12,     0x19999A | 1, AllDraws - 1};

TEST(XorshiftCellBlock, EveryBitIsTheOneThatTheDrawsOneByOneGive)
{
    std::mt19937 random(20240611);
    std::vector<uint32_t> states{1u, 0xFFFFFFFFu, 0x9E3779B1u};
    for (int count = 0; count < 3000; ++count)
        states.push_back(static_cast<uint32_t>(random()) | 1u);
    for (const uint32_t bound : Bounds)
    {
        const XorshiftCellBlock block(bound);
        for (const Form& form : Forms())
        {
            for (const uint32_t state : states)
                ExpectSameChoices(form.choices(block, state, 64), DrawnCellByCell(state, 64, bound), form.name, state,
                                  64, bound);
        }
    }
}

TEST(XorshiftCellBlock, ABlockOfFewerCellsHasTheirBitsAlone)
{
    std::mt19937 random(7);
    for (const uint32_t bound : {0u, 1677722u, AllDraws})
    {
        const XorshiftCellBlock block(bound);
        for (const Form& form : Forms())
        {
            for (int cells = 0; cells <= 64; ++cells)
            {
                for (int count = 0; count < 20; ++count)
                {
                    const uint32_t state = static_cast<uint32_t>(random()) | 1u;
                    ExpectSameChoices(form.choices(block, state, cells), DrawnCellByCell(state, cells, bound),
                                      form.name, state, cells, bound);
                    EXPECT_EQ(XorshiftCellBlock::StateAfter(XorshiftJumper::Shared(), state, cells),
                              XorshiftJumper::Shared().Advance(state, 2 * static_cast<uint32_t>(cells)));
                }
            }
        }
    }
}

// A cell whose second draw's compared bits equal the bound's is decided by that draw itself: at the bound it lies not
// below, one under it lies below, and its last bits decide when the bound's compared bits are all that is level.
TEST(XorshiftCellBlock, ACellLevelWithTheBoundIsDecidedByItsWholeDraw)
{
    for (const uint32_t bound : {1677722u, 1u << 12, 0x19999Au | 1u, AllDraws - 1, 2u})
    {
        const XorshiftCellBlock block(bound);
        for (const Form& form : Forms())
        {
            for (const int cell : {0, 1, 30, 63})
            {
                for (const uint32_t upper : {bound, bound - 1, bound + 1, bound & ~0x1FFFu, bound | 0x1FFFu})
                {
                    if (upper >= AllDraws)
                        continue;
                    for (const uint32_t lower : {0u, 0x5Au, 0xFFu})
                    {
                        const uint32_t second = upper << 8 | lower;
                        const uint32_t state = DrawsBefore(second, static_cast<uint32_t>(2 * cell + 2));
                        const CellChoiceBits made = form.choices(block, state, 64);
                        EXPECT_EQ((made.diagonalsFirst >> cell & 1) != 0, upper < bound)
                            << form.name << " cell " << cell << ", draw " << second << ", bound " << bound;
                        ExpectSameChoices(made, DrawnCellByCell(state, 64, bound), form.name, state, 64, bound);
                    }
                }
            }
        }
    }
}
} // namespace
} // namespace Pourwell::Core
