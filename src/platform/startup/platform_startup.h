#pragma once

#include "engine/tasks/task.h"

// The small starters of the outside services. The boot calls each once, in its own order.
namespace Pourwell::Platform
{
/// Ties ads and analytics to the app's events. It runs before the first scene loads.
void InstallStartUpHooks();

/// Collects the device's ids, and then starts the campaign resolver.
class AdsBootstrap
{
public:
    /// Seconds.
    static constexpr double CollectTimeout = 15.0;

    static void OnAppStart();
    /// Ends when the collection has, in whatever way; at once before OnAppStart.
    static Task<> DeviceIdsCollected();
};

class AttributionInitializer
{
public:
    /// Development builds never start the service. The banner revenue is reported now and at each background.
    static void Start(const std::string& userId);
};

class SessionAnalyticsInitializer
{
public:
    static void Start();
};

class SocialNetworkInitializer
{
public:
    /// Game seconds.
    static constexpr double Timeout = 3.0;

    static Task<> Initialized();
};

class AdFraudMeasurement
{
public:
    /// Once in a process, even if it fails.
    static void Start();
};
} // namespace Pourwell::Platform
