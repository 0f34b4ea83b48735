#pragma once

#include "board_view/diru/pellet_flight.h"
#include "board_view/diru/pellet_quad_writer.h"

#include <array>

namespace Pourwell::View
{
/// A block of one frame's squares of grains, placed one after another and written to the mesh together, in one loop
/// that keeps the mesh's map and its place at hand.
class PelletQuadBatch
{
public:
    /// Squares; a block is written once it holds that many.
    static constexpr int Capacity = 512;

    bool HasRoomFor(int squares) const { return _count + squares <= Capacity; }

    void Add(const PelletQuad& quad, Color32 color)
    {
        _positions[_count] = quad.position;
        _sizes[_count] = quad.size;
        _colors[_count] = color;
        ++_count;
    }

    /// Writes every square in order; the block is then empty.
    void WriteTo(PelletQuadWriter& quads)
    {
        const auto count = static_cast<size_t>(_count);
        quads.AddAll(std::span(_positions).first(count), std::span(_sizes).first(count),
                     std::span(_colors).first(count));
        _count = 0;
    }

private:
    std::array<Vec2, Capacity> _positions;
    std::array<float, Capacity> _sizes;
    std::array<Color32, Capacity> _colors;
    int _count = 0;
};
} // namespace Pourwell::View
