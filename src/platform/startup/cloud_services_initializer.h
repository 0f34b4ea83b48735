#pragma once

#include "base/json.h"
#include "engine/tasks/task.h"

namespace Pourwell::Platform
{
/// Starts the cloud services and reads the remote configuration, once in a launch.
class CloudServicesInitializer
{
public:
    /// It never fails: without remote values each feature keeps its own.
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
