/*
 * Turns a draft with fixtures into a finished board in one fixed order: garages, loose blocks up
 * to the density, stones, colours, gimmicks, and last a count of the blocks that can carry a fish.
 * BlockDresser keeps the garages and running numbers from step to step. A gimmick goes to a block
 * that is still plain and makes it plain no longer, so the supply shrinks as ingredients are
 * added. When it runs out, a DeadEnd escapes and leaves the draft partly filled.
 */
#include "authoring/generator/draft_blocks.h"

#include "authoring/source/source_line.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
/// The fishing event hides three fish in blocks that are plain, or only frozen, layered, hidden or locked.
constexpr int FishPerBoard = 3;
constexpr int BonusSecondsStep = 5;

bool IsGarage(Ingredient ingredient)
{
    return ingredient == Ingredient::Garage || ingredient == Ingredient::ColorGarage ||
           ingredient == Ingredient::SignalGarage;
}

// Blocks waiting in a generator or lift do not count, as they are not drawn. The words are matched
// as prefixes, so "layers" passes along with "layer".
bool CanCarryFish(const DraftBlock& block)
{
    constexpr std::array Harmless{"ice", "layer", "hidden", "lock"};
    const auto isCarried = [&](const char* word) { return block.Gimmick.starts_with(word); };
    return block.IsDrawn && block.Color != ColorType::Stone &&
           (block.Gimmick.empty() || std::ranges::any_of(Harmless, isCarried));
}

bool Touch(const DraftBlock& first, const DraftBlock& second)
{
    const std::vector<CellPos> cells = first.Cells();
    return std::ranges::find_first_of(cells, second.Cells(), RocketDockSpec::IsAdjacent) != cells.end();
}

class BlockDresser
{
public:
    BlockDresser(BoardDraft& draft, const ColorCounts& grains) : _draft(draft), _grains(grains) {}

    void DrawGarage()
    {
        const CellRect area = _draft.PickArea(_draft.Roll(2, 3), 2);
        // A garage 2 wide gets one block and one 3 wide gets two, or fewer when no room is found.
        for (int count = 0; count < area.width - 1 && _draft.TryDrawBlock(area); ++count)
            _draft.Blocks.back().IsInGarage = true;
        // Reserved after the drawing, because TryDrawBlock refuses reserved cells.
        _draft.Reserve(area.Cells());
        _garages.push_back(area);
    }

    void DrawBlocks(float density)
    {
        const std::vector<CellPos> cells = _draft.Drawing().Area().Cells();
        const auto freeCount = [&] {
            return static_cast<float>(std::ranges::count_if(cells, [&](CellPos cell) { return _draft.IsFree(cell); }));
        };
        // With 40 free cells and a density of 0.75, blocks are drawn until at most 10 are free.
        // Cells reserved for garages and fixtures are not part of the 40.
        const float leastFree = freeCount() * (1.0f - density);
        while (freeCount() > leastFree)
        {
            if (!_draft.TryDrawBlock(_draft.Drawing().Area()))
                throw DeadEnd();
        }
    }

    // Must run before Paint, which leaves out blocks that already have a colour.
    void MakeStone() { PickPlain().Color = ColorType::Stone; }

