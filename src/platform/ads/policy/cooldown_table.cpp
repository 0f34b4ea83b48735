/*
 * Builds a step table from levels to seconds and answers lookups in it. FromMap parses its entries
 * and hands them to Of, which refuses an empty list and sorts the rest, so Lookup and
 * DescribeRanges can count on at least one point and on ascending levels.
 */
#include "platform/ads/policy/cooldown_table.h"

#include "base/format.h"
#include "base/strings.h"

namespace Pourwell::Platform
{
std::optional<CooldownTable> CooldownTable::Of(std::vector<Point> points)
{
    if (points.empty())
        return std::nullopt;
    // The sort is stable, so points with the same level keep their input order and Lookup takes
    // the last of them.
    std::ranges::stable_sort(points, {}, &Point::level);
    return CooldownTable(std::move(points));
}

std::optional<CooldownTable> CooldownTable::FromMap(const OrderedMap<std::string, std::string>& map)
{
    std::vector<Point> points;
    for (const auto& [key, value] : map)
    {
        const std::optional<int> level = ParseInt(key);
        const std::optional<float> seconds = ParseFloat(value);
        // One bad entry rejects the whole map, and so does a number of seconds that is infinite or
        // not a number.
        if (!level || !seconds || !std::isfinite(*seconds))
            return std::nullopt;
        points.push_back({*level, *seconds});
    }
    return Of(std::move(points));
}

float CooldownTable::Lookup(int stage) const
{
    float seconds = _points.front().seconds;
    // With the points 10=60 and 20=45, stage 5 keeps the first point's 60, stage 15 also gets 60,
    // and stage 20 gets 45.
    for (const Point& point : _points)
    {
        if (point.level <= stage)
            seconds = point.seconds;
    }
    return seconds;
}

std::string CooldownTable::DescribeRanges() const
{
    std::vector<std::string> ranges;
    for (std::size_t i = 0; i < _points.size(); ++i)
    {
        const int start = i == 0 ? 1 : _points[i].level;
        const bool isLast = i + 1 == _points.size();
        // A range ends one level before the next point: levels 10 and 20 give "1~19" and "20+".
        // The level is widened first, so that subtracting 1 cannot overflow an int.
        const std::string end = isLast ? "+" : Format("~{0}", std::int64_t{_points[i + 1].level} - 1);
        ranges.push_back(Format("{0}{1}={2}초", start, end, _points[i].seconds));
    }
    return Join(ranges, ", ");
}
} // namespace Pourwell::Platform
