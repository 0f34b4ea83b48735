/*
 * Places a crowd in rows whose lengths follow an ellipse, and shuffles the order of its indexes.
 * Fill asks RowCount for the number of rows and DistributeRows for their sizes, then sets the
 * points row by row with a seeded jitter. Both Fill and ShuffleOrder write into the caller's span,
 * up to the smaller of count and its size, and leave the rest untouched.
 */
#include "events/streak_competition/ui/streak_competition_crowd_layout.h"

#include "base/numbers.h"
#include "base/seeded_random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Pourwell::StreakCompetition
{
namespace
{
float Jittered(SeededRandom& random, float jitter)
{
    const auto factor = static_cast<float>(2.0 * random.NextDouble() - 1.0);
    return factor * jitter;
}

/// The first of the largest.
std::size_t IndexOfLargest(const std::vector<int>& counts)
{
    return static_cast<std::size_t>(std::distance(counts.begin(), std::ranges::max_element(counts)));
}
} // namespace

// Follows from giving each point a square cell in an ellipse of the area's size: rows = sqrt(4 *
// count * height / (width * pi)). For 50 points in 400 by 200 this is 5.64, so 6 rows. The result
// stays between one row and one row per point.
int StreakCompetitionCrowdLayout::RowCount(Vec2 area, int count)
{
    const float rows = std::sqrt(4.0f * static_cast<float>(count) * std::max(1.0f, area.y) /
                                 (std::max(1.0f, area.x) * std::numbers::pi_v<float>));
    return std::clamp(RoundToInt(rows), 1, std::max(1, count));
}

std::vector<int> StreakCompetitionCrowdLayout::DistributeRows(int rows, int count)
{
    std::vector<double> weights;
    double total = 0.0;
    for (int row = 0; row < rows; ++row)
    {
        const double y = (row + 0.5) / rows * 2.0 - 1.0;
        weights.push_back(std::sqrt(std::max(0.0, 1.0 - y * y)));
        total += weights.back();
    }
    std::vector<int> counts;
    for (const double weight : weights)
        counts.push_back(TruncateToInt(std::floor(weight * count / total)));
    const auto remainder = [&](std::size_t row) { return weights[row] * count / total - counts[row]; };
    for (int placed = std::accumulate(counts.begin(), counts.end(), 0); placed < count; ++placed)
    {
        std::size_t best = 0;
        for (std::size_t row = 1; row < counts.size(); ++row)
        {
            if (remainder(row) > remainder(best))
                best = row;
        }
        ++counts[best];
    }
    // An empty row borrows a point from the fullest one, which keeps the total, but never takes a
    // row's last point.
    for (int& rowCount : counts)
    {
        if (rowCount > 0)
            continue;
        int& largest = counts[IndexOfLargest(counts)];
        if (largest >= 2)
        {
            --largest;
            ++rowCount;
        }
    }
    return counts;
}

void StreakCompetitionCrowdLayout::Fill(Vec2 area, int count, float jitter, int seed, std::span<Vec2> result)
{
    if (count <= 0 || result.empty())
        return;
    const int n = std::min(count, static_cast<int>(result.size()));
    const int rows = RowCount(area, n);
    const std::vector<int> perRow = DistributeRows(rows, n);
    // All rows share the widest row's cell width, so shorter rows end further in and form the
    // curved outline.
    const int widest = std::max(1, std::ranges::max(perRow));
    const float cellWidth = area.x / static_cast<float>(widest);
    const float rowHeight = area.y / static_cast<float>(rows);
    SeededRandom random(seed);
    int placed = 0;
    for (int row = 0; row < rows && placed < n; ++row)
    {
        const int inRow = perRow[static_cast<std::size_t>(row)];
        for (int k = 0; k < inRow && placed < n; ++k)
        {
            const Vec2 base{-cellWidth * static_cast<float>(inRow) / 2.0f + cellWidth * (static_cast<float>(k) + 0.5f),
                            area.y / 2.0f - rowHeight * (static_cast<float>(row) + 0.5f)};
            // Drawn in separate statements to fix the order of the draws; swapping them would
            // change the crowd a seed gives.
            const float dx = Jittered(random, jitter);
            const float dy = Jittered(random, jitter);
            result[static_cast<std::size_t>(placed++)] = base + Vec2{dx, dy};
        }
    }
}

void StreakCompetitionCrowdLayout::ShuffleOrder(int count, int seed, std::span<int> result)
{
    if (count <= 0 || result.empty())
        return;
    const int n = std::min(count, static_cast<int>(result.size()));
    for (int i = 0; i < n; ++i)
        result[static_cast<std::size_t>(i)] = i;
    SeededRandom random(seed);
    // Fisher-Yates from the end: k may equal j, so an index can also stay where it is.
    for (int j = n - 1; j >= 1; --j)
    {
        const int k = TruncateToInt(random.NextDouble() * (j + 1));
        std::swap(result[static_cast<std::size_t>(j)], result[static_cast<std::size_t>(k)]);
    }
}
} // namespace Pourwell::StreakCompetition
