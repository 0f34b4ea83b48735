#pragma once

#include "base/vectors.h"

#include <span>
#include <vector>

namespace Pourwell::StreakCompetition
{
/// The seeded, elliptic arrangement of the matching screen's crowd, and the seeded order in which it comes into view.
/// The same seed gives the same crowd every time.
namespace StreakCompetitionCrowdLayout
{
/// Rows from the top, each centred on x = 0, every point moved by up to jitter on each axis.
void Fill(Vec2 area, int count, float jitter, int seed, std::span<Vec2> result);
/// The rows of an ellipse of the area's proportions that holds count evenly spread points.
int RowCount(Vec2 area, int count);
/// How many points each row holds, after the ellipse's width at its height.
std::vector<int> DistributeRows(int rows, int count);
void ShuffleOrder(int count, int seed, std::span<int> result);
} // namespace StreakCompetitionCrowdLayout
} // namespace Pourwell::StreakCompetition
