/*
 * Sets up one fixture per call by picking a place and appending a line to the draft, with the
 * floor under most of them reserved. Generators and lifts instead add blocks without a colour, the
 * first of which carries the fixture's own line as its holder. This is meant to run before
 * AddBlocks, whose loose blocks keep off the cells reserved here. A place that does not suit
 * throws DeadEnd rather than being tried again.
 */
#include "authoring/generator/draft_fixtures.h"

#include "authoring/source/source_line.h"
#include "simulation/board/cell_bounds.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
using Colors = std::vector<ColorType>;

// The result starts with a space, so callers append it straight to a word.
std::string CellWords(const std::vector<CellPos>& cells)
{
    std::string words;
    for (const CellPos cell : cells)
        words += " " + CellWord(cell);
    return words;
}

CellBounds BoundsOfFrame(const BoardDraft& draft, int frame)
{
    // Frames are marked with digits, so frame 3 is the character '3'.
    return CellBounds::Of(draft.Drawing().CellsOf(static_cast<char>('0' + frame)));
}

int PickFrame(BoardDraft& draft)
{
    return draft.Roll(1, CountOf(draft.FrameLines));
}

/// A straight run of floor, reserved.
CellRect TakeStrip(BoardDraft& draft, int length)
{
    // Two strips in three are horizontal.
    const CellRect strip = draft.Roll(0, 2) > 0 ? draft.PickArea(length, 1) : draft.PickArea(1, length);
    draft.Reserve(strip.Cells());
    return strip;
}

/// Above the board, where its body covers no floor.
void AddPipe(BoardDraft& draft, const Colors& colors)
{
    const int frame = PickFrame(draft);
    const CellBounds bounds = BoundsOfFrame(draft, frame);
    // The frame has to reach the top row; y grows upwards.
    if (bounds.Max.y != draft.Drawing().Height() - 1)
        throw DeadEnd();
    // A frame from column 2 to 6 gets its pipe at 3, 4 or 5.
    const int column = draft.Roll(bounds.Min.x + 1, bounds.Max.x - 1);
    // Drawn ahead of the call, because the order of evaluating its arguments is not fixed.
    const ColorType first = draft.Pick(colors);
    draft.GimmickLines.push_back(Format("pipe {0} Up {1} {2} {3}", frame, column, first, draft.Pick(colors)));
}

/// Beside the upper half of a frame, so that its diru has room to fall.
void AddFloorPipe(BoardDraft& draft, const Colors& colors)
{
    const int frame = PickFrame(draft);
    const CellBounds bounds = BoundsOfFrame(draft, frame);
    const bool isOnLeft = draft.Roll(0, 1) == 0;
    // Just outside the frame, one or two rows below its top: with columns 3 to 6 and top row 9, x
    // is 2 or 7 and y is 7 or 8.
    const CellPos cell{isOnLeft ? bounds.Min.x - 1 : bounds.Max.x + 1, bounds.Max.y - draft.Roll(1, 2)};
    if (!draft.IsFree(cell))
        throw DeadEnd();
    draft.Reserve({cell});

    std::string line = Format("floor-pipe {0} {1} {2}", frame, CellWord(cell), isOnLeft ? "Right" : "Left");
    for (int segment = 0; segment < 2; ++segment)
    {
        line += Format(" {0}", draft.Pick(colors));
        line += Format(" {0}", draft.Roll(1, 2));
    }
    draft.GimmickLines.push_back(line);
}

void AddWall(BoardDraft& draft)
{
    const int frame = PickFrame(draft);
    const CellBounds bounds = BoundsOfFrame(draft, frame);
    // In the upper half but below the top row: a frame on rows 2 to 7 gives 5 or 6.
    const int row = draft.Roll(bounds.Min.y + bounds.Height() / 2, bounds.Max.y - 1);
    const CellRect wall{bounds.Min.x, row, bounds.Width(), 1};
    draft.GimmickLines.push_back(Format("wall {0} 1{1}", frame, CellWords(wall.Cells())));
}

void AddBarricade(BoardDraft& draft)
{
    const CellRect strip = TakeStrip(draft, draft.Roll(3, 4));
    const std::vector<CellPos> cells = strip.Cells();
    // A strip of 4 that grows from its first cell points Right or Up from there with a length of
    // 3, since the starting cell is not counted.
    const bool growsFromFirst = draft.Roll(0, 1) == 0;
    const char* direction = strip.height == 1 ? (growsFromFirst ? "Right" : "Left") : (growsFromFirst ? "Up" : "Down");
    draft.GimmickLines.push_back(Format(
        "barricade {0} {1} {2}", CellWord(growsFromFirst ? cells.front() : cells.back()), direction, cells.size() - 1));
}

/// Along two sides of a rectangle.
void AddRocket(BoardDraft& draft)
{
    const CellRect area = draft.PickArea(draft.Roll(3, 4), 2);
    // Four columns from (0, 0) run to (3, 0) and end at (3, 1), or reversed run to (0, 0) and end
    // at (0, 1). The rest of the upper row stays free.
    std::vector<CellPos> route = CellRect{area.x, area.y, area.width, 1}.Cells();
    if (draft.Roll(0, 1) == 0)
        std::ranges::reverse(route);
    route.push_back(route.back() + CellPos{0, 1});
    draft.Reserve(route);
    draft.GimmickLines.push_back("rocket" + CellWords(route));
}

