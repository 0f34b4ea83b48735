#pragma once

#include "analytics/analytics_event_validation.h"
#include "analytics/analytics_sink.h"
#include "analytics/events/wire_text.h"

namespace Pourwell::Analytics
{
/// An event being written: each call checks one value and adds it as the next property, and Send hands it over.
/// A refusal names the property in camel case, as the writer's parameter is called.
class EventDraft
{
public:
    explicit EventDraft(std::string name) : _name(std::move(name)) {}

    EventDraft& Any(std::string_view key, Json value);
    EventDraft& Positive(std::string_view key, std::int64_t value);
    EventDraft& NonNegative(std::string_view key, std::int64_t value);
    EventDraft& Text(std::string_view key, std::string_view value);
    EventDraft& Percentage(std::string_view key, float value);
    EventDraft& Duration(std::string_view key, double value);
    EventDraft& Level(int level) { return Positive("level", level); }

    template <NamedEnum E>
    EventDraft& Choice(std::string_view key, E value)
    {
        AnalyticsEventValidation::RequireDefined(value, ParameterOf(key));
        return Any(key, WireText(value));
    }

    /// Adds nothing for an absent value.
    template <typename T>
    EventDraft& IfPresent(std::string_view key, const std::optional<T>& value)
    {
        return value ? Any(key, *value) : *this;
    }

    void Send() const;

private:
    static std::string ParameterOf(std::string_view key);

    std::string _name;
    AnalyticsProperties _properties = Json::Object();
};
} // namespace Pourwell::Analytics
