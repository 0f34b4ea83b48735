/*
 * Passes each number given to the two stage contexts through RequirePositive, so that zero stays
 * the mark of a context built by its default constructor.
 */
#include "analytics/stage_contexts.h"

#include "analytics/analytics_event_validation.h"

namespace Pourwell::Analytics
{
using AnalyticsEventValidation::RequirePositive;

StageArenaContext::StageArenaContext(int round, int lap) : _round(round), _lap(lap)
{
    RequirePositive(round, "round");
    RequirePositive(lap, "lap");
}

StageContentContext::StageContentContext(int playedLevel, bool isFallback)
    : _playedLevel(playedLevel), _isFallback(isFallback)
{
    RequirePositive(playedLevel, "playedLevel");
}
} // namespace Pourwell::Analytics
