#pragma once

// Test levels in a few lines:
//
//     LevelData level = LevelBuilder(6, 8)
//                           .Art({1, 4}, {"RRBB", "RRBB", "RRBB", "RRBB"})
//                           .Block(ColorType::Red, "O2", {0, 0})
//                           .Block(ColorType::Blue, "H2", {3, 0}, {Gimmick::Ice(1)})
//                           .Build();

#include "levels/model/level_data.h"
#include "levels/model/shape_catalog.h"

#include <memory>

namespace Pourwell::Core
{
/// The text of the game's own catalog. O1..O3 are squares, H2..H4 and V2..V4 bars, R 3x2 slabs, B three-cell corners,
/// P1 the plus; L, J, T, S, Z, A, C and Y are numbered by their quarter turns.
const std::string& TestShapeCatalogText();
const ShapeCatalog& TestShapes();
std::shared_ptr<const ShapeCatalog> SharedTestShapes();

/// A full-size picture from a square of letters, top row first: R, B, Y, G, O(range), P(ink), W(hite), M(auve), and
/// '.' for nothing.
PixelArtData TestPicture(const std::vector<std::string>& rows);

namespace Gimmick
{
ContainerGimmickSpec Ice(int count);
ContainerGimmickSpec Layer(ColorType color);
ContainerGimmickSpec Hidden(int count);
ContainerGimmickSpec AxisLock(ContainerMoveAxis axis);
ContainerGimmickSpec Lock(LockGrade grade, int count = 1);
ContainerGimmickSpec Key(LockGrade grade);
ContainerGimmickSpec HammerHole();
ContainerGimmickSpec ConnectedPit(std::string group);
ContainerGimmickSpec CountdownAxis(ContainerMoveAxis axis, int count);
ContainerGimmickSpec TimeBlock(int seconds);
ContainerGimmickSpec MultiLayer(std::vector<ColorType> colors);
ContainerGimmickSpec Rope(std::vector<RopeSpec> ropes);
ContainerGimmickSpec Scissors(ColorType color);
} // namespace Gimmick

/// Builds a level of the newest schema, with index 1 and a time limit of 120 seconds. It does not validate.
class LevelBuilder
{
public:
    LevelBuilder(int width, int height);

    LevelBuilder& Index(int index);
    LevelBuilder& TimeLimit(int seconds);
    LevelBuilder& CellGrains(int grains);
    /// Takes these cells out of the floor.
    LevelBuilder& Hole(CellRect area);

    /// A frame with one letter for each cell, as in TestPicture. The arts get the ids "art0", "art1" and so on.
    LevelBuilder& Art(CellPos position, const std::vector<std::string>& rows);
    /// A full square frame of one colour.
    LevelBuilder& SolidArt(CellPos position, int size, ColorType color);
    // These three change the art that was added last.
    LevelBuilder& Page(const std::vector<std::string>& rows);
    LevelBuilder& Glass(int count);
    LevelBuilder& Wall(WallSpec wall);

    LevelBuilder& Block(ColorType color, std::string shape, CellPos position,
                        std::vector<ContainerGimmickSpec> gimmicks = {});
    LevelBuilder& Pipe(PipeSpec pipe);
    LevelBuilder& FloorPipe(FloorPipeSpec pipe);
    LevelBuilder& Garage(GarageSpec garage);
    LevelBuilder& Barricade(BarricadeSpec barricade);
    LevelBuilder& Generator(GeneratorSpec generator);
    LevelBuilder& Lift(LiftSpec lift);
    LevelBuilder& Rocket(RocketDockSpec rocket);
    LevelBuilder& Portal(PortalEndSpec a, PortalEndSpec b);
    LevelBuilder& ColorPath(CellPos cell, ColorType color);

    LevelData Build() const { return _level; }
    /// The level as a document.
    std::string Text() const;

private:
    template <typename T>
    LevelBuilder& Append(std::vector<T>& list, T entry)
    {
        list.push_back(std::move(entry));
        return *this;
    }

    LevelData _level;
};
} // namespace Pourwell::Core
