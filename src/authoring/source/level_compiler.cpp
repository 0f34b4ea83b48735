/*
 * Compiles level source text into a validated level. SourceReader goes through the lines once: a
 * board line opens a board, rows build up its drawing, and frame and block lines claim their marks
 * from that drawing. The next board line, or the end of the source, closes the board. Compile then
 * completes each board, joins several into one level and validates the result, while ReadBoards
 * returns the boards straight after reading.
 */
#include "authoring/source/level_compiler.h"

#include "authoring/source/board_drawing.h"
#include "authoring/source/gimmick_words.h"
#include "authoring/source/source_line.h"
#include "levels/budgets/deep_stage_composer.h"
#include "levels/budgets/diru_budgets.h"
#include "levels/model/game_config.h"
#include "levels/model/level_required_schema_resolver.h"
#include "levels/model/shape_catalog.h"
#include "simulation/board/cell_bounds.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
/// Collects the boards of one source, line by line.
class SourceReader
{
public:
    SourceReader(const ShapeCatalog& shapes, const PictureLibrary& pictures, std::string_view source)
        : _shapes(shapes), _pictures(pictures)
    {
        // The whole source is read during construction, so Boards and Enters are complete as soon
        // as the reader exists.
        SourceLine::ForEach(source, [this](SourceLine& line) { Read(line); });
        if (Boards.empty())
            throw FormatError("the source has no board");
        // No further board line comes to close the last board. An error thrown here carries no
        // line number, as it arises outside ForEach.
        FinishBoard();
    }

    std::vector<LevelData> Boards;
    std::vector<DeepBoardDirection> Enters;

private:
    void Read(SourceLine& line)
    {
        if (line.Accept("board"))
            StartBoard(line);
        else if (Boards.empty())
            line.Refuse("'board'");
        else if (line.Accept(BoardDrawing::RowMark))
            ReadRow(line);
        else if (line.Accept("frame"))
            ReadFrame(line);
        else if (line.Accept("block"))
            ReadDrawnBlock(line);
        else if (!TryReadBoardGimmick(line, Boards.back()))
            line.Refuse("a keyword");
    }

    void StartBoard(SourceLine& line)
    {
        // The finished drawing has to go to the previous board before a new one becomes
        // Boards.back().
        if (!Boards.empty())
            FinishBoard();
        LevelData& board = Boards.emplace_back();
        board.Difficulty = line.Take<StageDifficulty>();
        board.TimeLimit = line.TakeNumber();
        // Enters gets one entry for each board, the first included, so that both lists share their
        // indices.
        Enters.push_back(line.Accept("from") ? line.Take<DeepBoardDirection>() : DeepBoardDirection::Down);
    }

    void FinishBoard()
    {
        for (const CellPos cell : _drawing.Area().Cells())
        {
            const char mark = _drawing.At(cell);
            // Declared marks have been turned into floor by now, so whatever else remains was
            // never claimed.
            if (mark != BoardDrawing::Floor && mark != BoardDrawing::NoFloor)
                throw FormatError(Format("'{0}' is drawn at {1} but not declared", mark, CellWord(cell)));
        }
        // The exchange leaves an empty drawing behind, so the next board may have another width.
        Boards.back().Board = std::exchange(_drawing, {}).ToBoardSpec();
    }

    void ReadRow(SourceLine& line)
    {
        // A new row goes in at the bottom and moves the rows above it up by one, which would leave
        // cells claimed earlier at the wrong height.
        if (!Boards.back().Arts.empty() || !Boards.back().Containers.empty())
            throw FormatError("the drawing must come before its frames and blocks");
        _drawing.ReadRow(line);
    }

    /// The cells drawn with a mark. They count as floor from then on, so that what is left over was never declared.
    std::vector<CellPos> ClaimCells(const std::string& mark)
    {
        // Floor signs are not alphanumeric, so they cannot be claimed, and neither can a frame
        // number of two digits. The cast is needed because isalnum is undefined for negative char
        // values.
        const bool isMark = mark.size() == 1 && std::isalnum(static_cast<unsigned char>(mark.front()));
        const std::vector<CellPos> cells = isMark ? _drawing.CellsOf(mark.front()) : std::vector<CellPos>();
        if (cells.empty())
            throw FormatError(Format("'{0}' is not drawn, or is declared twice", mark));
        for (const CellPos cell : cells)
            _drawing.Set(cell, BoardDrawing::Floor);
        return cells;
    }

    const PixelArtData& Picture(std::string_view name) const
    {
        const auto found = _pictures.find(name);
        if (found == _pictures.end())
            throw FormatError(Format("there is no picture '{0}'", name));
        return found->second;
    }

