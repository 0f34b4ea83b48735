/*
 * Checks the gimmicks of a level's blocks against one another and against the board: keys with
 * locks, ropes with scissors, hammer holes with walls, and connected pits as groups. Most of this
 * is counting into tallies that must match exactly, so a surplus is refused as well as a shortage.
 * The passes read the options through GimmickOptions() and keep nothing between calls. In the
 * reachability pass the plain counts come before the simulator.
 */
#include "levels/budgets/level_supply_reachability_simulator.h"
#include "levels/budgets/placed_cells.h"
#include "levels/model/invalid_level_exception.h"
#include "levels/model/shape_catalog.h"
#include "levels/validation/level_passes.h"
#include "simulation/containers/rope_layout.h"

namespace Pourwell::Core::LevelPasses
{
namespace
{
// The refusal in ValidateLocksAndKeys spells this number out as a word, so the two have to change
// together.
constexpr int MaxLockContainers = 3;

template <typename Key>
using Tally = OrderedMap<Key, std::int64_t>;

/// The first key, of the first tally and then of the second, on which the two differ.
template <typename Key>
std::optional<Key> FindImbalance(const Tally<Key>& first, const Tally<Key>& second)
{
    // Both are walked because a key may stand in the second alone. With {a: 1} and {a: 1, b: 2},
    // the first walk finds no difference and the second returns b.
    for (const Tally<Key>* tally : {&first, &second})
    {
        for (const auto& [key, count] : *tally)
        {
            if (first.GetOr(key) != second.GetOr(key))
                return key;
        }
    }
    return std::nullopt;
}

// What the members of one group add up to. The axis stays empty until a member names one.
struct PitGroup
{
    std::optional<ContainerMoveAxis> axis;
    std::vector<CellPos> cells;
    int containers = 0;
};

void ValidateRopeSlots(const ContainerSpec& block, const std::vector<RopeSpec>& ropes, const ShapeDef& shape)
{
    for (const ContainerMoveAxis axis : {ContainerMoveAxis::Horizontal, ContainerMoveAxis::Vertical})
    {
        // The axes are counted apart: a free vertical slot does not help a block with one
        // horizontal rope too many.
        const auto count = std::ranges::count(ropes, axis, &RopeSpec::Axis);
        const int slots = RopeLayout::SlotCount(shape, axis);
        if (slots < count)
            RefuseLevel("Container at {0} has {1} {2} ropes; shape {3} has {4} slots", block.Position, count, axis,
                        shape.Key, slots);
    }
}

void ValidateLocksAndKeys(const std::vector<ContainerSpec>& blocks)
{
    Tally<LockGrade> keys;
    Tally<LockGrade> demand;
    int lockContainers = 0;
    for (const ContainerSpec& block : blocks)
    {
        const ContainerGimmickOptions options = block.GimmickOptions();
        if (options.KeyGrade != LockGrade::None)
            ++keys[options.KeyGrade];
        // Only the lock part is skipped; a key on a block without locks has been counted above.
        if (options.LockCount < 1)
            continue;
        if (++lockContainers > MaxLockContainers)
            RefuseLevel("Level declares more than three Lock containers");
        // A block with two locks counts once towards the limit on containers, but asks for two
        // keys of its grade.
        demand[options.LockGrade] += options.LockCount;
    }
    if (const auto grade = FindImbalance(keys, demand))
        RefuseLevel("Key count {0} does not match Lock demand {1} for {2}", keys.GetOr(*grade), demand.GetOr(*grade),
                    *grade);
}

// Countdowns run on the completion of other blocks, and a Stone block is never completed. With 5
// completable blocks, one of them can wait for the 4 others, while a Stone can wait for all 5.
void ValidateCountdowns(const std::vector<ContainerSpec>& blocks)
{
    int completable = 0;
    int longest = 0;
    int longestOnStone = 0;
    for (const ContainerSpec& block : blocks)
    {
        // A reference, so the next line raises whichever of the two records fits the block.
        int& record = block.IsStone() ? longestOnStone : longest;
        record = std::max(record, block.GimmickOptions().AxisCountdown);
        completable += block.IsStone() ? 0 : 1;
    }
    if (longest > completable - 1)
        RefuseLevel("CountdownAxis count {0} exceeds the {1} other containers", longest, completable - 1);
    if (longestOnStone > completable)
        RefuseLevel("Stone CountdownAxis count {0} exceeds the {1} completable containers", longestOnStone,
                    completable);
}

void ValidateWallHammerSupply(const LevelData& level, const std::vector<ContainerSpec>& blocks)
{
    std::int64_t demand = 0;
    for (const StageArtSpec& art : level.Arts)
    {
        for (const WallSpec& wall : art.Walls)
            demand += wall.Hammers;
    }
    // Counts blocks with a hole, one hammer each, against the sum over the walls: a wall with 3
    // hammers needs three such blocks.
    const auto supply = std::ranges::count_if(
        blocks, [](const ContainerSpec& block) { return block.HasGimmick(ContainerGimmickType::HammerHole); });
    if (supply != demand)
        RefuseLevel("Hammer hole count {0} does not match wall hammer demand {1}", supply, demand);
}
} // namespace

void ValidateGimmickSpecs(const LevelData& level)
{
    // The options are dropped; the call is made for the failure that a malformed spec can raise.
    for (const ContainerSpec& container : level.Containers)
        container.GimmickOptions();
}

void ValidateConnectedPitGroups(const LevelData& level, const ShapeCatalog& shapes)
{
    OrderedMap<std::string, PitGroup> groups;
    for (const ContainerSpec& container : level.Containers)
    {
        const ContainerGimmickOptions options = container.GimmickOptions();
        if (options.PitGroup.empty())
            continue;
        PitGroup& group = groups[options.PitGroup];
        // A member without an axis agrees with any. With horizontal, none and vertical, the third
        // member is the one refused.
        if (options.MoveAxis && group.axis && group.axis != options.MoveAxis)
            RefuseLevel("ConnectedPit group {0} has conflicting move axes", options.PitGroup);
        if (options.MoveAxis)
            group.axis = options.MoveAxis;
        std::ranges::copy(BlockCells(container, shapes), std::back_inserter(group.cells));
        ++group.containers;
    }

    // Needs the finished groups, since two members may be joined only by the cells of a later one.
    for (const auto& [name, group] : groups)
    {
        if (group.containers < 2)
            RefuseLevel("ConnectedPit group {0} has {1} container; a group needs at least 2", name, group.containers);
        if (!IsFourConnected(group.cells))
            RefuseLevel("ConnectedPit group {0} cells are not four-connected", name);
    }
}

void ValidateRopeScissors(const LevelData& level, const ShapeCatalog& shapes)
{
    OrderedMap<ColorType, const ContainerSpec*> owners;
    Tally<ColorType> ropes;
    Tally<ColorType> scissors;
    // Must stay alive and unchanged while owners is in use, because owners points at its elements.
    const std::vector<ContainerSpec> blocks = level.AllBlockSpecs(shapes);
    for (const ContainerSpec& block : blocks)
    {
        const ContainerGimmickOptions options = block.GimmickOptions();
        if (options.ScissorsColor)
            ++scissors[*options.ScissorsColor];
        // An unknown shape only skips the slot count here; its ropes are still tallied below.
        if (const ShapeDef* shape = shapes.Get(block.Shape); shape && options.HasRopes())
            ValidateRopeSlots(block, options.Ropes, *shape);
        for (const RopeSpec& rope : options.Ropes)
        {
            // A reference into the map: a colour seen for the first time starts as null and is set
            // below. Several ropes of one colour on the same block are allowed.
            const ContainerSpec*& owner = owners[rope.Color];
            if (owner && owner != &block)
                RefuseLevel("Rope color {0} appears on more than one block (at {1} and {2})", rope.Color,
                            owner->Position, block.Position);
            owner = &block;
            ++ropes[rope.Color];
        }
    }
    if (const auto color = FindImbalance(ropes, scissors))
        RefuseLevel("Scissors count {0} does not match rope count {1} for {2}", scissors.GetOr(*color),
                    ropes.GetOr(*color), *color);
}

void ValidateGimmickReachability(const LevelData& level, bool includePlayability)
{
    const std::vector<ContainerSpec> blocks = level.AllBlockSpecs();
    // An empty level would otherwise fail the countdown check, where 0 exceeds 0 - 1.
    if (blocks.empty())
        return;
    ValidateLocksAndKeys(blocks);
    ValidateCountdowns(blocks);
    ValidateWallHammerSupply(level, blocks);
    if (includePlayability)
        LevelSupplyReachabilitySimulator::Validate(level, nullptr);
}
} // namespace Pourwell::Core::LevelPasses
