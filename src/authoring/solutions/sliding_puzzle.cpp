/*
 * Searches for slides that bring a layout to where the caller's estimate is 0. Cells and spots are
 * bits of one set, so a piece's body is moved by a shift and its reach is found by widening a set
 * until it stops growing. Add prepares these sets for each piece; Search then expands layouts
 * through SlidesFrom, best rank first, and drops those already seen. Obstacles counts what blocks
 * a piece from its goals, and PathTo turns a reachable spot into the corners of a drag.
 */
#include "authoring/solutions/sliding_puzzle.h"

#include <queue>
#include <set>

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
using CellSet = SlidingPuzzle::CellSet;

/// The search trusts its estimate more than it minds a further slide.
constexpr int EstimateWeight = 2;

// A layout reached by the search, linked to the one it came from. The start has parent -1, and its
// own slide means nothing.
struct Node
{
    const SlidingPuzzle::Layout* layout = nullptr;
    int parent = -1;
    int depth = 0;
    SlidingPuzzle::Slide slide;
};

CellSet SetOfIndices(const std::vector<int>& indices)
{
    CellSet set;
    for (const int index : indices)
        set.set(index);
    return set;
}

std::vector<SlidingPuzzle::Slide> SlidesToLast(const std::vector<Node>& nodes)
{
    std::vector<SlidingPuzzle::Slide> slides;
    for (const Node* node = &nodes.back(); node->parent >= 0; node = &nodes[node->parent])
        slides.insert(slides.begin(), node->slide);
    return slides;
}
} // namespace

CellSet SlidingPuzzle::SetOf(const std::vector<CellPos>& cells)
{
    CellSet set;
    for (const CellPos cell : cells)
        set.set(IndexOf(cell));
    return set;
}

void SlidingPuzzle::Apply(Layout& layout, const Slide& slide)
{
    // With a jump, slide.to is only the spot it starts from; the piece ends at jump->to.
    layout[slide.piece] = static_cast<std::uint8_t>(slide.jump ? slide.jump->to : slide.to);
}

void SlidingPuzzle::Add(Piece piece)
{
    // The three lists share one index, and both sets must be made before the piece is moved away.
    _bodies.push_back(SetOfIndices(piece.cells));
    _spots.push_back(SetOfIndices(piece.spots));
    _pieces.push_back(std::move(piece));
}

CellSet SlidingPuzzle::Occupied(const Layout& layout) const
{
    CellSet occupied;
    for (int piece = 0; piece < CountOf(layout); ++piece)
        occupied |= Body(piece, layout[piece]);
    return occupied;
}

CellSet SlidingPuzzle::Reach(const Layout& layout, int piece) const
{
    return Flood(piece, CellSet().set(layout[piece]), FreeSpots(layout, Occupied(layout), piece));
}

int SlidingPuzzle::Obstacles(const Layout& layout, const CellSet& occupied, int piece, const CellSet& goals) const
{
    const CellSet freeSpots = FreeSpots(layout, occupied, piece);
    CellSet reach = Flood(piece, CellSet().set(layout[piece]), freeSpots);
    int obstacles = 0;
    // Each round pays for one step onto a spot that others block, or one jump, then spreads freely
    // again. Two blocked spots in a row before the goal give 2. When a round adds nothing new, no
    // number of steps will do.
    for (; (reach & goals).none(); ++obstacles)
    {
        CellSet further = Widened(piece, reach) & _spots[piece];
        for (const Jump& jump : _pieces[piece].jumps)
            further[jump.to] = further[jump.to] || reach[jump.from];
        if ((further & ~reach).none())
            return Unreachable;
        reach = Flood(piece, reach | further, freeSpots);
    }
    return obstacles;
}

std::vector<CellPos> SlidingPuzzle::PathTo(const Layout& layout, int piece, int spot) const
{
    const CellSet reach = Reach(layout, piece);
    // Ring k holds the reachable spots within k steps of the target. The rings grow back from the
    // target until one holds the piece, which needs the spot to be within reach.
    std::vector<CellSet> rings{CellSet().set(spot)};
    while (!rings.back()[layout[piece]])
        rings.push_back(Widened(piece, rings.back()) & reach);

    CellPos at = CellAt(layout[piece]);
    CellPos heading;
    std::vector<CellPos> corners;
    // Dropping a ring per step brings the piece one step nearer each time. The heading is kept
    // while it leads on, so only turns become corners. A piece already on the spot gives a single
    // corner.
    for (rings.pop_back(); !rings.empty(); rings.pop_back())
    {
        // Without the bounds check, a step right from (15,0) would have index 16, which is (0,1).
        const auto leadsOn = [&](CellPos step) {
            return CellRect{0, 0, Stride, Stride}.Contains(at + step) && rings.back()[IndexOf(at + step)];
        };
        if (!leadsOn(heading))
        {
            corners.push_back(at);
            heading = *std::ranges::find_if(UnitSteps, leadsOn);
        }
        at += heading;
    }
    corners.push_back(at);
    return corners;
}

