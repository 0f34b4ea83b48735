/*
 * Provides two ready levels as builders, so that a test can still change them before it calls
 * Build or Text. One is a minimal board, the other puts many gimmicks side by side.
 */
#include "support/puzzle/sample_levels.h"

namespace Pourwell::Core
{
using enum ColorType;

LevelBuilder TinyLevel(int index)
{
    // The chain ends in a reference to the temporary builder; returning by value copies it before
    // it is destroyed.
    return LevelBuilder(4, 6).Index(index).SolidArt({1, 4}, 2, Red).Block(Red, "O2", {0, 0});
}

LevelBuilder EveryGimmickLevel()
{
    constexpr auto Horizontal = ContainerMoveAxis::Horizontal;
    LevelBuilder level(14, 14);
    // The order matters: the wall goes to art0, the page to art1 and the glass to art2, and both
    // pipes name art0 by its id.
    level.Art({1, 8}, {"RRBB", "RRBB", "RRBB", "RRBB"})
        .Wall({"wall", {{0, 2}, {1, 2}, {2, 2}, {3, 2}}, 1})
        .Art({7, 8}, {"YY", "YY"})
        .Page({"GG", "GG"})
        .Art({11, 8}, {"BB", "BB"})
        .Glass(1)
        .Pipe({"pipe", "art0", FrameFacing::Up, 2, 2, {Red, Blue}})
        .FloorPipe({"floor", "art0", {5, 9}, FrameFacing::Left, {{Red, 1}}});
    // Several gimmicks come in pairs that must be changed together: key and lock by Gold, the two
    // pits by "pair", rope and scissors by Pink.
    level.Block(Red, "O2", {0, 0}, {Gimmick::Key(LockGrade::Gold)})
        .Block(Blue, "O2", {2, 0}, {Gimmick::Lock(LockGrade::Gold)})
        .Block(Yellow, "O2", {4, 0}, {Gimmick::HammerHole()})
        .Block(Green, "O2", {6, 0}, {Gimmick::Ice(1), Gimmick::Hidden(2)})
        .Block(Red, "H2", {8, 0}, {Gimmick::ConnectedPit("pair"), Gimmick::TimeBlock(10)})
        .Block(Blue, "H2", {8, 1}, {Gimmick::ConnectedPit("pair"), Gimmick::Layer(Red)})
        .Block(Red, "O2", {10, 0}, {Gimmick::Rope({{Horizontal, Pink}}), Gimmick::MultiLayer({Red, Blue, Red})})
        .Block(Blue, "O2", {12, 0}, {Gimmick::CountdownAxis(Horizontal, 2), Gimmick::Scissors(Pink)})
        .Block(Stone, "O1", {13, 3}, {Gimmick::AxisLock(Horizontal)});
    // The portal ends stand in columns 0 and 13, the first and last of the 14, so another board
    // width means moving the right one.
    level.Garage({"garage", 6, 0, 2, 2, 2, None, {{Red, Yellow}}})
        .Barricade({"bar", 1, 3, BarricadeDirection::Right, 2})
        .Generator({"gen",
                    5,
                    3,
                    GeneratorOrientation::Horizontal,
                    1,
                    GeneratorFacing::Up,
                    {{Red, "O1", {}, {Gimmick::TimeBlock(25)}}}})
        .Lift({"lift", 7, 3, 2, 2, {{Blue, "H2", {7, 3}}}})
        .Rocket({"rocket", {{10, 3}, {10, 4}, {11, 4}}})
        .Portal({PortalWall::Left, {0, 5}, 2}, {PortalWall::Right, {13, 5}, 2})
        .ColorPath({3, 6}, Red);
    return level;
}
} // namespace Pourwell::Core
