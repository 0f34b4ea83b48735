/*
 * Chooses the next moves by treating the board as a sliding puzzle whose pieces are the draggable
 * units. The constructor lists where each piece could stand and what it would draw there. Find
 * then searches for slides that open the way to a good target, then to any target at all, and
 * failing that, for slides that clear the entrance of a lift or generator. The slides found are
 * turned back into container paths. An empty solution means that no useful move was found.
 */
#include "authoring/solutions/move_finder.h"

#include "authoring/solutions/sliding_puzzle.h"
#include "simulation/session/game_session.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
using CellSet = SlidingPuzzle::CellSet;
using Layout = SlidingPuzzle::Layout;
using Slides = std::vector<SlidingPuzzle::Slide>;

constexpr int QuickSearchLayouts = 3000;
constexpr int FullSearchLayouts = 30000;
/// A spot is worth making way for when it yields at least this fraction of the best one.
constexpr int WorthwhileDivisor = 3;
/// Finishing a stage frees room and counts gimmicks down, so it ranks like this many more grains.
constexpr int FinishingBonus = 600;

/// A place where a piece would draw diru.
struct Target
{
    int piece = 0;
    int spot = 0;
    int worth = 0;
};

class MoveFinder
{
public:
    explicit MoveFinder(const LiveBoard& board) : _board(board), _units(board.DraggableUnits())
    {
        for (const DragUnit& unit : _units)
        {
            _start.push_back(static_cast<std::uint8_t>(SlidingPuzzle::IndexOf(CellBounds::Of(unit.Cells()).Min)));
            _movable |= SlidingPuzzle::SetOf(unit.Cells());
        }
        // This needs a second loop: PieceOf tells held cells from movable ones by _movable, which
        // must cover all units first. AddTargets in turn reads the spots of the piece just added.
        for (int piece = 0; piece < CountOf(_units); ++piece)
        {
            _puzzle.Add(PieceOf(piece));
            AddTargets(piece);
        }
        // The order matters: the first entry sets the bar in Find, and AppendBestSlide takes the
        // first one that is reachable.
        std::ranges::stable_sort(_targets, std::greater(), &Target::worth);
    }

    BoardSolution Find() const
    {
        std::optional<Slides> slides;
        // With a best worth of 900, spots from 300 up are goals.
        if (!_targets.empty())
            slides = ReachTarget(_targets.front().worth / WorthwhileDivisor, QuickSearchLayouts);
        // A bound of 0 admits all targets, as AddTargets keeps just those with a positive worth.
        if (!slides && !_targets.empty())
            slides = ReachTarget(0, FullSearchLayouts);
        if (!slides)
            slides = LetBlockIn();
        return slides ? MovesOf(*slides) : BoardSolution();
    }

private:
    CellPos DeltaTo(int piece, int spot) const
    {
        return SlidingPuzzle::CellAt(spot) - SlidingPuzzle::CellAt(_start[piece]);
    }

    bool IsHeldFast(CellPos cell) const
    {
        return _board.Session().Board().OwnerAt(cell) != BoardGrid::NoOwner && !_movable[SlidingPuzzle::IndexOf(cell)];
    }

    SlidingPuzzle::Piece PieceOf(int index) const
    {
        const DragUnit& unit = _units[index];
        const std::vector<CellPos> cells = unit.Cells();
        SlidingPuzzle::Piece piece{.slidesInX = unit.Axis != ContainerMoveAxis::Vertical,
                                   .slidesInY = unit.Axis != ContainerMoveAxis::Horizontal};
        for (const CellPos cell : cells)
            piece.cells.push_back(SlidingPuzzle::IndexOf(cell) - _start[index]);

        const BoardGrid& grid = _board.Session().Board();
        for (const CellPos corner : CellRect{0, 0, grid.Width(), grid.Height()}.Cells())
        {
            const CellPos delta = DeltaTo(index, SlidingPuzzle::IndexOf(corner));
            const auto isTaken = [&](CellPos cell) { return IsHeldFast(cell + delta); };
            // A spot counts when the unit would fit with the other draggable units gone;
            // collisions with those are not looked at here. JumpsOf looks spots up by binary
            // search, so they must be pushed in ascending order.
            if (_board.FloorAllows(unit, delta) && std::ranges::none_of(cells, isTaken))
                piece.spots.push_back(SlidingPuzzle::IndexOf(corner));
        }
        if (_board.Session().Portals().HasAny())
            piece.jumps = JumpsOf(index, piece.spots);
        return piece;
    }

    std::vector<SlidingPuzzle::Jump> JumpsOf(int piece, const std::vector<int>& spots) const
    {
        const DragUnit& unit = _units[piece];
        const CellBounds bounds = CellBounds::Of(unit.Cells());
        // The bounding box at the origin. Shifting the set by a spot's index moves it to that
        // spot, which is how a jump records the boxes at both its ends.
        const CellSet box = SlidingPuzzle::SetOf(CellRect{0, 0, bounds.Width(), bounds.Height()}.Cells());
        const auto isPassable = [this](CellPos cell) {
            return _board.Session().Board().InBounds(cell) && !IsHeldFast(cell);
        };

        std::vector<SlidingPuzzle::Jump> jumps;
        for (const int from : spots)
        {
            std::vector<CellPos> cells = unit.Cells();
            for (CellPos& cell : cells)
                cell += DeltaTo(piece, from);
            for (const PortalWall wall : PortalNetwork::WallsFor(unit.Axis))
            {
                const PortalPushResult push =
                    _board.Session().Portals().Evaluate(cells, wall, unit.Axis, {}, isPassable);
                const int to = from + SlidingPuzzle::IndexOf(push.ExitDelta);
                if (push.Kind == PortalPushKind::CanEnter && std::ranges::binary_search(spots, to))
                    jumps.push_back({from, to, wall, (box << from) | (box << to)});
            }
        }
        return jumps;
    }

