#pragma once

#include "app/static_event.h"

namespace Pourwell
{
/// Turns the engine's focus and pause callbacks into one event for each real change between foreground and
/// background. Leaving for an ad or a purchase is no such change, and neither is the return from it.
class ApplicationEventSystem
{
public:
    static inline StaticEvent<> OnAppStateForeground;
    static inline StaticEvent<> OnAppStateBackground;
    /// Every callback, unfiltered; true for the foreground.
    static inline StaticEvent<bool> RawForegroundChanged;

    /// Starts listening to the engine, once.
    static void Bootstrap();
    static void HandleAppStateChange(bool isForeground);

    static bool IsWatchingAd();
    static void SetIsWatchingAd(bool value);
    static bool IsDoingIAP();
    static void SetIsDoingIAP(bool value);
};
} // namespace Pourwell
