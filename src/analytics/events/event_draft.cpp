/*
 * Builds an event property by property. The typed methods check their value first and then store
 * it through Any, so a refused value never enters the draft, and Send passes name and properties
 * to AnalyticsEvents::Track. The adding methods return the draft itself, which lets calls be
 * chained in the order the properties should have.
 */
#include "analytics/events/event_draft.h"

#include "analytics/analytics_events.h"
#include "base/strings.h"

namespace Pourwell::Analytics
{
using namespace AnalyticsEventValidation;

EventDraft& EventDraft::Any(std::string_view key, Json value)
{
    _properties.Set(key, std::move(value));
    return *this;
}

EventDraft& EventDraft::Positive(std::string_view key, std::int64_t value)
{
    RequirePositive(value, ParameterOf(key));
    return Any(key, value);
}

EventDraft& EventDraft::NonNegative(std::string_view key, std::int64_t value)
{
    RequireNonNegative(value, ParameterOf(key));
    return Any(key, value);
}

EventDraft& EventDraft::Text(std::string_view key, std::string_view value)
{
    RequireText(value, ParameterOf(key));
    return Any(key, value);
}

EventDraft& EventDraft::Percentage(std::string_view key, float value)
{
    RequirePercentage(value, ParameterOf(key));
    return Any(key, value);
}

EventDraft& EventDraft::Duration(std::string_view key, double value)
{
    RequireFiniteNonNegative(value, ParameterOf(key));
    return Any(key, value);
}

void EventDraft::Send() const
{
    AnalyticsEvents::Track(_name, _properties);
}

std::string EventDraft::ParameterOf(std::string_view key)
{
    std::string parameter;
    // The first word is kept as it is and each later one gets a capital: stage_attempt_id becomes
    // stageAttemptId.
    for (const std::string& word : Split(key, '_'))
        parameter += parameter.empty() ? word : ToUpper(word.substr(0, 1)) + word.substr(1);
    return parameter;
}
} // namespace Pourwell::Analytics
