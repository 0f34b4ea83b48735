/*
 * Builds the list of timed entrances for the board panel from the constants in the header. Plan
 * lays down the four fixed pieces, adds the stars, then appends what Rows gives, so the rows'
 * timing is the same whether asked for alone or within the whole plan.
 */
#include "events/arena/ui/arena_board_open_choreography.h"

#include <algorithm>

namespace Pourwell::Arena
{
std::vector<ArenaBoardOpenStep> ArenaBoardOpenChoreography::Plan(int starCount, int rowCount)
{
    using enum ArenaBoardOpenPart;
    std::vector<ArenaBoardOpenStep> steps{
        {.Part = Header, .At = HeaderAt, .Duration = HeaderDuration, .Offset = {0.0f, HeaderOffsetY}},
        {.Part = List, .At = ListAt, .Duration = ListDuration, .Offset = {0.0f, ListOffsetY}},
        {.Part = Trophy, .At = TrophyAt, .Duration = TrophyDuration, .FromScale = TrophyFromScale},
        {.Part = Timer, .At = TimerAt, .Duration = TimerDuration, .FromScale = TimerFromScale}};
    for (int i = 0; i < starCount; ++i)
    {
        // Star 2 starts at 0.36 + 2 × 0.06 = 0.48 and ends at 0.78.
        steps.push_back({.Part = Star,
                         .Index = i,
                         .At = StarAt + StarStep * static_cast<float>(i),
                         .Duration = StarDuration,
                         .FromScale = StarFromScale});
    }
    std::ranges::copy(Rows(rowCount), std::back_inserter(steps));
    return steps;
}

std::vector<ArenaBoardOpenStep> ArenaBoardOpenChoreography::Rows(int rowCount)
{
    std::vector<ArenaBoardOpenStep> rows;
    for (int i = 0; i < rowCount; ++i)
    {
        // Rows 0 to 7 start from 0.3 to 0.65; the cap gives row 8 and later 0.65 as well, so even
        // a long list ends at 0.9.
        rows.push_back({.Part = ArenaBoardOpenPart::Row,
                        .Index = i,
                        .At = RowAt + RowStep * static_cast<float>(std::min(i, MaxStaggeredRows)),
                        .Duration = RowDuration,
                        .FromScale = RowFromScale});
    }
    return rows;
}

float ArenaBoardOpenChoreography::TotalDuration(const std::vector<ArenaBoardOpenStep>& steps)
{
    return PanelOpenDuration<ArenaBoardOpenPart>(steps);
}
} // namespace Pourwell::Arena
