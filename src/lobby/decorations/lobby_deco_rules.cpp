/*
 * Stateless geometry for lobby decorations: where one may stand, which is drawn behind which, and
 * how to move a pivot unseen.
 */
#include "lobby/decorations/lobby_deco_rules.h"

#include <numeric>

namespace Pourwell::Lobby
{
Vec2 LobbyDecoPlacement::Clamp(Vec2 position, const Rect& area, Vec2 size)
{
    // Position is the centre, so the range is raised by half the height: for an area from 0 to 100
    // and height 40, centres run from 20 to 120.
    const float halfHeight = size.y / 2.0f;
    return {ClampWhole(position.x, area.x, area.XMax(), size.x),
            Pourwell::Clamp(position.y, area.y + halfHeight, area.YMax() + halfHeight)};
}

float LobbyDecoPlacement::ClampWhole(float value, float min, float max, float size)
{
    const float lowest = min + size / 2.0f;
    const float highest = max - size / 2.0f;
    return lowest > highest ? (min + max) / 2.0f : Pourwell::Clamp(value, lowest, highest);
}

std::vector<int> LobbyDecoDepth::FarToNear(const std::vector<float>& bottoms)
{
    std::vector<int> order(bottoms.size());
    std::iota(order.begin(), order.end(), 0);
    // Bottoms {10, 30, 10} give {1, 0, 2}.
    std::ranges::stable_sort(order, std::greater{}, [&](int index) { return bottoms[index]; });
    return order;
}

Vec2 LobbyDecoPivot::Compensate(Vec2 from, Vec2 to, Vec2 size, Vec2 scale)
{
    return (to - from) * size * scale;
}
} // namespace Pourwell::Lobby