    void AddTargets(int piece)
    {
        const ContainerList& members = _units[piece].Members;
        for (const int spot : _puzzle.Pieces()[piece].spots)
        {
            // On a resting board a container that has been touched has drawn all it can where it is.
            if (spot == _start[piece] && _board.Session().IsTouched(members.front()->Id()))
                continue;
            int worth = 0;
            for (const auto& member : members)
            {
                const int yield = _board.YieldAt(*member, member->Origin() + DeltaTo(piece, spot));
                // A container that lacks 80 grains and can draw all 80 is worth 680, more than one
                // that draws 500 and stays unfinished. The worth of a link group is the sum over
                // its members.
                worth += yield + (yield == member->Required() - member->Collected() ? FinishingBonus : 0);
            }
            if (worth > 0)
                _targets.push_back({piece, spot, worth});
        }
    }

    std::optional<Slides> ReachTarget(int leastWorth, int maxLayouts) const
    {
        // Grouped by piece, so that the estimate asks for obstacles once per piece. It takes the
        // least of them, because reaching one target is enough.
        std::map<int, CellSet> goals;
        for (const Target& target : _targets)
        {
            if (target.worth >= leastWorth)
                goals[target.piece].set(target.spot);
        }
        const auto estimate = [&](const Layout& layout) {
            const CellSet occupied = _puzzle.Occupied(layout);
            int least = SlidingPuzzle::Unreachable;
            for (const auto& [piece, spots] : goals)
                least = std::min(least, _puzzle.Obstacles(layout, occupied, piece, spots));
            return least;
        };
        std::optional<Slides> slides = _puzzle.Search(_start, estimate, maxLayouts);
        if (slides)
            AppendBestSlide(*slides);
        return slides;
    }

    void AppendBestSlide(Slides& slides) const
    {
        Layout layout = _start;
        for (const SlidingPuzzle::Slide& slide : slides)
            SlidingPuzzle::Apply(layout, slide);
        // At least one target must be reachable from the layout that the slides end in, as the
        // result is dereferenced at once. The first match is the best, since the list is sorted.
        const Target& best = *std::ranges::find_if(
            _targets, [&](const Target& target) { return _puzzle.Reach(layout, target.piece).test(target.spot); });
        // A piece that already stands on its best spot needs no slide. With no slides before it,
        // the slide stays: it stands for touching a container that can draw where it is, and
        // MovesOf needs at least one move.
        if (slides.empty() || best.spot != layout[best.piece])
            slides.push_back({best.piece, best.spot});
    }

    /// The cells that must be empty for a lift to rise or a generator to go on.
    std::vector<CellSet> Entrances() const
    {
        std::vector<CellSet> entrances;
        for (const auto& lift : _board.Session().Lifts().Lifts())
        {
            if (!lift->IsRisen())
                entrances.push_back(SlidingPuzzle::SetOf(lift->Cells()));
        }
        for (const auto& generator : _board.Session().Generators().Generators())
        {
            if (const auto next = generator->Next())
            {
                const ShapeDef& shape = next->Shape();
                entrances.push_back(SlidingPuzzle::SetOf(shape.CellsAt(generator->Spec().SpawnOrigin(shape))));
            }
        }
        return entrances;
    }

    std::optional<Slides> LetBlockIn() const
    {
        for (const CellSet& entrance : Entrances())
        {
            const auto estimate = [&](const Layout& layout) {
                return static_cast<int>((_puzzle.Occupied(layout) & entrance).count());
            };
            // An empty result means that this entrance needs no slide, so the next one is tried.
            if (auto slides = _puzzle.Search(_start, estimate, QuickSearchLayouts); slides && !slides->empty())
                return slides;
        }
        return std::nullopt;
    }

    BoardSolution MovesOf(const Slides& slides) const
    {
        BoardSolution moves;
        Layout layout = _start;
        for (const SlidingPuzzle::Slide& slide : slides)
        {
            const ContainerModel& leader = *_units[slide.piece].Members.front();
            SolutionMove move{leader.Id(), _puzzle.PathTo(layout, slide.piece, slide.to)};
            // PathTo follows the corner of the unit's bounding box, but a move names the leader's
            // origin. If the corner stands at (2, 2) and the origin at (3, 2), the whole path
            // shifts by (1, 0).
            for (CellPos& corner : move.Path)
                corner += leader.Origin() - SlidingPuzzle::CellAt(_start[slide.piece]);
            if (slide.jump)
                move.Push = slide.jump->wall;
            moves.push_back(std::move(move));
            SlidingPuzzle::Apply(layout, slide);
        }
        // Needs at least one slide, which AppendBestSlide and LetBlockIn see to.
        moves.back().ThenWait = true;
        return moves;
    }

    const LiveBoard& _board;
    std::vector<DragUnit> _units;
    SlidingPuzzle _puzzle;
    Layout _start;
    CellSet _movable;
    /// The best first.
    std::vector<Target> _targets;
};
} // namespace

BoardSolution FindNextMoves(const LiveBoard& board)
{
    const BoardGrid& grid = board.Session().Board();
    // Cells are packed into one index, which needs sides below the stride. Larger boards get the
    // same empty solution as boards without a move.
    if (std::max(grid.Width(), grid.Height()) >= SlidingPuzzle::Stride)
        return {};
    return MoveFinder(board).Find();
}
} // namespace Pourwell::Authoring
