#pragma once

#include "base/json.h"
#include "engine/tasks/task.h"

namespace Pourwell::Platform
{
/// Starts the cloud services and reads the remote configuration, once in a launch.
class CloudServicesInitializer
{
public:
    /// How long the start waits for the service to find what it depends on. Without an answer by then the start goes
    /// on as when the service is unavailable.
    static constexpr double DependencyCheckTimeoutSeconds = 10.0;

    /// It never fails, and it ends: without remote values each feature keeps its own.
    static Task<> Initialized();
    static bool IsInitialized();
    /// An event of the cloud analytics. Nothing is sent before the start.
    static void LogEvent(const std::string& eventName, const Json& parameters);
};

/// Listens to push messages while the app runs. The game does not act on them.
class CloudPushNotificationRuntime
{
public:
    static void InitializeAfterCloudServicesReady();
    static void Shutdown();
};
} // namespace Pourwell::Platform
