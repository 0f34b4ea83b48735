#pragma once

#include "analytics/game_event_tracker.h"
#include "base/log.h"

#include <functional>

namespace Pourwell
{
/// Sends a feature's analytics events, so that an error in the sending never stops a command.
class FeatureReporter
{
public:
    using Parameters = Analytics::GameEventTracker::Parameters;
    /// Such as GameEventTracker::CoralGarden.
    using Channel = std::function<void(const std::string& eventName, const Parameters&)>;

    /// An error is logged as the warning "<warning>: <message>", or not at all without that text.
    explicit FeatureReporter(Channel channel, std::string warning = {})
        : _channel(std::move(channel)), _warning(std::move(warning))
    {
    }

    void Send(const std::string& eventName, const Parameters& parameters = {}) const
    {
        try
        {
            _channel(eventName, parameters);
        }
        catch (const std::exception& error)
        {
            if (!_warning.empty())
                Log::Warning("{0}: {1}", _warning, error.what());
        }
    }

private:
    Channel _channel;
    std::string _warning;
};
} // namespace Pourwell
