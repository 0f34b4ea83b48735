#include "simulation/diru/xorshift.h"

#include <gmock/gmock.h>

#include <vector>

namespace Pourwell::Core
{
namespace
{
uint32_t DrawOneByOne(uint32_t state, uint32_t draws)
{
    for (uint32_t draw = 0; draw < draws; ++draw)
        state = Xorshift::Next(state);
    return state;
}

TEST(XorshiftJumper, AJumpEndsWhereTheDrawsOneByOneEnd)
{
    // Short counts of their last hex digit alone, of sixteens alone and of both; the first beyond them; and counts of
    // several digits.
    const uint32_t counts[] = {0, 1, 2, 15, 16, 17, 496, 510, 511, 512, 513, 4096, 70001, 1048583};
    for (const uint32_t state : {1u, 0x9E3779B1u, 0xFFFFFFFFu})
    {
        for (const uint32_t draws : counts)
            EXPECT_EQ(XorshiftJumper::Shared().Advance(state, draws), DrawOneByOne(state, draws))
                << state << " over " << draws;
    }
}

TEST(XorshiftJumper, AStreamSkipsAndDrawsLikeTheGenerator)
{
    XorshiftStream stream(0x12345679u);
    stream.Skip(300);
    const uint32_t drawn = stream.Draw();
    stream.Skip(700);
    EXPECT_EQ(drawn, DrawOneByOne(0x12345679u, 301));
    EXPECT_EQ(stream.State(), DrawOneByOne(0x12345679u, 1001));

    XorshiftStream jumped(0x12345679u);
    jumped.Skip(1001);
    EXPECT_EQ(jumped.State(XorshiftJumper::Shared()), DrawOneByOne(0x12345679u, 1001));
    EXPECT_EQ(jumped.Draw(), DrawOneByOne(0x12345679u, 1002));
}

TEST(Xorshift, DrawsMadeAtOnceAreTheDrawsOneByOne)
{
    // Every bit on its own, since the pair is made of what each part of the state becomes, and states that mix them.
    std::vector<uint32_t> states{0u, 0xFFFFFFFFu};
    for (int bit = 0; bit < 32; ++bit)
        states.push_back(uint32_t{1} << bit);
    for (uint32_t count = 0, mixed = 0x9E3779B1u; count < 64; ++count)
        states.push_back(mixed = Xorshift::Next(mixed));
    for (const uint32_t state : states)
    {
        const uint32_t first = Xorshift::Next(state);
        EXPECT_EQ(Xorshift::NextPair(state), DrawOneByOne(state, 2)) << state;
        EXPECT_EQ(Xorshift::NextTwoPairs(state), DrawOneByOne(state, 4)) << state;
        EXPECT_EQ(Xorshift::NextAsBool(state), Xorshift::AsBool(first)) << state;
    }
}
} // namespace
} // namespace Pourwell::Core
