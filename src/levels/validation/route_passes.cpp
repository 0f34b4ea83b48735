// Colour paths, rocket docks, floor pipes and portals.

#include "levels/model/shape_catalog.h"
#include "levels/validation/level_passes.h"
#include "levels/validation/pass_support.h"
#include "simulation/frames/frame_boundary_map.h"

namespace Pourwell::Core::LevelPasses
{
namespace
{
constexpr int MaxPortalPairs = 2;

// The set spans the whole list, so a second path on a cell is refused even if it has the same
// color as the first.
void ValidateColorPathCells(const LevelData& level, const FrameBoundarySet& playable)
{
    std::set<CellPos> declared;
    for (int i = 0; i < CountOf(level.ColorPaths); ++i)
    {
        const ColorPathCellSpec& path = level.ColorPaths[i];
        if (path.IsNull)
            RefuseLevel("Color path at index {0} is null", i);
        if (path.Color == ColorType::None)
            RefuseLevel("Color path at {0} has no color", path.Cell());
        if (!playable.IsPlayableCell(path.X, path.Y))
            RefuseLevel("Color path at {0} is not a playable cell", path.Cell());
        if (!declared.insert(path.Cell()).second)
            RefuseLevel("Color path cell {0} is declared twice", path.Cell());
    }
}

// The target art is resolved first, because the inlet is judged by a cell of that art's frame.
// Facing the art is not enough: the cell must be active.
void ValidateFloorPipeTarget(const LevelData& level, const FloorPipeSpec& pipe)
{
    const StageArtSpec& art = RequirePlacedArt(level, "Floor pipe", pipe.Id, pipe.TargetArtId);
    if (!LevelData::IsActiveArtCell(art, pipe.FrameCell()))
        RefuseLevel("Floor pipe '{0}' inlet {1} at {2} does not face an active cell of art '{3}'", pipe.Id, pipe.Inlet,
                    pipe.Cell, art.Id);
}

std::string PortalEndLabel(int pairIndex, int endIndex)
{
    return Format("Portal pair {0} end {1}", pairIndex, endIndex == 0 ? "A" : "B");
}

/// The board cells that portal ends have taken.
class PortalOpenings
{
public:
    // Generator cells are gathered once here, while the playable set is kept by reference and must
    // outlive this object.
    PortalOpenings(const LevelData& level, const FrameBoundarySet& playable)
        : _playable(playable), _generatorCells(GeneratorCells(level))
    {
    }

    // Checks nothing and would replace an earlier label without a word. Where overlaps matter,
    // Validate has to come first.
    void Claim(const PortalEndSpec& end, const std::string& label)
    {
        for (const CellPos cell : end.OpeningCells())
            _labels[cell] = label;
    }

    // Null, wall and width are tested before the opening is walked, since its cells and the
    // outward step are taken from the end itself. Nothing is recorded, so the same end can be
    // validated again until it is claimed.
    void Validate(const PortalEndSpec& end, const std::string& label) const
    {
        if (end.IsNull)
            RefuseLevel("{0} is null", label);
        if (!IsDefined(end.Wall))
            RefuseLevel("{0} wall value {1} is not defined", label, end.Wall);
        if (end.Width < PortalEndSpec::MinWidth || end.Width > PortalEndSpec::MaxWidth)
            RefuseLevel("{0} width {1} must be {2}..{3}", label, end.Width, PortalEndSpec::MinWidth,
                        PortalEndSpec::MaxWidth);
        for (const CellPos cell : end.OpeningCells())
            ValidateCell(end, cell, label);
    }

private:
    void ValidateCell(const PortalEndSpec& end, CellPos cell, const std::string& label) const
    {
        if (!_playable.IsPlayableCell(cell.x, cell.y))
            RefuseLevel("{0} opening cell {1} is not a playable board cell", label, cell);
        // The neighbour across the wall must lie off the board. With an outward step of (1, 0), an
        // opening at (5, 2) needs (6, 2) to be inactive. The question goes to the board geometry
        // and not to the playable set, so a neighbour that is on the board but not playable does
        // not pass for a wall.
        if (const CellPos beyond = cell + end.Outward(); _playable.Geometry().IsActive(beyond.x, beyond.y))
            RefuseLevel("{0} at {1} is not on a {2} board wall (cell {3} is board)", label, cell, end.Wall, beyond);
        if (_generatorCells.contains(cell))
            RefuseLevel("{0} opening cell {1} is a generator cell — the exit would be blocked from start to finish",
                        label, cell);
        if (const auto claimed = _labels.find(cell); claimed != _labels.end())
            RefuseLevel("{0} opening cell {1} overlaps {2}", label, cell, claimed->second);
    }