    /// The largest block goes to the colour that has the least room, as long as there is a block left for every colour.
    void Paint()
    {
        std::vector<DraftBlock*> blocks =
            BlocksWhere([](const DraftBlock& block) { return block.Color == ColorType::None; });
        std::ranges::stable_sort(blocks, std::greater(),
                                 [](const DraftBlock* block) { return block->Shape->Cells.size(); });
        ColorCounts cells;
        int colorsWithoutBlock = static_cast<int>(std::ranges::distance(_grains));
        int blocksLeft = CountOf(blocks);
        if (blocksLeft <= colorsWithoutBlock)
            throw DeadEnd();

        // A colour's need is its grains per cell, with this block counted as its own. Take 90 red
        // and 40 blue grains and blocks of 4, 3 and 2 cells: red wins the first by 22 to 10, blue
        // the second by 13 to 12, red the third by 15 to 8.
        for (DraftBlock* block : blocks)
        {
            const int size = CountOf(block->Shape->Cells);
            // Once as many blocks remain as colours without one, the colours that have a block
            // drop to -1, so the others get theirs.
            const bool mustBeNew = blocksLeft-- == colorsWithoutBlock;
            const auto need = [&](const ColorCounts::value_type& entry) {
                const int held = cells.GetOr(entry.first);
                return mustBeNew && held > 0 ? -1 : entry.second / (held + size);
            };
            block->Color = std::ranges::max_element(_grains, {}, need)->first;
            // Must come before the size is added, as it tests whether the colour had no cells yet.
            colorsWithoutBlock -= cells[block->Color] == 0;
            cells[block->Color] += size;
        }
    }

    void Add(Ingredient ingredient)
    {
        switch (ingredient)
        {
        case Ingredient::Ice:
            return HoldBack(Format("ice {0}", _draft.Roll(1, 4)));
        case Ingredient::Hidden:
            return HoldBack(Format("hidden {0}", _draft.Roll(1, 3)));
        case Ingredient::AxisLock:
            return Give(Format("axis {0}", PickAxis()));
        case Ingredient::CountdownAxis:
            return AddCountdown();
        case Ingredient::TimeBlock:
            return Give(Format("bonus {0}", _draft.Roll(2, 4) * BonusSecondsStep));
        case Ingredient::Wall:
            return Give("hammer");
        case Ingredient::Layer:
            return AddLayer();
        case Ingredient::MultiLayer:
            return AddLayers();
        case Ingredient::Lock:
            return AddLock();
        case Ingredient::Rope:
            return AddRope();
        case Ingredient::Connected:
            return AddLink();
        default:
            // Stones are already made and fixtures need nothing here; garages, drawn earlier, get
            // their line now.
            if (IsGarage(ingredient))
                DeclareGarage(ingredient);
        }
    }

private:
    template <typename Test>
    std::vector<DraftBlock*> BlocksWhere(Test test)
    {
        // The pointers can go stale when a block is added to the draft, so drawing has to be over
        // before they are used.
        std::vector<DraftBlock*> blocks;
        for (DraftBlock& block : _draft.Blocks)
        {
            if (std::invoke(test, block))
                blocks.push_back(&block);
        }
        return blocks;
    }

    DraftBlock& PickPlain() { return *_draft.Pick(BlocksWhere(&DraftBlock::IsPlain)); }

    ContainerMoveAxis PickAxis()
    {
        return _draft.Pick<ContainerMoveAxis>({ContainerMoveAxis::Horizontal, ContainerMoveAxis::Vertical});
    }

    ColorType PickColorBut(ColorType unwanted)
    {
        std::vector<ColorType> colors;
        for (const auto& [color, count] : _grains)
        {
            if (color != unwanted)
                colors.push_back(color);
        }
        // Throws DeadEnd when the unwanted colour is the only one.
        return _draft.Pick(colors);
    }

    void Give(std::string gimmick) { PickPlain().Gimmick = std::move(gimmick); }

    /// A colour whose only block is held back can choke a frame, so a block that has a twin is preferred.
    void HoldBack(std::string gimmick)
    {
        const std::vector<DraftBlock*> plain = BlocksWhere(&DraftBlock::IsPlain);
        // The count includes the block itself, so above 1 means that another plain block shares
        // its colour.
        const std::vector<DraftBlock*> twins = BlocksWhere([&](const DraftBlock& block) {
            return block.IsPlain() && std::ranges::count(plain, block.Color, &DraftBlock::Color) > 1;
        });
        // One time in three any plain block will do, and likewise when there are no twins.
        _draft.Pick(twins.empty() || _draft.Roll(0, 2) == 0 ? plain : twins)->Gimmick = std::move(gimmick);
    }

