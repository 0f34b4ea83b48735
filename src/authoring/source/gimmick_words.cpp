/*
 * Turns the words of a source line into gimmick specs. TryReadBoardGimmick matches the first word
 * against a table, and the reader it finds takes the rest of the line and appends to the
 * BoardContent. ReadBlock does the same for blocks, whether drawn, queued or lifted. The order of
 * lines matters: a frame must be declared before a line refers to it by number, and queued or
 * lifted blocks join the latest generator or lift.
 */
#include "authoring/source/gimmick_words.h"

#include "authoring/source/source_line.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
std::vector<RopeSpec> ReadRopes(SourceLine& line)
{
    std::vector<RopeSpec> ropes;
    // The list ends at the first word that is not an axis, so another gimmick may follow the
    // ropes. An axis with no colour after it is refused.
    while (const auto axis = line.TryTake<ContainerMoveAxis>())
        ropes.push_back({*axis, line.Take<ColorType>()});
    return ropes;
}

ContainerGimmickSpec ReadBlockGimmick(SourceLine& line)
{
    using enum ContainerGimmickType;
    if (line.Accept("ice"))
        return {.Type = Ice, .Count = line.TakeNumber()};
    if (line.Accept("layer"))
        return {.Type = Layer, .Color = line.Take<ColorType>()};
    if (line.Accept("hidden"))
        return {.Type = Hidden, .Count = line.TakeNumber()};
    if (line.Accept("axis"))
        return {.Type = AxisLock, .Axis = line.Take<ContainerMoveAxis>()};
    // Initialisers in braces run from left to right, so the grade comes before the count in the
    // source. The readers below rely on the same rule.
    if (line.Accept("lock"))
        return {.Type = Lock, .Grade = line.Take<LockGrade>(), .Count = line.TakeNumber()};
    if (line.Accept("key"))
        return {.Type = Key, .Grade = line.Take<LockGrade>()};
    if (line.Accept("hammer"))
        return {.Type = HammerHole};
    if (line.Accept("link"))
        return {.Type = ConnectedPit, .Group = line.TakeWord()};
    if (line.Accept("countdown"))
        return {.Type = CountdownAxis, .Count = line.TakeNumber(), .Axis = line.Take<ContainerMoveAxis>()};
    if (line.Accept("bonus"))
        return {.Type = TimeBlock, .Count = line.TakeNumber()};
    // Accept compares whole words, so the "layer" test above does not catch "layers".
    if (line.Accept("layers"))
        return {.Type = MultiLayer, .Colors = line.TakeAll<ColorType>()};
    if (line.Accept("ropes"))
        return {.Type = Rope, .Ropes = ReadRopes(line)};
    if (line.Accept("scissors"))
        return {.Type = Scissors, .Color = line.Take<ColorType>()};
    line.Refuse("a block gimmick");
}

template <typename Spec>
std::string NextId(std::string_view kind, const std::vector<Spec>& specs)
{
    // Numbers come from the list's size, so the id has to be made before the new spec is pushed.
    // With two pipes present, the next is "pipe3".
    return Format("{0}{1}", kind, specs.size() + 1);
}

StageArtSpec& TakeArt(SourceLine& line, BoardContent& board)
{
    const int number = line.TakeNumber();
    // Gives a reference into board.Arts, so ReadWall changes the board's own art through it.
    const auto art = std::ranges::find(board.Arts, ArtIdOf(number), &StageArtSpec::Id);
    if (art == board.Arts.end())
        throw FormatError(Format("frame {0} has not been declared", number));
    return *art;
}

void ReadWall(SourceLine& line, BoardContent& board)
{
    StageArtSpec& art = TakeArt(line, board);
    // In "wall 1 3 2,0 2,1" the frame is 1, the hammers are 3 and two cells follow. The first wall
    // of that frame gets the id "art1wall1".
    WallSpec wall{.Id = NextId(art.Id + "wall", art.Walls), .Hammers = line.TakeNumber()};
    for (const CellPos cell : line.TakeCells())
        wall.Cells.push_back(cell - art.Frame.Placement->Position);
    art.Walls.push_back(std::move(wall));
}

void ReadPipe(SourceLine& line, BoardContent& board)
{
    PipeSpec pipe{.Id = NextId("pipe", board.Pipes),
                  .TargetArtId = TakeArt(line, board).Id,
                  .Facing = line.Take<FrameFacing>(),
                  .AlongCell = line.TakeNumber(),
                  .Colors = line.TakeAll<ColorType>()};
    // The length is not written in the source: a pipe is as many cells long as it has colours.
    pipe.LengthCells = CountOf(pipe.Colors);
    board.Pipes.push_back(std::move(pipe));
}

void ReadFloorPipe(SourceLine& line, BoardContent& board)
{
    FloorPipeSpec pipe{NextId("floorPipe", board.FloorPipes), TakeArt(line, board).Id, line.TakeCell(),
                       line.Take<FrameFacing>()};
    // The rest of the line is pairs of a colour and a number, and half a pair is refused.
    while (!line.AtEnd())
        pipe.Contents.push_back({line.Take<ColorType>(), line.TakeNumber()});
    board.FloorPipes.push_back(std::move(pipe));
}