std::optional<std::vector<SlidingPuzzle::Slide>> SlidingPuzzle::Search(const Layout& start, const Estimate& estimate,
                                                                       int maxLayouts) const
{
    const int firstEstimate = estimate(start);
    if (firstEstimate == 0)
        return std::vector<Slide>();
    if (firstEstimate >= Unreachable)
        return std::nullopt;

    using Ranked = std::pair<int, int>;
    // The set owns the layouts and nodes point into it; later insertions do not move its elements.
    std::set<Layout> seen{start};
    std::vector<Node> nodes{{&*seen.begin()}};
    std::priority_queue<Ranked, std::vector<Ranked>, std::greater<>> open;
    open.emplace(0, 0);
    while (!open.empty() && CountOf(nodes) < maxLayouts)
    {
        const int parentIndex = open.top().second;
        // A copy, since adding nodes below can move the vector's contents.
        const Node parent = nodes[parentIndex];
        open.pop();
        for (const Slide& slide : SlidesFrom(*parent.layout))
        {
            Layout layout = *parent.layout;
            Apply(layout, slide);
            const auto [stored, isNew] = seen.insert(std::move(layout));
            if (!isNew)
                continue;
            nodes.push_back({&*stored, parentIndex, parent.depth + 1, slide});
            const int remaining = estimate(*stored);
            if (remaining == 0)
                return SlidesToLast(nodes);
            // The lowest rank goes first: parent depth 3 with 2 remaining gives 7 and beats depth
            // 0 with 4 remaining, which gives 8. With the estimate weighted so, the first answer
            // need not be the shortest.
            open.emplace(parent.depth + EstimateWeight * remaining, CountOf(nodes) - 1);
        }
    }
    return std::nullopt;
}

CellSet SlidingPuzzle::FreeSpots(const Layout& layout, const CellSet& occupied, int piece) const
{
    // The piece's own cells count as vacant, or it would block itself.
    const CellSet vacant = ~occupied | Body(piece, layout[piece]);
    CellSet spots = _spots[piece];
    // Keeps a spot only if spot + offset is vacant: with offsets 0 and 1, spot 20 needs cells 20
    // and 21.
    for (const int offset : _pieces[piece].cells)
        spots &= vacant >> offset;
    return spots;
}

CellSet SlidingPuzzle::Widened(int piece, const CellSet& spots) const
{
    // A shift can cross the end of a row, so callers mask the result with real spots. Boards
    // narrower than Stride leave column 15 empty, which stops any wrap there.
    CellSet widened = spots;
    if (_pieces[piece].slidesInX)
        widened |= (spots << 1) | (spots >> 1);
    if (_pieces[piece].slidesInY)
        widened |= (spots << Stride) | (spots >> Stride);
    return widened;
}

CellSet SlidingPuzzle::Flood(int piece, CellSet spots, const CellSet& freeSpots) const
{
    for (CellSet before; spots != before;)
    {
        before = spots;
        spots |= Widened(piece, spots) & freeSpots;
    }
    return spots;
}

std::vector<SlidingPuzzle::Slide> SlidingPuzzle::SlidesFrom(const Layout& layout) const
{
    const CellSet occupied = Occupied(layout);
    std::vector<Slide> slides;
    for (int piece = 0; piece < CountOf(layout); ++piece)
    {
        const CellSet reach = Flood(piece, CellSet().set(layout[piece]), FreeSpots(layout, occupied, piece));
        for (const int spot : _pieces[piece].spots)
        {
            if (reach[spot] && spot != layout[piece])
                slides.push_back({piece, spot});
        }
        // The piece may overlap its own jump's clearance, but others may not. Jumping from where
        // it stands is allowed, while staying put is no slide. The slide points at the jump inside
        // _pieces, so it is only valid while that list is unchanged.
        const CellSet others = occupied & ~Body(piece, layout[piece]);
        for (const Jump& jump : _pieces[piece].jumps)
        {
            if (reach[jump.from] && (jump.clearance & others).none())
                slides.push_back({piece, jump.from, &jump});
        }
    }
    return slides;
}
} // namespace Pourwell::Authoring
