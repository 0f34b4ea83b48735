#pragma once

#include "authoring/generator/board_recipe.h"
#include "base/errors.h"
#include "base/seeded_random.h"
#include "levels/model/shape_catalog.h"

#include <set>

namespace Pourwell::Authoring
{
/// The draws led to a board on which the recipe does not fit; other draws may.
class DeadEnd : public Error
{
public:
    DeadEnd() : Error("The recipe does not fit the board.") {}
};

struct DraftBlock
{
    const Core::ShapeDef* Shape = nullptr;
    Core::CellPos Position;
    /// Its line up to the colour: "block a", "queued O2".
    std::string Declaration;
    /// The line of the generator or lift that it is the first block of.
    std::string Holder;
    bool IsDrawn = false;
    bool IsInGarage = false;
    Core::ColorType Color = Core::ColorType::None;
    std::string Gimmick;

    std::vector<Core::CellPos> Cells() const { return Shape->CellsAt(Position); }
    /// Whether it is in play from the start and can still be given a gimmick.
    bool IsPlain() const { return IsDrawn && !IsInGarage && Gimmick.empty() && Color != Core::ColorType::Stone; }
};

/// A board's source while the generator lays it out, and the dice that it does so with.
class BoardDraft
{
public:
    BoardDraft(const BoardRecipe& recipe, const Core::ShapeCatalog& shapes, SeededRandom& random);

    /// Both ends included.
    int Roll(int lowest, int highest) { return _random.Next(lowest, highest + 1); }

    /// Throws DeadEnd when there is nothing to pick from.
    template <typename T>
    T Pick(const std::vector<T>& choices)
    {
        if (choices.empty())
            throw DeadEnd();
        return choices[_random.Next(CountOf(choices))];
    }

    const BoardDrawing& Drawing() const { return _drawing; }
    bool IsFree(Core::CellPos cell) const;
    bool AreFree(const std::vector<Core::CellPos>& cells) const;
    /// Whether the cell lies right under a frame, where blocks must be able to pass.
    bool IsUnderFrame(Core::CellPos cell) const;
    /// A free rectangle that keeps off the rows under the frames. Throws DeadEnd.
    Core::CellRect PickArea(int width, int height);
    /// No block will be drawn on these cells.
    void Reserve(const std::vector<Core::CellPos>& cells);

    /// Small shapes come up more often than large ones.
    const Core::ShapeDef& PickShape(int maxWidth, int maxHeight);
    /// Draws a block somewhere in the area. False when a number of tries found no room.
    bool TryDrawBlock(Core::CellRect area);

    /// Without the "board" line.
    std::string ToText() const;
    /// The frames and what else has been declared so far, but no blocks.
    std::string FramesToText() const;

    std::vector<DraftBlock> Blocks;
    std::vector<std::string> FrameLines;
    std::vector<std::string> GimmickLines;

private:
    const BoardDrawing& _layout;
    const Core::ShapeCatalog& _shapes;
    SeededRandom& _random;
    bool _hasSimpleShapes;
    BoardDrawing _drawing;
    std::set<Core::CellPos> _reserved;
    char _nextMark = 'a';
};
} // namespace Pourwell::Authoring