    /// A mask is square, so a frame that is not shows the middle of its picture.
    static FrameSpec FrameAround(const std::vector<CellPos>& cells)
    {
        const CellBounds bounds = CellBounds::Of(cells);
        const int side = std::max(bounds.Width(), bounds.Height());
        // Cells 4 wide and 2 high from 4,5 give a side of 4 and a corner at 4,4, with one empty
        // mask row below and one above. If the spare is odd, the division rounds down and the
        // extra row or column falls on the high side. At the edge of the board the corner can be
        // negative.
        const CellPos corner = bounds.Min - CellPos{(side - bounds.Width()) / 2, (side - bounds.Height()) / 2};
        FrameMaskData mask{side, side, std::vector<bool>(static_cast<size_t>(side * side))};
        // The mask is stored row by row from its corner. In the example above, cell 4,5 lands at
        // index 0 + 1 * 4 = 4.
        for (const CellPos cell : cells)
            mask.Cells[(cell.x - corner.x) + (cell.y - corner.y) * side] = true;
        return {std::move(mask), FramePlacementSpec{corner}};
    }

    void ReadFrame(SourceLine& line)
    {
        const int number = line.TakeNumber();
        StageArtSpec art{.Id = ArtIdOf(number), .Name = line.TakeWord()};
        art.PixelArt = Picture(art.Name);
        art.Frame = FrameAround(ClaimCells(ToString(number)));
        art.DisplaySize = art.Frame.Mask.Width;
        if (line.Accept("glass"))
            art.Glass = line.TakeNumber();
        // Each "then" adds one more picture, in the order written.
        while (line.Accept("then"))
            art.Pages.push_back(Picture(line.TakeWord()));
        Boards.back().Arts.push_back(std::move(art));
    }

    void ReadDrawnBlock(SourceLine& line)
    {
        const std::string mark = line.TakeWord();
        const std::vector<CellPos> cells = ClaimCells(mark);
        // The source does not name the shape of a drawn block. The catalog finds it from the
        // cells, and the lowest corner of their bounds becomes the position.
        const std::string shape = _shapes.GetKey(cells);
        if (shape.empty())
            throw FormatError(Format("the catalog has no shape like block '{0}'", mark));
        Boards.back().Containers.push_back(ReadBlock(line, shape, CellBounds::Of(cells).Min));
    }

    const ShapeCatalog& _shapes;
    const PictureLibrary& _pictures;
    BoardDrawing _drawing;
};

/// The least resolution, from the usual one up, at which the blocks of each colour hold all its grains.
int FittingCellGrains(const LevelData& board, const ShapeCatalog& shapes)
{
    ColorCounts cells;
    for (const ContainerSpec& block : board.AllBlockSpecs())
    {
        const ShapeDef* shape = shapes.Get(block.Shape);
        // A block counts in full for each of its stage colours. A shape that the catalog does not
        // know adds no cells.
        for (const ColorType color : block.StageColors())
            cells[color] += shape ? CountOf(shape->Cells) : 0;
    }

    int cellGrains = GameConfig::GrainsPerCell;
    for (const auto& [color, grains] : StageDiruBudgetCalculator::Calculate(board))
    {
        // A cell holds cellGrains squared: 4 cells at 5 a side hold 100, so 101 grains raise it to
        // 6, which holds 144. The value only rises from colour to colour, so it still fits the
        // earlier ones. A colour without cells is skipped, since no resolution would ever end the
        // loop.
        while (cells[color] > 0 && cells[color] * cellGrains * cellGrains < grains)
            ++cellGrains;
    }
    return cellGrains;
}
} // namespace

LevelCompiler::LevelCompiler(const ShapeCatalog& shapes, const PictureLibrary& pictures)
    : _shapes(shapes), _pictures(pictures)
{
}

LevelData LevelCompiler::Compile(int index, std::string_view source) const
{
    SourceReader reader(_shapes, _pictures, source);
    for (LevelData& board : reader.Boards)
    {
        board.Index = index;
        board.ContainerCellGrains = FittingCellGrains(board, _shapes);
        LevelRequiredSchemaResolver::Normalize(board);
    }
    // A single board is the level as it stands. Several are composed with the directions read
    // alongside them.
    LevelData level = reader.Boards.size() == 1 ? std::move(reader.Boards.front())
                                                : DeepStageComposer::Compose(index, reader.Boards, reader.Enters);
    // Validation comes last, so it sees the composed level rather than the separate boards.
    level.Validate(_shapes);
    return level;
}

std::vector<LevelData> LevelCompiler::ReadBoards(std::string_view source) const
{
    // The reader is a temporary, so its boards are moved out rather than copied.
    return SourceReader(_shapes, _pictures, source).Boards;
}
} // namespace Pourwell::Authoring
