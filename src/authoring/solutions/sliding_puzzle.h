#pragma once

#include "levels/model/board_gimmick_specs.h"

#include <bitset>
#include <functional>

namespace Pourwell::Authoring
{
/// A board without its diru: pieces that slide, and a search for the few slides that bring something about.
class SlidingPuzzle
{
public:
    /// Boards must be smaller than this both ways.
    static constexpr int Stride = 16;
    static constexpr int Unreachable = 1000;

    using CellSet = std::bitset<Stride * Stride>;
    /// For each piece, the index of the cell under the lower left corner of its bounds.
    using Layout = std::vector<std::uint8_t>;
    /// Roughly how many slides a layout is from the aim; 0 when it is there.
    using Estimate = std::function<int(const Layout&)>;

    /// A way through a portal.
    struct Jump
    {
        int from = 0;
        int to = 0;
        Core::PortalWall wall{};
        /// What other pieces must leave free, at both ends.
        CellSet clearance;
    };

    struct Piece
    {
        /// As offsets of the cell index.
        std::vector<int> cells;
        /// Where it could stand if no other piece were there.
        std::vector<int> spots;
        bool slidesInX = true;
        bool slidesInY = true;
        std::vector<Jump> jumps;
    };

    struct Slide
    {
        int piece = 0;
        int to = 0;
        /// The piece's jump that follows, if any.
        const Jump* jump = nullptr;
    };

    static int IndexOf(Core::CellPos cell) { return cell.x + cell.y * Stride; }
    static Core::CellPos CellAt(int index) { return {index % Stride, index / Stride}; }
    static CellSet SetOf(const std::vector<Core::CellPos>& cells);
    static void Apply(Layout& layout, const Slide& slide);

    void Add(Piece piece);
    const std::vector<Piece>& Pieces() const { return _pieces; }

    CellSet Occupied(const Layout& layout) const;
    /// The spots that one slide can reach.
    CellSet Reach(const Layout& layout, int piece) const;
    /// How many blocked steps and jumps lie between a piece and the nearest of the goals.
    int Obstacles(const Layout& layout, const CellSet& occupied, int piece, const CellSet& goals) const;
    /// The corners of a shortest way to a spot within reach, both ends included.
    std::vector<Core::CellPos> PathTo(const Layout& layout, int piece, int spot) const;

    /// The slides after which the estimate is 0; nothing when none were found among that many layouts.
    std::optional<std::vector<Slide>> Search(const Layout& start, const Estimate& estimate, int maxLayouts) const;

private:
    CellSet Body(int piece, int spot) const { return _bodies[piece] << spot; }
    CellSet FreeSpots(const Layout& layout, const CellSet& occupied, int piece) const;
    CellSet Widened(int piece, const CellSet& spots) const;
    CellSet Flood(int piece, CellSet spots, const CellSet& freeSpots) const;
    std::vector<Slide> SlidesFrom(const Layout& layout) const;

    std::vector<Piece> _pieces;
    std::vector<CellSet> _bodies;
    std::vector<CellSet> _spots;
};
} // namespace Pourwell::Authoring
