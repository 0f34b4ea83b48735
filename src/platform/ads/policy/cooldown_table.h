#pragma once

#include "base/ordered_map.h"

#include <optional>
#include <string>

namespace Pourwell::Platform
{
/// The seconds between two interstitials, as a step function of the player's level.
class CooldownTable
{
public:
    struct Point
    {
        int level = 0;
        float seconds = 0.0f;
    };

    /// Nothing without points.
    static std::optional<CooldownTable> Of(std::vector<Point> points);
    /// From levels to seconds. Nothing if any entry does not read.
    static std::optional<CooldownTable> FromMap(const OrderedMap<std::string, std::string>& map);

    /// The first point also covers the levels below it.
    float Lookup(int stage) const;
    std::string DescribeRanges() const;

private:
    explicit CooldownTable(std::vector<Point> points) : _points(std::move(points)) {}

    std::vector<Point> _points;
};
} // namespace Pourwell::Platform