    const FrameBoundarySet& _playable;
    std::set<CellPos> _generatorCells;
    std::map<CellPos, std::string> _labels;
};
} // namespace

void ValidateColorPaths(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable)
{
    if (level.ColorPaths.empty())
        return;

    ValidateColorPathCells(level, playable);
    // Blocks that start hidden are tested too, at the position where they would stand. They follow
    // the level's containers in this list, which the label below relies on: with three containers,
    // index 3 is the first hidden block.
    const std::vector<ContainerSpec> blocks = level.AllBlockSpecs(shapes);
    for (int i = 0; i < CountOf(blocks); ++i)
    {
        const ContainerSpec& block = blocks[i];
        const ShapeDef* shape = shapes.Get(block.Shape);
        if (!shape)
            continue;
        // Tested with the color the block has at the start and with its whole shape, so one cell
        // on a path it cannot pass is enough.
        if (const auto* path = level.FindBlockingColorPath(LevelData::StartPassColor(block), block.Position, *shape))
        {
            const char* label = i < CountOf(level.Containers) ? "Container" : "Hidden block (generator or lift)";
            RefuseLevel("{0} at {1} sits on a {2} color path it cannot pass", label, block.Position, path->Color);
        }
    }
}

// Counts each block once, however many stages it has. Null entries and stones do not count.
int RocketDockStepCapacity(const LevelData& level)
{
    const auto canFill = [](const ContainerSpec& block) { return !block.IsNull && !block.IsStone(); };
    return static_cast<int>(std::ranges::count_if(level.AllBlockSpecs(), canFill));
}

void ValidateRocketDocks(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable)
{
    if (level.Rockets.empty())
        return;

    Occupancy occupancy(level);
    // Containers are added last, so their label wins on a shared cell. Rockets are not added here;
    // each enters through Claim in the loop, or it would collide with its own route.
    occupancy.AddGarages().AddLifts().AddBarricades().AddGenerators().AddContainers(shapes);
    const int capacity = RocketDockStepCapacity(level);
    IdRegister ids("Rocket");
    for (const RocketDockSpec& rocket : level.Rockets)
    {
        ids.Admit(rocket);
        if (const auto error = rocket.RouteShapeError())
            RefuseLevel("Rocket '{0}' {1}", rocket.Id, *error);
        // A route as long as the capacity passes: with 5 blocks, 5 path cells are accepted and 6
        // refused. Each rocket is measured alone against the full number.
        if (rocket.PathCellCount() > capacity)
            RefuseLevel("Rocket '{0}' route of {1} cells exceeds the {2} blocks that can advance it", rocket.Id,
                        rocket.PathCellCount(), capacity);
        // Comes after the shape check, so a malformed route is reported as such and not as an
        // overlap. The claimed route then blocks the rockets that follow.
        occupancy.Claim("Rocket", rocket.Id, rocket.Route, playable);
    }
}

void ValidateFloorPipes(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable)
{
    if (level.FloorPipes.empty())
        return;

    Occupancy occupancy(level);
    occupancy.AddGarages().AddLifts().AddBarricades().AddGenerators().AddRockets().AddPipes().AddContainers(shapes);
    for (const FloorPipeSpec& pipe : level.FloorPipes)
    {
        // Tested ahead of the target, so a pipe on a bad cell gets this message and not one about
        // its art.
        if (!playable.IsPlayableCell(pipe.Cell.x, pipe.Cell.y))
            RefuseLevel("Floor pipe '{0}' stands on non-playable cell {1}", pipe.Id, pipe.Cell);
        ValidateFloorPipeTarget(level, pipe);
        // Claiming the cell also keeps two floor pipes from sharing it.
        occupancy.Claim("Floor pipe", pipe.Id, {pipe.Cell}, playable);
    }
}

void ValidatePortals(const LevelData& level, const FrameBoundarySet& playable)
{
    if (CountOf(level.Portals) > MaxPortalPairs)
        RefuseLevel("Portals must contain at most {0} pairs but has {1}", MaxPortalPairs, level.Portals.size());

    PortalOpenings openings(level, playable);
    for (int i = 0; i < CountOf(level.Portals); ++i)
    {
        const PortalPairSpec& pair = level.Portals[i];
        if (pair.IsNull)
            RefuseLevel("Portal pair {0} is null", i);
        if (pair.A.IsNull || pair.B.IsNull)
            RefuseLevel("Portal pair {0} must define both ends A and B", i);
        // Equal widths are required here, while the permitted range is tested for each end in
        // PortalOpenings::Validate.
        if (pair.A.Width != pair.B.Width)
            RefuseLevel("Portal pair {0} ends must have the same width ({1} vs {2})", i, pair.A.Width, pair.B.Width);
        for (const int end : {0, 1})
        {
            // Each end is validated before it is claimed, or it would overlap itself. End A is
            // claimed before end B is validated, so the two ends of a pair cannot share a cell,
            // nor can a later pair reuse one. If A of pair 0 opens on (0, 3) and B lists that cell
            // too, B is refused as overlapping "Portal pair 0 end A".
            openings.Validate(pair.End(end), PortalEndLabel(i, end));
            openings.Claim(pair.End(end), PortalEndLabel(i, end));
        }
    }
}

// The level's own pairs are claimed without being validated, so they only serve as obstacles. The
// end must not be one of them already, or it would be refused as overlapping itself. The number of
// pairs and the width of a partner end are not looked at.
void ValidatePortalEndAlone(const LevelData& level, const PortalEndSpec& end, const FrameBoundarySet& playable)
{
    PortalOpenings openings(level, playable);
    for (int i = 0; i < CountOf(level.Portals); ++i)
    {
        for (const int side : {0, 1})
            openings.Claim(level.Portals[i].End(side), PortalEndLabel(i, side));
    }
    openings.Validate(end, "Portal end");
}
} // namespace Pourwell::Core::LevelPasses
