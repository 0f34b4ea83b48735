#pragma once

#include "analytics/analytics_event_router.h"

namespace Pourwell::Analytics
{
/// Starts the primary analytics service, step by step. A step that fails is tried again by the next Initialize.
class TelemetryInitializer
{
public:
    /// Once every step has succeeded, it sends what waited: in the hub, and in the batch file of an earlier run.
    static void Initialize(const std::string& userId = {});
    /// The service is given an account id once in a process.
    static void Login(const std::string& userId);
    /// For when the player's name or paying state has changed.
    static void RefreshStaticProperties();
    static AnalyticsRuntimeMode ResolveInitializationMode(bool editor, bool development);

    static bool Initialized();
    static bool UserIdAssigned();
    static bool CommonPropertiesReady();
    static bool EventTrackingReady();
};
} // namespace Pourwell::Analytics
