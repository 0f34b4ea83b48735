#pragma once

#include "base/json_value.h"

#include <string>

namespace Pourwell::Analytics
{
/// An event's properties: a JSON object, so that they keep their order and their types.
using AnalyticsProperties = Json;

/// Takes events on behalf of one analytics service.
class IAnalyticsSink
{
public:
    virtual ~IAnalyticsSink() = default;

    virtual bool IsReady() const = 0;
    virtual void Track(const std::string& eventName, const AnalyticsProperties& properties) = 0;
};
} // namespace Pourwell::Analytics
