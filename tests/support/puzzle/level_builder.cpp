/*
 * Turns letter drawings and chained calls into a LevelData. The setters write to the one _level
 * and return the builder; Page, Glass and Wall go to the last entry of Arts, so an Art or SolidArt
 * must come before them. The Gimmick functions make the specs that Block takes. Drawings have
 * their top row first while y counts from the bottom, hence the flipped row index wherever letters
 * are read.
 */
#include "support/puzzle/level_builder.h"

#include "levels/model/level_json.h"

namespace Pourwell::Core
{
namespace
{
ColorType ColorOfLetter(char letter)
{
    using enum ColorType;
    static const OrderedMap<char, ColorType> colors{{'R', Red},   {'B', Blue},   {'Y', Yellow},
                                                    {'G', Green}, {'O', Orange}, {'P', Pink},
                                                    {'W', White}, {'M', Mauve},  {'.', None}};
    return colors.At(letter);
}
} // namespace

const ShapeCatalog& TestShapes()
{
    // The static pointer in SharedTestShapes keeps the catalog alive, so this reference stays good
    // after the call.
    return *SharedTestShapes();
}

std::shared_ptr<const ShapeCatalog> SharedTestShapes()
{
    static const auto shapes = std::make_shared<const ShapeCatalog>(TestShapeCatalogText());
    return shapes;
}

PixelArtData TestPicture(const std::vector<std::string>& rows)
{
    constexpr int Side = StageArtSpec::PictureSize;
    const int size = CountOf(rows);
    // Picks the letter under the pixel's centre, (pixel + 0.5) * size / Side, doubled to stay in
    // integers. With a Side of 8 and 4 rows, pixel 1 gives 3 * 4 / 16 = 0 and pixel 2 gives 5 * 4
    // / 16 = 1. The result stays below size even when size does not divide Side.
    const auto cellOf = [size](int pixel) { return (2 * pixel + 1) * size / (2 * Side); };
    PixelArtData picture{Side, Side};
    // Pixels are appended from the bottom row up, so y = 0 reads the last string. at() throws when
    // a row is shorter than the number of rows.
    for (int y = 0; y < Side; ++y)
    {
        for (int x = 0; x < Side; ++x)
            picture.Pixels.push_back(ColorOfLetter(rows[size - 1 - cellOf(y)].at(cellOf(x))));
    }
    return picture;
}

namespace Gimmick
{
ContainerGimmickSpec Ice(int count)
{
    return {.Type = ContainerGimmickType::Ice, .Count = count};
}

ContainerGimmickSpec Layer(ColorType color)
{
    return {.Type = ContainerGimmickType::Layer, .Color = color};
}

ContainerGimmickSpec Hidden(int count)
{
    return {.Type = ContainerGimmickType::Hidden, .Count = count};
}

ContainerGimmickSpec AxisLock(ContainerMoveAxis axis)
{
    return {.Type = ContainerGimmickType::AxisLock, .Axis = axis};
}

ContainerGimmickSpec Lock(LockGrade grade, int count)
{
    return {.Type = ContainerGimmickType::Lock, .Grade = grade, .Count = count};
}

ContainerGimmickSpec Key(LockGrade grade)
{
    return {.Type = ContainerGimmickType::Key, .Grade = grade};
}

ContainerGimmickSpec HammerHole()
{
    return {.Type = ContainerGimmickType::HammerHole};
}

ContainerGimmickSpec ConnectedPit(std::string group)
{
    return {.Type = ContainerGimmickType::ConnectedPit, .Group = std::move(group)};
}

ContainerGimmickSpec CountdownAxis(ContainerMoveAxis axis, int count)
{
    // Count stands before Axis, unlike the parameters, because designated initializers must follow
    // the order in which the spec declares its fields.
    return {.Type = ContainerGimmickType::CountdownAxis, .Count = count, .Axis = axis};
}

ContainerGimmickSpec TimeBlock(int seconds)
{
    return {.Type = ContainerGimmickType::TimeBlock, .Count = seconds};
}

ContainerGimmickSpec MultiLayer(std::vector<ColorType> colors)
{
    return {.Type = ContainerGimmickType::MultiLayer, .Colors = std::move(colors)};
}

ContainerGimmickSpec Rope(std::vector<RopeSpec> ropes)
{
    return {.Type = ContainerGimmickType::Rope, .Ropes = std::move(ropes)};
}

ContainerGimmickSpec Scissors(ColorType color)
{
    return {.Type = ContainerGimmickType::Scissors, .Color = color};
}
} // namespace Gimmick

LevelBuilder::LevelBuilder(int width, int height)
{
    _level.SchemaVersion = LevelData::SupportedSchemaVersion;
    _level.Index = 1;
    _level.TimeLimit = 120;
    // Board is optional in the data; setting it here lets Hole dereference it without a check.
    _level.Board = BoardSpec{width, height};
}

LevelBuilder& LevelBuilder::Index(int index)
{
    _level.Index = index;
    return *this;
}

LevelBuilder& LevelBuilder::TimeLimit(int seconds)
{
    _level.TimeLimit = seconds;
    return *this;
}

LevelBuilder& LevelBuilder::CellGrains(int grains)
{
    _level.ContainerCellGrains = grains;
    return *this;
}

LevelBuilder& LevelBuilder::Glass(int count)
{
    _level.Arts.back().Glass = count;
    return *this;
}

LevelBuilder& LevelBuilder::Hole(CellRect area)
{
    BoardSpec& board = *_level.Board;
    // The first hole creates the mask with every cell true, and later holes clear more cells of
    // the same mask. Cells lie row by row: on a board 6 wide, (2, 1) is 2 + 1 * 6 = 8. The area
    // has to stay within the width, as at() notices only an index outside the whole mask.
    if (!board.Cells)
        board.Cells.emplace(board.Width * board.Height, true);
    for (const CellPos cell : area.Cells())
        board.Cells->at(cell.x + cell.y * board.Width) = false;
    return *this;
}

LevelBuilder& LevelBuilder::Art(CellPos position, const std::vector<std::string>& rows)
{
    const int size = CountOf(rows);
    FrameMaskData mask{size, size};
    // A '.' leaves its cell out of the frame as well as out of the picture. For {"R.", "BB"}, cell
    // (1, 1) reads rows[0] and is left out, while (1, 0) reads rows[1] and is kept.
    for (const CellPos cell : CellRect{0, 0, size, size}.Cells())
        mask.Cells.push_back(rows[size - 1 - cell.y].at(cell.x) != '.');
    return Append(_level.Arts, {.Id = "art" + std::to_string(_level.Arts.size()),
                                .PixelArt = TestPicture(rows),
                                .DisplaySize = size,
                                .Frame = {mask, FramePlacementSpec{position}}});
}

LevelBuilder& LevelBuilder::SolidArt(CellPos position, int size, ColorType color)
{
    // The letter R only serves to make a full mask; the fill then replaces every pixel. That way a
    // colour without a letter, such as Stone, works too.
    Art(position, std::vector<std::string>(size, std::string(size, 'R')));
    std::ranges::fill(_level.Arts.back().PixelArt.Pixels, color);
    return *this;
}

LevelBuilder& LevelBuilder::Page(const std::vector<std::string>& rows)
{
    return Append(_level.Arts.back().Pages, TestPicture(rows));
}

LevelBuilder& LevelBuilder::Wall(WallSpec wall)
{
    return Append(_level.Arts.back().Walls, std::move(wall));
}

LevelBuilder& LevelBuilder::Block(ColorType color, std::string shape, CellPos position,
                                  std::vector<ContainerGimmickSpec> gimmicks)
{
    return Append(_level.Containers, {color, std::move(shape), position, std::move(gimmicks)});
}

LevelBuilder& LevelBuilder::Pipe(PipeSpec pipe)
{
    return Append(_level.Pipes, std::move(pipe));
}

LevelBuilder& LevelBuilder::FloorPipe(FloorPipeSpec pipe)
{
    return Append(_level.FloorPipes, std::move(pipe));
}

LevelBuilder& LevelBuilder::Garage(GarageSpec garage)
{
    return Append(_level.Garages, std::move(garage));
}

LevelBuilder& LevelBuilder::Barricade(BarricadeSpec barricade)
{
    return Append(_level.Barricades, std::move(barricade));
}

LevelBuilder& LevelBuilder::Generator(GeneratorSpec generator)
{
    return Append(_level.Generators, std::move(generator));
}

LevelBuilder& LevelBuilder::Lift(LiftSpec lift)
{
    return Append(_level.Lifts, std::move(lift));
}

LevelBuilder& LevelBuilder::Rocket(RocketDockSpec rocket)
{
    return Append(_level.Rockets, std::move(rocket));
}

LevelBuilder& LevelBuilder::Portal(PortalEndSpec a, PortalEndSpec b)
{
    return Append(_level.Portals, {a, b});
}

LevelBuilder& LevelBuilder::ColorPath(CellPos cell, ColorType color)
{
    return Append(_level.ColorPaths, {cell.x, cell.y, color});
}

std::string LevelBuilder::Text() const
{
    return LevelJson::Write(_level).Dump();
}
} // namespace Pourwell::Core
