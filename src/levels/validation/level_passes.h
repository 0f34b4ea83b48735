#pragma once

// The passes of LevelData::Validate, in the order in which it runs them. Each throws InvalidLevelException at the
// first fault, and may rely on the passes before it.

#include "levels/model/level_data.h"

namespace Pourwell::Core
{
class BoardGeometry;
class FrameBoundarySet;
} // namespace Pourwell::Core

namespace Pourwell::Core::LevelPasses
{
/// Refuses numbers and lists so large that the other passes, or play, would overflow or run out of memory.
void ValidateLimits(const LevelData& level, const ShapeCatalog& shapes);
/// Last of all, so that a level with another fault reports that one: a stage whose clock starts at nothing is lost at
/// its first step.
void ValidateTimeLimit(const LevelData& level);

/// Glass, pipes, the contents of floor pipes, walls and printer frames.
void ValidateFrameGimmicks(const LevelData& level);
void ValidateArtSpecs(const LevelData& level);
void ValidateShapeKeysExist(const LevelData& level, const ShapeCatalog& shapes);
void ValidateGimmickSpecs(const LevelData& level);
void ValidateConnectedPitGroups(const LevelData& level, const ShapeCatalog& shapes);
void ValidateRopeScissors(const LevelData& level, const ShapeCatalog& shapes);
/// Locks against keys, countdowns, and hammers against walls.
void ValidateGimmickReachability(const LevelData& level, bool includePlayability);

/// All that remains for a level from before Arts.
void ValidateSingleFrameLevel(const LevelData& level, const ShapeCatalog& shapes);

void ValidateV3ColorMatching(const LevelData& level);
void ValidateV3Frames(const LevelData& level, const ShapeCatalog& shapes);
void ValidateV3ContainerPlacement(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable);
void ValidateGarages(const LevelData& level, const ShapeCatalog& shapes, const BoardGeometry& geometry);
void ValidateBarricades(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable);
void ValidateGenerators(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable);
void ValidateLifts(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable);
void ValidateColorPaths(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable);
void ValidateRocketDocks(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable);
void ValidateFloorPipes(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable);
void ValidatePortals(const LevelData& level, const FrameBoundarySet& playable);

/// The blocks that can advance a rocket.
int RocketDockStepCapacity(const LevelData& level);
/// Checks one further portal end against the level's pairs, for tools that place a portal.
void ValidatePortalEndAlone(const LevelData& level, const PortalEndSpec& end, const FrameBoundarySet& playable);
} // namespace Pourwell::Core::LevelPasses