void ReadGarage(SourceLine& line, BoardContent& board)
{
    const CellRect area = line.TakeArea();
    GarageSpec garage{NextId("garage", board.Garages), area.x, area.y, area.width, area.height};
    // The word after the area decides between two forms. A number is the requirement itself, with
    // an optional colour after it. Otherwise the colours become slots and their count is the
    // requirement, so three colours require 3.
    if (line.NextIsNumber())
    {
        garage.Requirement = line.TakeNumber();
        garage.Color = line.TryTake<ColorType>().value_or(ColorType::None);
    }
    else
    {
        garage.Slots = line.TakeAll<ColorType>();
        garage.Requirement = CountOf(*garage.Slots);
    }
    board.Garages.push_back(std::move(garage));
}

void ReadBarricade(SourceLine& line, BoardContent& board)
{
    const CellPos base = line.TakeCell();
    board.Barricades.push_back(
        {NextId("barricade", board.Barricades), base.x, base.y, line.Take<BarricadeDirection>(), line.TakeNumber()});
}

void ReadGenerator(SourceLine& line, BoardContent& board)
{
    const CellPos origin = line.TakeCell();
    GeneratorSpec generator{NextId("generator", board.Generators), origin.x, origin.y};
    generator.Facing = line.Take<GeneratorFacing>();
    generator.Size = line.TakeNumber();
    // The source names just the facing. The default orientation stays if it suits that facing, and
    // otherwise the generator is turned to horizontal.
    if (!generator.FacingMatchesOrientation())
        generator.Orientation = GeneratorOrientation::Horizontal;
    board.Generators.push_back(std::move(generator));
}

void ReadQueuedBlock(SourceLine& line, BoardContent& board)
{
    if (board.Generators.empty())
        throw FormatError("a queued block needs a generator before it");
    // The shape is named by its word rather than drawn, and the position stays at its default
    // because the line gives none.
    board.Generators.back().Queue.push_back(ReadBlock(line, line.TakeWord(), {}));
}

void ReadLift(SourceLine& line, BoardContent& board)
{
    const CellRect area = line.TakeArea();
    board.Lifts.push_back({NextId("lift", board.Lifts), area.x, area.y, area.width, area.height});
}

void ReadLiftedBlock(SourceLine& line, BoardContent& board)
{
    if (board.Lifts.empty())
        throw FormatError("a lifted block needs a lift before it");
    // The cell is taken in a statement of its own because C++ does not fix the order in which
    // function arguments are evaluated. Inside the call below, TakeWord could run first and take
    // the cell as the shape.
    const CellPos position = line.TakeCell();
    board.Lifts.back().Contents.push_back(ReadBlock(line, line.TakeWord(), position));
}

void ReadRocket(SourceLine& line, BoardContent& board)
{
    board.Rockets.push_back({NextId("rocket", board.Rockets), line.TakeCells()});
}

void ReadColorPath(SourceLine& line, BoardContent& board)
{
    const ColorType color = line.Take<ColorType>();
    for (const CellPos cell : line.TakeCells())
        board.ColorPaths.push_back({cell.x, cell.y, color});
}

void ReadPortal(SourceLine& line, BoardContent& board)
{
    const int width = line.TakeNumber();
    // Both ends share the one width at the start of the line. The two calls below stand in braces,
    // so the end written first becomes the first end.
    const auto takeEnd = [&] { return PortalEndSpec{line.Take<PortalWall>(), line.TakeCell(), width}; };
    board.Portals.push_back({takeEnd(), takeEnd()});
}

struct LineReader
{
    std::string_view keyword;
    void (*read)(SourceLine&, BoardContent&);
};

// Keywords are matched as whole words, so the order of entries does not matter: "lift" does not
// catch "lifted".
constexpr LineReader BoardGimmickReaders[] = {
    {"wall", ReadWall},           {"pipe", ReadPipe},           {"floor-pipe", ReadFloorPipe}, {"garage", ReadGarage},
    {"barricade", ReadBarricade}, {"generator", ReadGenerator}, {"queued", ReadQueuedBlock},   {"lift", ReadLift},
    {"lifted", ReadLiftedBlock},  {"rocket", ReadRocket},       {"path", ReadColorPath},       {"portal", ReadPortal},
};
} // namespace

ContainerSpec ReadBlock(SourceLine& line, std::string shape, CellPos position)
{
    ContainerSpec block{line.Take<ColorType>(), std::move(shape), position};
    // Gimmicks run to the end of the line, so nothing else can follow a block.
    while (!line.AtEnd())
        block.Gimmicks.push_back(ReadBlockGimmick(line));
    return block;
}

bool TryReadBoardGimmick(SourceLine& line, BoardContent& board)
{
    for (const LineReader& reader : BoardGimmickReaders)
    {
        if (line.Accept(reader.keyword))
        {
            reader.read(line, board);
            return true;
        }
    }
    // Nothing has been taken from the line here, so the caller can still quote the unknown keyword
    // in its error.
    return false;
}

std::string ArtIdOf(int frameNumber)
{
    // Frame declarations and the lines that refer to them both build the id here, which is what
    // makes the lookup in TakeArt match.
    return Format("art{0}", frameNumber);
}
} // namespace Pourwell::Authoring
