/*
 * Runs a level through its validation and stops at the first fault, which leaves as an
 * InvalidLevelException. LevelData::Validate refuses a schema newer than it supports and then
 * splits. For a deep stage the root is checked, and each board is resolved into a level that goes
 * through Validate by itself. Other levels run the passes in a fixed order, where arts decide
 * between the board passes and the single-frame pass. The board passes share one geometry and one
 * set of playable cells.
 */
#include "levels/budgets/board_component_validator.h"
#include "levels/budgets/level_supply_reachability_simulator.h"
#include "levels/model/invalid_level_exception.h"
#include "levels/model/level_required_schema_resolver.h"
#include "levels/validation/level_passes.h"
#include "simulation/frames/frame_boundary_map.h"

namespace Pourwell::Core
{
namespace
{
using namespace LevelPasses;

constexpr int MinDeepBoards = 2;

bool HasRootContent(const LevelData& level)
{
    // Folds over lists of different types and stops at the first that has an entry, so one filled
    // list is enough to make the root count as filled.
    const auto anyFilled = [](const auto&... lists) { return (!lists.empty() || ...); };
    return level.Board || level.Frame || level.PixelArt || level.ContainerCellGrains != 0 ||
           anyFilled(level.Arts, level.Pipes, level.Containers, level.Garages, level.Barricades, level.Generators,
                     level.ColorPaths, level.Lifts, level.Rockets, level.FloorPipes, level.Portals);
}

void ValidateDeepRoot(const LevelData& stage)
{
    if (stage.SchemaVersion < LevelData::DeepSchemaVersion)
        RefuseLevel("Deep stage requires schema {0} but declares {1}", LevelData::DeepSchemaVersion,
                    stage.SchemaVersion);
    const int count = CountOf(stage.Boards);
    if (count < MinDeepBoards || count > LevelData::MaxDeepBoards)
        RefuseLevel("Deep stage Boards must contain 2..{0} boards but has {1}", LevelData::MaxDeepBoards, count);
    if (HasRootContent(stage))
        RefuseLevel("Deep stage must keep board content inside Boards; root board fields must be empty");

    // The root repeats the highest difficulty of its boards and may state neither more nor less.
    // Starting at Normal gives the comparison a floor.
    StageDifficulty highest = StageDifficulty::Normal;
    for (const StageBoardData& board : stage.Boards)
        highest = std::max(highest, board.Difficulty);
    if (stage.Difficulty != highest)
        RefuseLevel("Deep stage Difficulty must equal the highest board difficulty {0} but is {1}", highest,
                    stage.Difficulty);
}

void ValidateDeepStage(const LevelData& stage, const ShapeCatalog& shapes, bool includePlayability)
{
    ValidateDeepRoot(stage);
    for (int i = 0; i < stage.BoardCount(); ++i)
    {
        // Tested before ResolveBoard, so that a null board is reported by its index and never
        // resolved.
        if (stage.Boards[i].IsNull)
            RefuseLevel("Deep stage Boards[{0}] is null", i);
        if (!IsDefined(stage.Boards[i].Enter))
            RefuseLevel("Deep stage Boards[{0}].Enter is invalid", i);
        try
        {
            stage.ResolveBoard(i).Validate(shapes, includePlayability);
        }
        catch (const InvalidLevelException& fault)
        {
            // Wraps the fault of a board in a new one that names the board. A fault in the second
            // board reads "Deep stage Boards[1]: ..." and ends the loop.
            RefuseLevel("Deep stage Boards[{0}]: {1}", i, fault);
        }
    }
}

void ValidateDeclaredSchema(const LevelData& level)
{
    // Levels from before the art list are exempt. From that schema on, a level may declare more
    // than its content needs, but not less.
    if (level.SchemaVersion < LevelData::ArtListSchemaVersion)
        return;
    const int minimum = LevelRequiredSchemaResolver::MinimumFor(level);
    if (level.SchemaVersion < minimum)
        RefuseLevel("Level schema version {0} requires schema {1}", level.SchemaVersion, minimum);
}

void ValidateBoard(const LevelData& level, const ShapeCatalog& shapes)
{
    const BoardGeometry geometry(level.Board);
    const FrameBoundarySet playable(geometry, level.Arts);
    // All violations are gathered, but just the first is reported. The passes below run when there
    // are none.
    const auto violations = BoardComponentValidator::FindViolations(level, shapes, geometry, &playable);
    if (!violations.empty())
        throw InvalidLevelException(violations.front().Message);

    ValidateV3ColorMatching(level);
    ValidateV3Frames(level, shapes);
    ValidateV3ContainerPlacement(level, shapes, playable);
    ValidateGarages(level, shapes, geometry);
    ValidateBarricades(level, shapes, playable);
    ValidateGenerators(level, shapes, playable);
    ValidateLifts(level, shapes, playable);
    ValidateColorPaths(level, shapes, playable);
    ValidateRocketDocks(level, shapes, playable);
    ValidateFloorPipes(level, shapes, playable);
    ValidatePortals(level, playable);
}
} // namespace

void LevelData::Validate(const ShapeCatalog& shapes, bool includePlayability) const
{
    if (SchemaVersion > SupportedSchemaVersion)
        RefuseLevel("Level schema version {0} is newer than supported {1}", SchemaVersion, SupportedSchemaVersion);
    if (IsDeep())
    {
        ValidateDeepStage(*this, shapes, includePlayability);
        return;
    }

    // Comes first because the later passes walk these lists and compute with these numbers.
    ValidateLimits(*this, shapes);
    ValidateDeclaredSchema(*this);
    ValidateFrameGimmicks(*this);
    ValidateArtSpecs(*this);
    ValidateShapeKeysExist(*this, shapes);
    ValidateGimmickSpecs(*this);
    ValidateConnectedPitGroups(*this, shapes);
    ValidateRopeScissors(*this, shapes);
    ValidateGimmickReachability(*this, includePlayability);
    if (Arts.empty())
    {
        ValidateSingleFrameLevel(*this, shapes);
    }
    else
    {
        ValidateBoard(*this, shapes);
        // Runs after every board pass, so the simulator starts from a level whose structure they
        // have accepted. Without includePlayability it is left out.
        if (includePlayability)
            LevelSupplyReachabilitySimulator::Validate(*this, &shapes);
    }
    ValidateTimeLimit(*this);
}
} // namespace Pourwell::Core
