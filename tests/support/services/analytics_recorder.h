#pragma once

#include "analytics/analytics_events.h"

namespace Pourwell
{
/// Keeps the analytics events that are sent while it lives.
class AnalyticsRecorder
{
public:
    AnalyticsRecorder()
    {
        Analytics::AnalyticsEvents::SetOutlet(
            [this](auto, const std::string& name, const Json& properties) { _sent[name].push_back(properties); });
    }

    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;
    ~AnalyticsRecorder() { Analytics::AnalyticsEvents::SetOutlet({}); }

    /// The properties of each event of that name, oldest first.
    const std::vector<Json>& operator[](const std::string& name) { return _sent[name]; }

private:
    std::map<std::string, std::vector<Json>> _sent;
};
} // namespace Pourwell