/// Of the colour that most blocks will have.
void AddColorPath(BoardDraft& draft, const Colors& colors)
{
    const CellRect strip = TakeStrip(draft, draft.Roll(2, 3));
    // A roll of 0 or 1 gives the first colour and 2 the second, so colors needs at least two
    // entries.
    draft.GimmickLines.push_back(Format("path {0}{1}", colors[draft.Roll(0, 2) / 2], CellWords(strip.Cells())));
}

/// With its back to a wall and a square of floor in front.
void AddGenerator(BoardDraft& draft)
{
    constexpr int Size = 2;
    const auto facing =
        draft.Pick<GeneratorFacing>({GeneratorFacing::Up, GeneratorFacing::Left, GeneratorFacing::Right});
    const bool facesUp = facing == GeneratorFacing::Up;
    const CellRect area = facesUp ? draft.PickArea(Size, Size + 1) : draft.PickArea(Size + 1, Size);
    // The body is one cell deep with the square before it. Facing left it takes the right-hand
    // column: an area at x 4 has its origin at x 6.
    const CellPos origin{facing == GeneratorFacing::Left ? area.x + Size : area.x, area.y};
    const CellPos behind = facesUp ? CellPos{0, -1} : CellPos{facing == GeneratorFacing::Left ? 1 : -1, 0};
    if (draft.Drawing().At(origin + behind) != BoardDrawing::NoFloor)
        throw DeadEnd();
    draft.Reserve(area.Cells());

    std::string holder = Format("generator {0} {1} {2}", CellWord(origin), facing, Size);
    for (int remaining = draft.Roll(2, 3); remaining > 0; --remaining)
    {
        const ShapeDef& shape = draft.PickShape(Size, Size);
        // The exchange hands the holder's line to the first block and an empty string to the rest.
        draft.Blocks.push_back({&shape, {}, "queued " + shape.Key, std::exchange(holder, "")});
    }
}

/// Two blocks side by side below, and one on top that holds them down.
void AddLift(BoardDraft& draft)
{
    const CellRect area = draft.PickArea(3, 2);
    // The block on top goes first, while the cells are still free. The lifted ones are not put
    // into the drawing, so they may share its cells.
    if (!draft.TryDrawBlock(area))
        throw DeadEnd();
    draft.Reserve(area.Cells());

    std::string holder = "lift " + AreaWords(area);
    for (const CellRect part : {CellRect{area.x, area.y, 2, 2}, CellRect{area.x + 2, area.y, 1, 2}})
    {
        const ShapeDef& shape = draft.PickShape(part.width, part.height);
        const CellPos position{part.x, part.y};
        draft.Blocks.push_back(
            {&shape, position, Format("lifted {0} {1}", CellWord(position), shape.Key), std::exchange(holder, "")});
    }
}

/// Both ends lie in the board's outermost walls, and not in the same one.
void AddPortal(BoardDraft& draft)
{
    const BoardDrawing& drawing = draft.Drawing();
    const auto pickEnd = [&](PortalWall wall) {
        std::vector<CellPos> starts;
        for (const CellPos cell : drawing.Area().Cells())
        {
            const PortalEndSpec end{wall, cell, PortalEndSpec::MaxWidth};
            // The step outward must leave the board, so walls inside it do not count.
            if (!drawing.Area().Contains(cell + end.Outward()) && draft.AreFree(end.OpeningCells()))
                starts.push_back(cell);
        }
        return Format("{0} {1}", wall, CellWord(draft.Pick(starts)));
    };
    const PortalWall side = draft.Pick<PortalWall>({PortalWall::Left, PortalWall::Right});
    const PortalWall opposite = side == PortalWall::Left ? PortalWall::Right : PortalWall::Left;
    const std::string first = pickEnd(side);
    // The opposite wall or the bottom, so the two ends cannot share a wall.
    const std::string second = pickEnd(draft.Pick<PortalWall>({opposite, PortalWall::Bottom}));
    draft.GimmickLines.push_back(Format("portal {0} {1} {2}", PortalEndSpec::MaxWidth, first, second));
}
} // namespace

void AddFixture(BoardDraft& draft, Ingredient ingredient, const Colors& colors)
{
    switch (ingredient)
    {
    case Ingredient::Glass:
        // Goes to the last frame, so there must be at least one.
        draft.FrameLines.back() += Format(" glass {0}", draft.Roll(1, 3));
        return;
    case Ingredient::Pipe:
        return AddPipe(draft, colors);
    case Ingredient::FloorPipe:
        return AddFloorPipe(draft, colors);
    case Ingredient::Wall:
        return AddWall(draft);
    case Ingredient::Barricade:
        return AddBarricade(draft);
    case Ingredient::Rocket:
        return AddRocket(draft);
    case Ingredient::ColorPath:
        return AddColorPath(draft, colors);
    case Ingredient::Generator:
        return AddGenerator(draft);
    case Ingredient::Lift:
        return AddLift(draft);
    case Ingredient::Portal:
        return AddPortal(draft);
    // What blocks carry or open is left to AddBlocks.
    default:
        return;
    }
}
} // namespace Pourwell::Authoring