    void AddCountdown()
    {
        // Drawn in its own statement, since the order in which arguments are evaluated is not
        // fixed and both draws use the same dice.
        const int count = _draft.Roll(2, 4);
        Give(Format("countdown {0} {1}", count, PickAxis()));
    }

    void AddLayer()
    {
        DraftBlock& block = PickPlain();
        block.Gimmick = Format("layer {0}", PickColorBut(block.Color));
    }

    void AddLayers()
    {
        DraftBlock& block = PickPlain();
        // Neighbouring colours differ, but the first may equal the block's own: a red block can
        // get red, blue, red.
        const ColorType middle = PickColorBut(block.Color);
        block.Gimmick = Format("layers {0} {1} {2}", PickColorBut(middle), middle, block.Color);
    }

    void AddLock()
    {
        const LockGrade grade = LockGradeRules::SupportedGrades.at(_locks++);
        const int keys = _draft.Roll(1, 2);
        HoldBack(Format("lock {0} {1}", grade, keys));
        // The locked block is no longer plain, so it cannot receive its own key.
        for (int key = 0; key < keys; ++key)
            Give(Format("key {0}", grade));
    }

    void AddRope()
    {
        constexpr std::array RopeColors{ColorType::Red, ColorType::Blue, ColorType::Yellow};
        // Ropes take their colours in turn, so one pair of scissors matches one rope; at throws
        // std::out_of_range for a fourth.
        const ColorType color = RopeColors.at(_ropes++);
        HoldBack(Format("ropes {0} {1}", PickAxis(), color));
        Give(Format("scissors {0}", color));
    }

    void AddLink()
    {
        DraftBlock& first = PickPlain();
        // The test for another colour also rules out the first block itself, which is still plain
        // here.
        DraftBlock& second = *_draft.Pick(BlocksWhere([&](const DraftBlock& block) {
            return block.IsPlain() && block.Color != first.Color && Touch(first, block);
        }));
        first.Gimmick = Format("link pair{0}", ++_links);
        second.Gimmick = first.Gimmick;
    }

    void DeclareGarage(Ingredient kind)
    {
        const int count = _draft.Roll(kind == Ingredient::Garage ? 2 : 1, kind == Ingredient::Garage ? 4 : 2);
        // Taken from a plain block, so an opener with a colour names one that is in play outside
        // the garages.
        const ColorType color = PickPlain().Color;
        std::string opener = ToString(count);
        if (kind == Ingredient::ColorGarage)
            opener = Format("{0} {1}", count, color);
        else if (kind == Ingredient::SignalGarage)
            opener = Format("{0} {1}", color, PickColorBut(color));
        // Garages get their kind in the order in which they were drawn. AddBlocks draws one per
        // garage ingredient, so the index stays in range.
        _draft.GimmickLines.push_back(Format("garage {0} {1}", AreaWords(_garages.at(_garagesDeclared++)), opener));
    }

    BoardDraft& _draft;
    const ColorCounts& _grains;
    std::vector<CellRect> _garages;
    size_t _garagesDeclared = 0;
    size_t _locks = 0;
    size_t _ropes = 0;
    int _links = 0;
};
} // namespace

void AddBlocks(BoardDraft& draft, const BoardRecipe& recipe, float density, const ColorCounts& grains)
{
    BlockDresser dresser(draft, grains);
    // Garages need a whole free rectangle, which loose blocks would break up.
    for (auto garages = std::ranges::count_if(recipe.Ingredients, IsGarage); garages > 0; --garages)
        dresser.DrawGarage();
    dresser.DrawBlocks(density);
    for (auto stones = std::ranges::count(recipe.Ingredients, Ingredient::Stone); stones > 0; --stones)
        dresser.MakeStone();
    dresser.Paint();
    // Colours must stand by now: layers, links and twins compare them.
    for (const Ingredient ingredient : recipe.Ingredients)
        dresser.Add(ingredient);
    if (std::ranges::count_if(draft.Blocks, CanCarryFish) < FishPerBoard)
        throw DeadEnd();
}
} // namespace Pourwell::Authoring
